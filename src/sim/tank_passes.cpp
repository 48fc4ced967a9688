/*
 * Runs one frame of the current tank as a fixed chain: plants and drifting particles, metabolism,
 * motion, then the meeting pass. Deaths, departures and meals are worked out from creature and
 * migrant counts taken between the passes, so a pass moved across one of these readings would book
 * its losses under the wrong cause.
 */
#include "sim/tank_passes.h"

#include "sim/creature.h"
#include "sim/creature_interaction.h"
#include "sim/creature_metabolism.h"
#include "sim/creature_motion.h"
#include "sim/particles.h"
#include "sim/plant_absorption.h"
#include "sim/sim_state.h"
#include "sim/tank_scenery.h"
#include "sim/tank_sights.h"

namespace {
int WaitingMigrants() {
    int n = 0;
    for (int count : sim.creatures.migrantCount) n += count;
    return n;
}
}  // namespace

TankPassCounts RunTankPasses(int64_t now, int arrivalsHere, bool (*wallExit)(int place), SwimBounds bounds) {
    TankPassCounts counts;
    RefreshObstacleBoxes();
    const AbsorptionAndDrift drift = PlantAbsorptionAndDrift(now);
    counts.absorbed = drift.absorbed;
    SightSubstances();
    UpdateSubstanceStats(drift.floating);
    // A reference, so creatureCount below reads the live value after each pass.
    const CreatureTables& t = sim.creatures;
    const int beforeMetabolism = t.creatureCount;
    counts.living = MetabolismPass(now);
    counts.died = beforeMetabolism - t.creatureCount;
    MotionPass(bounds);
    SightCreatures();
    // Every creature that is gone after the meeting pass, but for the newborn,
    // was eaten or left through a door; the migrant lists tell which.
    const int beforeMeeting = t.creatureCount;
    const int waitingBefore = WaitingMigrants();
    counts.born = InteractionPass(arrivalsHere, wallExit);
    counts.left = WaitingMigrants() - waitingBefore;
    // With 10 creatures before, 2 born, 1 gone through a door and 8 remaining, 10 + 2 - 1 - 8 = 3
    // were eaten.
    counts.eaten = beforeMeeting + counts.born - counts.left - t.creatureCount;
    return counts;
}
