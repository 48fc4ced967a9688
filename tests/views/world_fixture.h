// A world as the program builds it, on the headless backend, shared by the
// view tests: the archive entered, a 400 x 550 back buffer, a new world.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "views/new_world.h"
#include "gfx/dar_archive.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "sim/random.h"

struct WorldFixture : ::testing::Test {
    static void SetUpTestSuite() {
        headless::Reset();
        ASSERT_EQ(PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr), 698);
        VexelInitEx(&screen(), 1);
        VexelSize(&screen(), 400, 550, 0, nullptr);
        SeedRandom(77);
        BuildNewWorld();
    }
    static void TearDownTestSuite() { VexelEnd(&screen()); }
    static VEXEL& screen() {
        static VEXEL v;
        return v;
    }
    // The back buffer as rows of palette indices, top row first.
    static std::vector<uint8_t> Pixels() {
        VEXEL& v = screen();
        std::vector<uint8_t> out((size_t)v.width * v.height);
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) out[(size_t)y * v.width + x] = v.pixels[v.row0Offset + y * v.rowStep + x];
        return out;
    }
};
