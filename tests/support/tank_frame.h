// One frame of the tank view as the window lives it, without its picture:
// the tour, the tank's step on its clock, and its population into the grid.
#pragma once
#include "files/tank_moves.h"
#include "sim/tank_clock.h"
#include "sim/tank_step.h"

inline void LiveTankViewFrame() {
    AutoTour();
    StepTank(TankClockNow(), kWindowSwimBounds);
    RecordTankPopulation();
}
