// The population graph: a run's samples over time in two panels, births,
// deaths and muddiness with the population above, the gene means below,
// drawn into a back buffer with the program's own text and colours.
#pragma once
#include <string>

#include "files/stats_csv.h"

struct VEXEL;

// Draws the whole buffer. false, with the reason in `error` and the buffer
// untouched, when a column the graph shows is missing or there is no sample.
bool DrawPopulationGraph(VEXEL* v, const StatsColumns& samples, const char* title, std::string* error);
