// The population page over the tank view: the graph of the current world's
// population as the aquarium has seen it since the world was made or opened.
#pragma once
#include <cstdint>

#include "files/stats_csv.h"
#include "sim/population_stats.h"
#include "sim/tank_passes.h"

struct VEXEL;

// What the page draws: samples of the tank's steps since the world began.
struct PopulationHistory {
    StatsColumns samples = EmptyStatsColumns();
    PopulationTally pending;
    int64_t steps = 0;            // steps recorded since the history began
    int interval = 100;           // steps a sample: a second of tank time at first
    int sinceSample = 0;
};

// Takes in one step of the tank view and samples the population every so
// many steps. The history keeps a fixed number of samples; when it is full
// every two neighbours become one and the sampling slows to half, so the page
// always spans the whole time.
void RecordPopulationStep(const TankPassCounts& counts);
// A new or opened world starts an empty history.
void ResetPopulationHistory();
// The page over the whole back buffer.
void DrawPopulationPage(VEXEL* v);
