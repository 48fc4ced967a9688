// The meeting pass finds touching creatures from views worked out once per
// table and the pellets a creature touches through the tank's cells. Both
// must give exactly what testing every pair gives, frame after frame.
#include <cstring>
#include <memory>

#include "sim/breeding.h"
#include "sim/creature_interaction.h"
#include "sim/creature_metabolism.h"
#include "sim/creature_motion.h"
#include "sim/held_tally.h"
#include "sim/sim_state.h"
#include "sound/sound.h"
#include "support/sim_world.h"

namespace {
int exits = 0;

// Creatures in the right quarter of the tank leave it, so that the table
// changes in the middle of a pass as a door changes it.
bool LeaveOnTheRight(int place) {
    if (sim.creatures.creatures[place].pos[0] < 300) return false;
    RemoveCreature(place);
    ++exits;
    return true;
}

// The pass as it reads written out plainly: every pair tested in place
// order, every pellet tested (the grid is closed, so feeding tests them all).
int PlainMeetingPass(int arrivalsHere, bool (*wallExit)(int place)) {
    CreatureTables& t = sim.creatures;
    int born = 0;
    OpenHeldTally();
    for (int i = 0; i < t.creatureCount; ++i) {
        int self = i;
        if (t.creatures[self].state == kCreatureActive) {
            for (int j = 0; j < t.creatureCount; ++j) {
                if (j == self || t.creatures[j].state != kCreatureActive || !CreaturesTouch(self, j)) continue;
                if (WantsToEat(self)) {
                    EatCreature(self, j);
                    SoundPlay(18, 0);
                    if (j < self) --self;
                    break;
                }
                if (TryBreeding(self, j, arrivalsHere, born)) break;
            }
            FeedFromPellets(self);
            Excrete(self);
        }
        if (wallExit) wallExit(self);
    }
    CloseHeldTally();
    return born;
}

struct MeetingPass : SimWorld {};

TEST_F(MeetingPass, GivesWhatEveryPairGivesFrameAfterFrame) {
    // A crowded corner of the tank: grown, fertile, hungry creatures, some of
    // them hunters, a few frozen, among thousands of pellets.
    Populate(40);
    const int now = 1000000;
    for (int i = 0; i < 40; ++i) {
        Creature& c = sim.creatures.creatures[i];
        for (int a = 0; a < 3; ++a) c.pos[a] = 150 + rnd(190);
        c.birthTime = now - 20000 - rnd(20000);
        c.age = now - c.birthTime;
        c.fertility = 0.3f;
        c.meatEating = i % 3 == 0 ? 3.0f : 0.0f;
        c.vitality = 1000;
        if (i % 9 == 4) c.state = kCreatureFrozen;
        for (int& units : c.stomach) units = 0;
    }
    SubstanceTables& st = sim.substances;
    st.mixCount = 3;
    for (int m = 0; m < 3; ++m)
        for (int s = 0; s < kSubstanceCount; ++s) st.foodRecipe[m][s] = (m + s) % 3 == 0;
    for (int k = 0; k < 4000; ++k) {
        FoodPellet& p = st.pellets[st.pelletCount++];
        // Some outside the tank, to reach the edge cells.
        p.x = 130 + rnd(280), p.y = 140 + rnd(220), p.z = 130 + rnd(280);
        DrawDriftVelocity(p);
        p.recipe = rnd(3);
        p.active = k % 7 != 0;
    }
    auto start = std::make_unique<SimState>();
    auto viaGrid = std::make_unique<SimState>();
    int born = 0, eatenPellets = 0, left = 0;
    const int countBefore = sim.creatures.creatureCount;
    for (int frame = 0; frame < 60; ++frame) {
        *start = sim;
        exits = 0;
        const int byGrid = InteractionPass(0, LeaveOnTheRight);
        const int exitsByGrid = exits;
        *viaGrid = sim;
        sim = *start;
        exits = 0;
        const int byPairs = PlainMeetingPass(0, LeaveOnTheRight);
        ASSERT_EQ(byGrid, byPairs) << "frame " << frame;
        ASSERT_EQ(exitsByGrid, exits) << "frame " << frame;
        ASSERT_EQ(viaGrid->randomState, sim.randomState) << "frame " << frame;
        ASSERT_EQ(viaGrid->creatures.creatureCount, sim.creatures.creatureCount) << "frame " << frame;
        ASSERT_EQ(std::memcmp(&viaGrid->creatures, &sim.creatures, sizeof(CreatureTables)), 0) << "frame " << frame;
        ASSERT_EQ(std::memcmp(&viaGrid->substances, &sim.substances, sizeof(SubstanceTables)), 0) << "frame " << frame;
        for (int k = 0; k < st.pelletCount; ++k) eatenPellets += start->substances.pellets[k].active && !st.pellets[k].active;
        born += byPairs;
        left += exits;
        MetabolismPass(now + frame);
        MotionPass(kWindowSwimBounds);
        MoveParticlesAndPellets();
    }
    // The frames did what the pass can do: births, hunting, feeding, doors.
    EXPECT_GT(born, 0);
    EXPECT_GT(eatenPellets, 20);
    EXPECT_GT(left, 0);
    EXPECT_LT(sim.creatures.creatureCount + left, countBefore + born);   // someone was eaten
}
}  // namespace
