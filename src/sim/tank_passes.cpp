#include "sim/tank_passes.h"

#include "sim/creature_interaction.h"
#include "sim/creature_metabolism.h"
#include "sim/creature_motion.h"
#include "sim/particles.h"
#include "sim/plant_absorption.h"
#include "sim/tank_scenery.h"

TankPassCounts RunTankPasses(int now, int arrivalsHere, bool (*wallExit)(int place)) {
    TankPassCounts counts;
    RefreshObstacleBoxes();
    counts.absorbed = PlantAbsorptionPass(now);
    MoveParticlesAndPellets();
    UpdateSubstanceStats();
    counts.living = MetabolismPass(now);
    MotionPass();
    counts.born = InteractionPass(arrivalsHere, wallExit);
    return counts;
}
