#include "sim/tank_step.h"

#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "sim/tank_sights.h"

TankStepResult StepTank(int64_t now, SwimBounds bounds) {
    // The doors show the grid as it stands before the step: creatures that
    // leave during it fill the tanks beyond.
    SightDoors();
    TankStepResult step;
    step.roomCount = GrantNewTankCredit();
    step.counts = RunTankPasses(now, sim.grid.arrivals[CurrentCell()], WallExit, bounds);
    return step;
}

void RecordTankPopulation() { sim.grid.tankPopulation[CurrentCell()] = sim.creatures.creatureCount; }
