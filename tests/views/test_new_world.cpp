// The pattern slots a new world takes, after the sprite archive's 698.
#include <gtest/gtest.h>

#include "views/new_world.h"
#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "views/view_state.h"

namespace {
// Every run-time pattern goes to the next slot after the highest in use, so
// the world's pictures follow the archive in the order they are made: the
// panel's tile sheet, the 50 creatures, the 32 floor strips, the 24 plant
// templates, the 10 food-mix icons.
TEST(NewWorld, TakesItsPatternSlotsInTheOrderItBuildsThem) {
    headless::Reset();
    ResetSimState();
    PatFreeFrom(0);
    ASSERT_EQ(PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr), 698);
    ASSERT_EQ(gfx.patterns.slotCount, 698);
    ASSERT_EQ(sim.creatures.creatureCount, 50);
    SeedRandom(5);
    for (int& s : sim.creatures.creatureSlots) s = -2;
    BuildNewWorld();

    struct Block { const char* what; int first, count, width, height; };
    const Block blocks[] = {
        {"tile sheet", 698, 1, 416, 160},
        {"creatures", 699, 50, 64, 64},
        {"floor strips", 749, 32, 400, 200},
        {"plant templates", 781, 24, 128, 128},
        {"mix icons", 805, 10, 80, 40},
    };
    auto slotOf = [&](int block, int k) {
        switch (block) {
            case 0: return viewState.tileSheetPattern;
            case 1: return sim.creatures.creatures[k].patternSlot;
            case 2: return sim.scenery.floorStrips[k];
            case 3: return sim.scenery.plantTemplates[k].patternSlot;
            default: return sim.substances.mixIcon[k];
        }
    };
    for (int b = 0; b < 5; ++b) {
        const Block& block = blocks[b];
        for (int k = 0; k < block.count; ++k) {
            const int slot = slotOf(b, k);
            EXPECT_EQ(slot, block.first + k) << block.what << " " << k;
            EXPECT_EQ(PatternWidth(slot), block.width) << block.what << " " << k;
            EXPECT_EQ(PatternHeight(slot), block.height) << block.what << " " << k;
        }
    }
    EXPECT_EQ(gfx.patterns.slotCount, 815);
    EXPECT_EQ(sim.substances.mixIcon[10], -1);   // only the ten mixes have icons

    // The caller's table gets the creatures' slots; none is left free.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sim.creatures.creatureSlots[i], 699 + i) << i;
    EXPECT_EQ(sim.creatures.freeSlotTop, 0);
    // The editor's plant buttons show the templates, row by row of six.
    for (int k = 0; k < 24; ++k) EXPECT_EQ(viewState.layout[PlantTemplate(k)].pattern, 781 + k) << k;
}
}  // namespace
