// The tank view: one simulation step of the current tank and its drawing.
#pragma once
#include "sim/tank_passes.h"

struct VEXEL;

// One step and the whole picture of the tank view; `now` is the tank clock.
// Returns what the step counted.
TankPassCounts TankStep(VEXEL* v, int64_t now);
// The statistics panel over the tank.
void DrawStatisticsPanel(VEXEL* v);
// The view dispatcher every frame once the world exists: the current view,
// the new-tank message, and the current tank's population.
void RunView(VEXEL* v);
