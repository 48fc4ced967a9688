// The line that tells the automatic care of the world over the tank view.
#pragma once
#include <string>

#include "gfx/vexel.h"
#include "sim/care_schedule.h"

// "Care: mix 3, 20 every 5 min, clean 10 min" while care runs, the reason
// while it is stopped, empty while it is off.
std::string CareLine(const CareState& care);
// Draws the world's care line under the statistics at the top left.
void DrawCareLine(VEXEL* v);
