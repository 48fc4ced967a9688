// The population page over the tank view: the graph of the current world's
// population as the aquarium has seen it since the world was made or opened.
#pragma once
#include <cstdint>
#include <vector>

#include "files/stats_csv.h"
#include "sim/population_stats.h"
#include "sim/tank_passes.h"

struct VEXEL;

// The page as last drawn: the history changes once a second at most, and the
// graph costs far more than a copy of it.
struct PopulationPicture {
    bool drawn = false;
    int64_t revision = 0;         // of the samples it shows
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // row by row, `width` bytes each
};

// What the page draws: samples of the tank's steps since the world began.
struct PopulationHistory {
    StatsColumns samples = EmptyStatsColumns();
    PopulationTally pending;
    int64_t steps = 0;            // steps recorded since the history began
    int interval = 100;           // steps a sample: a second of tank time at first
    int sinceSample = 0;
    int64_t revision = 0;         // counts the changes of `samples`
    PopulationPicture picture;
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
