// The tank view: the picture of the current tank after each step.
#pragma once
#include <cstdint>

#include "sim/tank_passes.h"

struct VEXEL;

// The tank view's frame: the sim's step on the tank clock `now` inside the
// tank the screen shows, its counts kept for the statistics panel, then the
// picture. Returns what the step counted.
TankPassCounts TankStep(VEXEL* v, int64_t now);
// The whole picture of the tank view, from what the last step left.
void DrawTankView(VEXEL* v);
// The statistics panel over the tank.
void DrawStatisticsPanel(VEXEL* v);
// The view dispatcher every frame once the world exists: the current view,
// the new-tank message, and the current tank's population.
// The offer of a new tank while the user has one to create, shown when
// `shown` (it blinks: every second frame).
void DrawNewTankOffer(VEXEL* v, bool shown);
void RunView(VEXEL* v);
