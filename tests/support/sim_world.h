// A fresh world for simulation tests: every table empty, the random generator
// seeded, and stand-ins for the archive's blobs (discs of their own colour) so
// that bodies, plants and floor strips draw real pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"

inline void InstallTestBlobs() {
    RgbQuad grey[256];
    for (int i = 0; i < 256; ++i) grey[i] = {(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    DrawTarget t;
    PatAlloc2(&t, 0, 4, 4, grey, 1, 0);
    PatFinish(&t, 0);
    for (int c = 24; c < 24 + 2 * 216; ++c) {
        PatAlloc2(&t, c, 64, 64, grey, 0, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30)
                    t.base[t.offset + y * t.step + x] = (uint8_t)(c % 250 + 1);
        PatFinish(&t, c);
    }
}

// The pixels of a slot, top row first, as opening it for drawing shows them
// (a finished slot keeps only its rows until it is opened).
inline std::vector<uint8_t> SlotPixels(int slot) {
    std::vector<uint8_t> pixels;
    DrawTarget t;
    if (!PatOpen(&t, slot)) return pixels;
    for (int y = 0; y < t.height; ++y) {
        const uint8_t* row = t.base + t.offset + (ptrdiff_t)y * t.step;
        pixels.insert(pixels.end(), row, row + t.width);
    }
    return pixels;
}

inline int PaintedPixels(int slot) {
    int n = 0;
    for (uint8_t p : SlotPixels(slot)) n += p != 0;
    return n;
}

struct SimWorld : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        headless::SetWallSeconds(1000000);
        PatFreeFrom(0);
        InstallTestBlobs();
        ResetSimState();
        sim.creatures.creatureCount = 0;
        SeedRandom(12345);
    }
    void TearDown() override { PatFreeFrom(0); }

    // n creatures in the tank, the other places ready-made with their slots
    // on the free stack, as at start-up.
    void Populate(int n) {
        sim.creatures.creatureCount = n;
        ResetCreatures(false, kWindowSwimBounds);
    }

    // A particle of substance s at (x, y, z) held by `holder`.
    Particle& AddParticle(int s, int x, int y, int z, int holder = kFloating) {
        Particle& p = sim.substances.particles[s][sim.substances.particleCount[s]++];
        p.x = x;
        p.y = y;
        p.z = z;
        p.vx = 1;
        p.vy = 0;
        p.vz = 0;
        p.sprite = sprite::SubstanceIcon(s);
        p.holder = holder;
        ParticlesChanged();
        return p;
    }
};
