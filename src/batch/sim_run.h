// kelvora-sim's two jobs: running one world without a window, and drawing a
// CSV of a run as a population graph. Each returns the process's exit code
// and says what went wrong on standard error.
#pragma once
#include <cstdint>
#include <string>

#include "batch/sim_options.h"
#include "sim/tank_passes.h"

// `wallStart` is the wall clock at the start in seconds; a new world's tank
// clock starts there, a loaded world's clock goes on from its saved value.
int RunSimulation(const SimOptions& options, int64_t wallStart);

// Frame `frame` of a run: the water cleaned and pellets dropped when the
// options say so, the automatic tour and the tank's step as the window's tank
// view runs them, 10 ms on the clock.
TankPassCounts RunBatchFrame(int64_t frame, const SimOptions& options);

int DrawGraphFile(const SimOptions& options);

// A world's base path from what the user typed: FILE.qvr or FILE alike.
std::string WorldBase(const std::string& path);
