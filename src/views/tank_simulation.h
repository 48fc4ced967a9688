// The tank view's simulation without its picture. The window draws between
// the passes through the hooks; a batch run passes none and lives exactly the
// same frames.
#pragma once
#include <cstdint>

#include "sim/tank_passes.h"

// One step of the current tank on the tank clock `now`: the grid's room count
// and new-tank credit, then the passes. Leaves the counts the statistics
// panel shows in viewState.
TankPassCounts SimulateTank(int64_t now, const TankPassHooks& hooks = {});

// A whole frame of the tank view with nothing drawn: the automatic tour, the
// step on the tank clock, and the tank's population recorded in the grid.
TankPassCounts SimulateTankViewFrame();
