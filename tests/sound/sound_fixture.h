// A clean sound layer on the headless device for every test, and helpers to
// read levels out of the captured output.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/resource_table.h"
#include "sound/sound.h"
#include "wave_fixture.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundEnd();
        headless::Reset();
    }
    void TearDown() override {
        SoundEnd();
        for (const std::string& name : overridden) plat::ResourceOverride("WAVE", name.c_str(), nullptr, 0);
    }

    // Makes `image` the WAVE resource `name` for this test.
    void Provide(const std::string& name, std::vector<uint8_t> image) {
        images.push_back(std::move(image));
        plat::ResourceOverride("WAVE", name.c_str(), images.back().data(), images.back().size());
        overridden.push_back(name);
    }

    // Renders `frames` and returns the level of the last frame rendered.
    struct Level { int left, right; };
    Level Render(int frames) {
        headless::AudioRender(frames);
        const std::vector<int16_t>& c = headless::AudioCapture();
        return {c[c.size() - 2], c[c.size() - 1]};
    }

    std::vector<std::vector<uint8_t>> images;  // kept alive while overridden
    std::vector<std::string> overridden;
};
