#include "sim/tank_passes.h"

#include "sim/creature_interaction.h"
#include "sim/creature_metabolism.h"
#include "sim/creature_motion.h"
#include "sim/particles.h"
#include "sim/plant_absorption.h"
#include "sim/tank_scenery.h"

TankPassCounts RunTankPasses(int now, int arrivalsHere, bool (*wallExit)(int place), const TankPassHooks& hooks) {
    TankPassCounts counts;
    RefreshObstacleBoxes();
    counts.absorbed = PlantAbsorptionPass(now);
    MoveParticlesAndPellets();
    if (hooks.substancesMoved) hooks.substancesMoved();
    UpdateSubstanceStats();
    counts.living = MetabolismPass(now);
    MotionPass();
    if (hooks.creaturesMoved) hooks.creaturesMoved();
    counts.born = InteractionPass(arrivalsHere, wallExit);
    return counts;
}
