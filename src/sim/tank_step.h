// One step of the current tank, without its picture: the window draws what
// the step left (sim.sights) after it, a batch run draws nothing and lives
// exactly the same frames.
#pragma once
#include <cstdint>

#include "sim/creature.h"
#include "sim/tank_passes.h"

// What a step did, as the statistics panel and the population page show it.
struct TankStepResult {
    TankPassCounts counts;
    int roomCount = 0;   // the world's room as the step began (RoomCount)
};

// One step on the tank clock `now`, creatures swimming inside `bounds`: the
// doors sighted, the grid's room count and new-tank credit, then the passes.
TankStepResult StepTank(int64_t now, SwimBounds bounds);

// The current tank's population into the grid, once its frame is over.
void RecordTankPopulation();
