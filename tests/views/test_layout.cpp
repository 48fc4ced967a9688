// Hit rectangles of the on-screen controls.
#include <gtest/gtest.h>

#include "views/layout.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"

namespace {
struct Layout : ::testing::Test {
    void SetUp() override {
        for (int k = 0; k < 24; ++k) {
            stones[k] = 469 + 24 * (k / 6) + k % 6;
            plants[k] = 900 + k;
        }
        SetUpLayout(table, stones, plants);
    }
    // A slot that looks loaded with the given size, without any memory behind it.
    void FakeSlot(int slot, int w, int h) {
        saved = gfx.patterns.slots[slot];
        savedSlot = slot;
        savedCount = gfx.patterns.slotCount;
        if (gfx.patterns.slotCount <= slot) gfx.patterns.slotCount = slot + 1;
        gfx.patterns.slots[slot].header = fakeHeader;
        gfx.patterns.slots[slot].width = (int16_t)w;
        gfx.patterns.slots[slot].height = (int16_t)h;
    }
    void TearDown() override {
        if (savedSlot >= 0) {
            gfx.patterns.slots[savedSlot] = saved;
            gfx.patterns.slotCount = savedCount;
        }
    }
    LayoutTable table;
    int stones[24], plants[24];
    uint8_t fakeHeader[4] = {};
    PatternSlot saved{};
    int savedSlot = -1;
    int savedCount = 0;
};

TEST_F(Layout, PointsOnTheEdgeAreOutside) {
    FakeSlot(499, 64, 32);  // the clean button: (96, 437), scale 256, the middle quarter of the height
    const PlacedSprite& clean = table[Control::CleanTank];
    // left 96, right 160; top 437 + floor(0.75 x 0.5 x 32) = 449, bottom 437 + floor(1.25 x 0.5 x 32) = 457
    struct Case { int x, y, inside; } cases[] = {
        {97, 450, 1}, {159, 456, 1}, {96, 450, 0}, {160, 450, 0}, {120, 449, 0}, {120, 457, 0},
        {120, 440, 0}, {120, 466, 0},  // inside the picture but outside the clickable strip
    };
    for (auto& c : cases) EXPECT_EQ(clean.HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(Layout, AnUnloadedPatternHasNoHitArea) {
    const PlacedSprite& s = table[Control::CleanTank];
    ASSERT_EQ(gfx.patterns.slots[s.pattern].header, nullptr);
    for (int x = 90; x < 170; x += 3)
        for (int y = 430; y < 470; y += 3) EXPECT_EQ(s.HitTest(x, y), 0);
}

TEST_F(Layout, RecordsBuiltByRule) {
    EXPECT_EQ(table[SubstancePlus(7)].x, 141 + 150);
    EXPECT_EQ(table[SubstancePlus(7)].y, 23 + 24);
    EXPECT_EQ(table[SubstanceMinus(3)].x, 29);
    EXPECT_EQ(table[SubstanceMinus(3)].pattern, 547);
    EXPECT_EQ(table[StoneTemplate(6 * 3 + 5)].pattern, 469 + 24 * 3 + 5);
    EXPECT_EQ(table[StoneTemplate(6 * 3 + 5)].x, 8 + 32 * 5);
    EXPECT_EQ(table[StoneTemplate(6 * 3 + 5)].y, 408 + 96);
    EXPECT_FLOAT_EQ(table[PlantTemplate(2)].hitHeight, 0.8f);
    EXPECT_EQ(table[PlantTemplate(2)].pattern, 902);
    EXPECT_EQ(table[PlantTemplate(2)].scale, 64);
    // A record no control uses keeps its constructed fractions.
    EXPECT_FLOAT_EQ(table.records[0].hitWidth, 1.0f);
}
}  // namespace
