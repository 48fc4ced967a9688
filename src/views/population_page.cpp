#include "views/population_page.h"

#include <string>

#include "files/stats_csv.h"
#include "gfx/text_draw.h"
#include "gfx/vexel.h"
#include "views/panel_frame.h"
#include "views/population_graph.h"
#include "views/tank_simulation.h"

namespace {
constexpr size_t kHistorySamples = 720;
constexpr int kFirstInterval = 100;   // a sample a second of tank time at first

struct PopulationHistory {
    StatsColumns samples = EmptyStatsColumns();
    PopulationTally pending;
    uint64_t seenSteps = 0;
    int64_t steps = 0;            // steps recorded since the history began
    int interval = kFirstInterval;
    int sinceSample = 0;
};
PopulationHistory history;

}  // namespace

void ResetPopulationHistory() { history = PopulationHistory{}; }

void RecordPopulationFrame() {
    PopulationHistory& h = history;
    const TankStepRecord& step = LastTankStep();
    if (step.steps == h.seenSteps) return;   // no step this frame: another view is open
    h.seenSteps = step.steps;
    h.pending.Add(step.counts);
    ++h.steps;
    if (++h.sinceSample < h.interval && h.steps > 1) return;
    if (h.samples.Rows() == kHistorySamples) {
        MergeNeighbourSamples(h.samples);
        h.interval *= 2;
    }
    AppendSample(h.samples, h.steps, SamplePopulation(h.pending));
    h.pending = PopulationTally{};
    h.sinceSample = 0;
}

void DrawPopulationPage(VEXEL* v) {
    std::string error;
    if (history.samples.Rows() >= 2 && DrawPopulationGraph(v, history.samples, "Population of this world (G closes)", &error))
        return;
    VexelClear(v, CubeColour(0, 0, 50));
    DrawTextLabel(v, 8, 2, "Population of this world (G closes)", 16, kPanelText);
    DrawTextLabel(v, 8, 40, "The graph begins after the first second of the tank.", 11, kPanelText);
}
