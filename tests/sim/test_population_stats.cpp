// The population's statistics: the means and spreads of the gene groups, the
// panel's averages, and the passes' count of who died and who left.
#include <cmath>

#include "sim/population_stats.h"
#include "sim/tank_clock.h"
#include "sim/tank_passes.h"
#include "support/sim_world.h"

namespace {
using PopulationStats = SimWorld;

// Each creature gets one value per group, so the expected figures can be worked out by hand.
// Growth is 10, 20 and 30: the mean is 20 and the squared distances add up to 200. The spread
// divides by the 3 creatures, not by 2, giving the root of 200 / 3.
TEST_F(PopulationStats, GeneGroupsAreSummedOverAllTheirValuesAndCreatures) {
    Populate(3);
    for (int i = 0; i < 3; ++i) {
        Creature& c = sim.creatures.creatures[i];
        c.growthRate = 10.0f * (i + 1);   // 10, 20, 30
        c.vitality = 100.0f * (i + 1);
        for (float& a : c.adaptability) a = (float)i;
        // Places 0 to 6 are amplitudes, 7 to 12 frequencies and 13 to 18 phases. Different values
        // per role make a wrong border between them shift a mean.
        for (int k = 0; k < 19; ++k) c.swimGene[k] = k < 7 ? 1.0f : k < 13 ? 0.5f : (float)i;
    }
    // Of the 57 units, 7 float and 20 more are not held, which leaves 30, or 10 for each of 3
    // creatures. The figures are written in directly, so the sample has to take them as stored.
    sim.substances.stats = {7, 20, 57, 2};   // 30 units held by the creatures
    sim.substances.muddiness = 0.25f;
    PopulationTally tally;
    // The nonzero counts all differ, so two swapped fields would show.
    tally.Add({40, 2, 0, 1, 3, 0});
    const PopulationSample s = SamplePopulation(tally);
    EXPECT_EQ(s.population, 3);
    EXPECT_EQ(s.tally.births, 2);
    EXPECT_EQ(s.tally.deaths, 1);
    EXPECT_EQ(s.tally.eaten, 3);
    EXPECT_FLOAT_EQ(s.meanVitality, 200);
    EXPECT_FLOAT_EQ(s.meanStomach, 10);
    EXPECT_FLOAT_EQ(s.muddiness, 0.25f);
    EXPECT_EQ(s.floating, 7);
    EXPECT_EQ(s.pellets, 2);
    EXPECT_FLOAT_EQ(s.genes[GeneGrowth].mean, 20);
    EXPECT_NEAR(s.genes[GeneGrowth].spread, std::sqrt(200.0 / 3), 1e-4);
    EXPECT_FLOAT_EQ(s.genes[GeneAdaptability].mean, 1);
    EXPECT_NEAR(s.genes[GeneAdaptability].spread, std::sqrt(2.0 / 3), 1e-5);
    // The swimming genes split by role: amplitudes, frequencies, phases.
    EXPECT_FLOAT_EQ(s.genes[GeneSwimAmplitude].mean, 1);
    EXPECT_FLOAT_EQ(s.genes[GeneSwimAmplitude].spread, 0);
    EXPECT_FLOAT_EQ(s.genes[GeneSwimFrequency].mean, 0.5f);
    EXPECT_FLOAT_EQ(s.genes[GeneSwimPhase].mean, 1);
}

// Dividing by a population of 0 would give NaN, which equals nothing, so the comparisons with 0
// would fail.
TEST_F(PopulationStats, AnEmptyTankHasNoMeans) {
    Populate(0);
    const PopulationSample s = SamplePopulation({});
    EXPECT_EQ(s.population, 0);
    EXPECT_EQ(s.meanVitality, 0);
    EXPECT_EQ(s.meanStomach, 0);
    for (const GeneSpread& g : s.genes) {
        EXPECT_EQ(g.mean, 0);
        EXPECT_EQ(g.spread, 0);
    }
}

// Ties the limits listed for the groups to the genes that random creatures really get; a spread
// above 0 shows that the creatures differ.
TEST_F(PopulationStats, RandomCreaturesFallInTheRangeOfTheirGroups) {
    Populate(50);
    const PopulationSample s = SamplePopulation({});
    for (int g = 0; g < kGeneGroups; ++g) {
        const GeneGroupInfo& info = GeneGroupOf(g);
        EXPECT_GT(s.genes[g].mean, info.low) << info.name;
        EXPECT_LT(s.genes[g].mean, info.high) << info.name;
        EXPECT_GT(s.genes[g].spread, 0) << info.name;
    }
}

TEST_F(PopulationStats, ThePassesCountTheDeadAndThoseThatLeft) {
    Populate(4);
    const int now = TankClockNow();
    for (int i = 0; i < 4; ++i) {
        Creature& c = sim.creatures.creatures[i];
        // Born now and unable to breed or hunt, the creatures give the pass no other births or
        // deaths to count.
        c.birthTime = now;
        c.pos[0] = 100.0f + 50 * i;
        c.pos[1] = c.pos[2] = 100;
        c.meatEating = 0;   // nobody hunts
        c.fertility = 0;
    }
    sim.creatures.creatures[1].vitality = 0.0001f;   // starves this frame
    // A tank to the right with room, and a creature in its door.
    sim.grid.tankX = sim.grid.tankY = sim.grid.tankZ = 4;
    sim.grid.tankExists[CellIndex(4, 4, 4)] = sim.grid.tankExists[CellIndex(5, 4, 4)] = 1;
    Creature& traveller = sim.creatures.creatures[3];
    traveller.pos[0] = 390;
    traveller.pos[1] = traveller.pos[2] = 200;
    // Without swimming genes the traveller's own strokes do not carry it away from the door.
    for (float& g : traveller.swimGene) g = 0;
    const TankPassCounts counts = RunTankPasses(now, 0, WallExit, kWindowSwimBounds);
    EXPECT_EQ(counts.died, 1);
    EXPECT_EQ(counts.left, 1);
    EXPECT_EQ(counts.eaten, 0);
    EXPECT_EQ(counts.born, 0);
    // Of 4 creatures one starved and one left. Both are gone from the table, but they are counted
    // apart.
    EXPECT_EQ(sim.creatures.creatureCount, 2);
}
}  // namespace
