// What a tank's population looks like at one moment, and what happened to it
// since the last look: plain records for the statistics of a run and for the
// population graph.
#pragma once
#include "sim/tank_passes.h"

// The genome by groups of genes that work together; each group is summed up
// by the mean and the spread of all its values over all creatures.
enum GeneGroup : int {
    GeneGrowth,          // growthRate
    GeneSwimAmplitude,   // swimGene 0 to 6
    GeneSwimFrequency,   // swimGene 7 to 12
    GeneSwimPhase,       // swimGene 13 to 18
    GeneDrift,           // driftGene
    GeneBody,            // bodyGene
    GeneColour,          // colour
    GeneMeatEating,      // meatEating
    GeneFertility,       // fertility
    GeneAdaptability,    // adaptability of every substance
    GeneTaste,           // taste of every substance
    GeneLitter,          // litterSize
    GeneMaxSize,         // maxSize
    kGeneGroups
};

struct GeneGroupInfo {
    const char* name;   // a word for column names and legends
    float low, high;    // the range random creation draws from
};
const GeneGroupInfo& GeneGroupOf(int group);

struct GeneSpread {
    float mean = 0;
    float spread = 0;   // standard deviation; 0 for an empty tank
};

// Births and losses added up over the frames since the last sample.
struct PopulationTally {
    int births = 0, deaths = 0, eaten = 0, left = 0;
    void Add(const TankPassCounts& frame);
};

struct PopulationSample {
    PopulationTally tally;
    int population = 0;        // creatures in the tank, frozen ones too
    float meanVitality = 0;
    float meanStomach = 0;     // substance held per creature, as the panel shows it
    float muddiness = 0;
    int floating = 0;          // particles in the water
    int pelletSubstance = 0;   // units inside the pellets still floating
    int pellets = 0;           // pellets still floating
    GeneSpread genes[kGeneGroups];
};

// The current tank now, with the tally of the frames that led here.
PopulationSample SamplePopulation(const PopulationTally& tally);
