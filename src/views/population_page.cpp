/*
 * Tallies the tank's steps into samples and shows them as a graph over the whole buffer. Recording
 * raises a revision with each new sample; drawing copies back the picture it kept while that
 * revision and the buffer's size are unchanged, and otherwise draws anew and keeps the result.
 * Both share viewState.population.
 */
#include "views/population_page.h"

#include <cstring>
#include <string>

#include "gfx/text_draw.h"
#include "gfx/held_pixels.h"
#include "gfx/vexel.h"
#include "views/panel_frame.h"
#include "views/population_graph.h"
#include "views/view_state.h"

namespace {
constexpr size_t kHistorySamples = 720;
}  // namespace

// The kept picture goes too: a new history reaches the same revision numbers and would otherwise
// show the old world's graph.
void ResetPopulationHistory() { viewState.population = PopulationHistory{}; }

void RecordPopulationStep(const TankPassCounts& counts) {
    PopulationHistory& h = viewState.population;
    h.pending.Add(counts);
    ++h.steps;
    // Step 1 is sampled at once, then one step in every interval: 101, 201 and so on.
    if (++h.sinceSample < h.interval && h.steps > 1) return;
    // Full at step 71901 (1 + 719 x 100), the history is merged at step 72001, before that sample
    // is added; the next comes 200 steps later.
    if (h.samples.Rows() == kHistorySamples) {
        MergeNeighbourSamples(h.samples);
        h.interval *= 2;
    }
    AppendSample(h.samples, h.steps, SamplePopulation(h.pending));
    ++h.revision;
    h.pending = PopulationTally{};
    h.sinceSample = 0;
}

namespace {
void DrawPageAnew(VEXEL* v) {
    std::string error;
    if (viewState.population.samples.Rows() >= 2 && DrawPopulationGraph(v, viewState.population.samples, "Population of this world (G closes)", &error))
        return;
    VexelClear(v, CubeColour(0, 0, 50));
    DrawTextLabel(v, 8, 2, "Population of this world (G closes)", 16, kPanelText);
    DrawTextLabel(v, 8, 40, "The graph begins after the first second of the tank.", 11, kPanelText);
}
}  // namespace

void DrawPopulationPage(VEXEL* v) {
    PopulationHistory& h = viewState.population;
    PopulationPicture& p = h.picture;
    const HeldPixels pixels(v);
    if (!pixels) return;
    if (p.drawn && p.revision == h.revision && p.width == v->width && p.height == v->height) {
        for (int y = 0; y < p.height; ++y) std::memcpy(pixels.Row(y), &p.pixels[(size_t)y * p.width], (size_t)p.width);
        return;
    }
    DrawPageAnew(v);
    p.drawn = true;
    p.revision = h.revision;
    p.width = v->width;
    p.height = v->height;
    p.pixels.resize((size_t)p.width * p.height);
    for (int y = 0; y < p.height; ++y) std::memcpy(&p.pixels[(size_t)y * p.width], pixels.Row(y), (size_t)p.width);
}
