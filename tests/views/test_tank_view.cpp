// One frame of the tank view: what moves, what is drawn, and the panel.
#include "world_fixture.h"

#include "sim/sim_state.h"
#include "gfx/pattern_table.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
struct TankView : WorldFixture {
    void SetUp() override {
        sim.substances.showSubstances = 0;
        for (int s = 0; s < kSubstanceCount; ++s) sim.substances.particleCount[s] = 0;
        sim.substances.pelletCount = 0;
        sim.creatures.creatureCount = 50;
    }
    void AddFloating(int substance, int x, int y, int z) {
        Particle& p = sim.substances.particles[substance][sim.substances.particleCount[substance]++];
        p.x = x; p.y = y; p.z = z;
        p.vx = 1; p.vy = 0; p.vz = 0;
        p.sprite = kSubstanceIcon + substance;
        p.holder = kFloating;
    }
    int Solids() const {
        int active = 0;
        for (int i = 0; i < sim.creatures.creatureCount; ++i) active += sim.creatures.creatures[i].state == 1;
        return active + sim.scenery.plantCount + sim.scenery.stoneCount + kFloorStrips;
    }
};

TEST_F(TankView, HiddenSubstancesStillMoveButAreNotDrawn) {
    AddFloating(3, 100, 100, 100);
    sim.substances.currentRecipe = 0;
    ASSERT_EQ(Feed(), 1);
    const FoodPellet before = sim.substances.pellets[0];
    TankStep(&screen(), TankClockNow());
    EXPECT_NE(sim.substances.particles[3][0].x, 100);   // it drifted
    const FoodPellet& after = sim.substances.pellets[0];
    EXPECT_TRUE(after.x != before.x || after.y != before.y || after.z != before.z || !after.active);
    EXPECT_EQ(viewState.drawList.count, Solids());       // no door exists yet: only the solids

    sim.substances.showSubstances = 1;
    TankStep(&screen(), TankClockNow());
    EXPECT_GE(viewState.drawList.count, Solids() + 1);
}

TEST_F(TankView, DeepCreaturesAreDrawnSmallerTowardTheMiddle) {
    sim.creatures.creatureCount = 1;
    Creature& c = sim.creatures.creatures[0];
    c.state = 1;
    c.pos[0] = 100; c.pos[1] = 100; c.pos[2] = 399.5f;
    for (float& v : c.swimGene) v = 0;   // it stays where it is
    TankStep(&screen(), TankClockNow());
    const DrawList& list = viewState.drawList;
    const DrawItem* item = nullptr;
    for (int k = 0; k < list.count; ++k)
        if (list.items[k].pattern == c.patternSlot) item = &list.items[k];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->rotated, 1);
    const float f = (400 - item->depth) / 400 * 0.5f + 0.5f;
    EXPECT_NEAR(item->size, 2.0f * c.size * f, 1e-3);
    EXPECT_NEAR(item->x, 200 + f * (std::floor(c.pos[0]) - 200), 1e-3);
    EXPECT_GE(item->depth, 360);   // swimming keeps it inside the walls at 32 and 368
    EXPECT_LT(f, 0.55f);
}

TEST_F(TankView, AnEmptyTankShowsOnlyTheCountsInItsPanel) {
    sim.creatures.creatureCount = 0;
    viewState.showInfo = 1;
    TankStep(&screen(), TankClockNow());
    const std::vector<uint8_t> with = Pixels();
    viewState.showInfo = 0;
    TankStep(&screen(), TankClockNow());
    const std::vector<uint8_t> without = Pixels();
    auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += with[y * 400 + x] != without[y * 400 + x];
        return n;
    };
    EXPECT_GT(changed(210, 20, 400, 40), 0);    // living and total, with their gauges
    EXPECT_EQ(changed(205, 41, 400, 60), 0);    // no stomach or vitality lines or gauges
    EXPECT_GT(changed(210, 61, 330, 75), 0);    // count to new tank
    EXPECT_GT(changed(10, 20, 140, 72), 0);     // the food and muddiness lines
    sim.creatures.creatureCount = 50;
    viewState.showInfo = 1;
}

TEST_F(TankView, AFullDrawListIsNeverOverrun) {
    // Every table at its limit with substances shown asks for more than twice
    // the list's places; the solids still all enter.
    sim.substances.showSubstances = 1;
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < kParticlesPerSubstance; ++j) AddFloating(s, (j * 7) % 400, (j * 13) % 400, (j * 3) % 400);
    sim.substances.pelletCount = kMaxPellets;
    for (int k = 0; k < kMaxPellets; ++k) {
        FoodPellet& p = sim.substances.pellets[k];
        p = FoodPellet{};
        p.x = p.y = p.z = 200;
        p.vx = 1;
        p.recipe = k % 10;
        p.active = 1;
    }
    const int plants = sim.scenery.plantCount, stones = sim.scenery.stoneCount;
    for (int i = 0; i < kMaxStones; ++i) sim.scenery.stones[i] = Stone{20 + i * 3, 390, 30 + i * 3, 469, 256, 0, {}};
    sim.scenery.stoneCount = kMaxStones;
    TankStep(&screen(), TankClockNow());
    const DrawList& list = viewState.drawList;
    EXPECT_EQ(list.count, kDrawListSize);
    int stonesDrawn = 0;
    for (int k = 0; k < list.count; ++k) stonesDrawn += list.items[k].pattern == 469;
    EXPECT_EQ(stonesDrawn, kMaxStones);
    sim.scenery.plantCount = plants;
    sim.scenery.stoneCount = stones;
}
}  // namespace
