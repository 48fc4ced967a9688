/*
 * Condenses the current tank into one sample: the substance figures are copied as they stand,
 * while each creature's genes go into one accumulator per gene group, which then yields a mean and
 * a spread. Births and losses come from a separate tally that grows frame by frame and is copied
 * into the sample unchanged. Sampling does not reset that tally, so starting a fresh one is up to
 * the caller.
 */
#include "sim/population_stats.h"

#include <cmath>

#include "sim/sim_state.h"

namespace {
// Indexed by GeneGroup, so the rows must keep the order of that enum; a missing last row would
// still compile and leave a null name.
const GeneGroupInfo kGroups[kGeneGroups] = {
    {"growth", 0.1f, 100.1f},       {"swim_amplitude", -12, 12}, {"swim_frequency", 0.2f, 0.8f},
    {"swim_phase", 0, 6},           {"drift", 0, 0.004f},        {"body", 0, 64},
    {"colour", 0, 249},             {"meat_eating", 0, 1},       {"fertility", 0, 0.1f},
    {"adaptability", -10, 10},      {"taste", -10, 10},          {"litter", 0, 9},
    {"max_size", 128, 247},
};

// Sums in double: a group of 36 genes over 50 creatures in float would lose
// the spread to rounding.
struct Moments {
    double sum = 0, squares = 0;
    int count = 0;
    void Add(double v) {
        sum += v;
        squares += v * v;
        ++count;
    }
    // The range is half open, so neighbouring gene groups can share one boundary constant.
    template <int N, typename T>
    void AddAll(const T (&values)[N], int from = 0, int to = N) {
        for (int k = from; k < to; ++k) Add(values[k]);
    }
    GeneSpread Spread() const {
        GeneSpread g;
        if (count == 0) return g;
        const double mean = sum / count;
        g.mean = (float)mean;
        // Variance as the mean of the squares less the square of the mean: 1 and 3 give 10 / 2 - 4
        // = 1. With equal values rounding can take it just below 0, where the root would be NaN.
        g.spread = (float)std::sqrt(std::fmax(squares / count - mean * mean, 0.0));
        return g;
    }
};
}  // namespace

const GeneGroupInfo& GeneGroupOf(int group) { return kGroups[group]; }

void PopulationTally::Add(const TankPassCounts& frame) {
    births += frame.born;
    deaths += frame.died;
    eaten += frame.eaten;
    left += frame.left;
}

PopulationSample SamplePopulation(const PopulationTally& tally) {
    PopulationSample p;
    p.tally = tally;
    const CreatureTables& t = sim.creatures;
    const SubstanceTables& st = sim.substances;
    const int n = t.creatureCount;
    p.population = n;
    p.muddiness = st.muddiness;
    p.floating = st.stats.floating;
    p.pelletSubstance = st.stats.pelletSubstance;
    p.pellets = st.stats.activePellets;
    Moments genes[kGeneGroups];
    double vitality = 0;
    for (int i = 0; i < n; ++i) {
        const Creature& c = t.creatures[i];
        vitality += c.vitality;
        genes[GeneGrowth].Add(c.growthRate);
        genes[GeneSwimAmplitude].AddAll(c.swimGene, kSwimAmplitudeGenes, kSwimFrequencyGenes);
        genes[GeneSwimFrequency].AddAll(c.swimGene, kSwimFrequencyGenes, kSwimPhaseGenes);
        genes[GeneSwimPhase].AddAll(c.swimGene, kSwimPhaseGenes, kSwimGenes);
        genes[GeneDrift].Add(c.driftGene);
        genes[GeneBody].AddAll(c.bodyGene);
        genes[GeneColour].AddAll(c.colour);
        genes[GeneMeatEating].Add(c.meatEating);
        genes[GeneFertility].Add(c.fertility);
        genes[GeneAdaptability].AddAll(c.adaptability);
        genes[GeneTaste].AddAll(c.taste);
        genes[GeneLitter].Add(c.litterSize);
        genes[GeneMaxSize].Add(c.maxSize);
    }
    if (n > 0) {
        p.meanVitality = (float)(vitality / n);
        // What neither floats nor sits in pellets counts as held: 500 in all, 200 floating and 100
        // in pellets leave 50 for each of 4 creatures.
        p.meanStomach = (float)(st.stats.totalSubstance - p.floating - p.pelletSubstance) / n;
    }
    for (int g = 0; g < kGeneGroups; ++g) p.genes[g] = genes[g].Spread();
    return p;
}
