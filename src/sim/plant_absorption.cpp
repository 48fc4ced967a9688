#include "sim/plant_absorption.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sim/blobs.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/sim_state.h"
#include "sim/tank_scenery.h"

namespace {
constexpr int kCellsPerAxis = kTankCellsPerAxis;
constexpr int kCells = kTankCells;
constexpr int16_t kKept = -1;

int CellOf(int v) { return TankCellOf(v); }


void BucketFloating(int s) {
    const SubstanceTables& t = sim.substances;
    const Particle* table = t.particles[s];
    const int count = t.particleCount[s];
    int* start = sim.absorption.cellStart[s];
    std::fill(start, start + kCells + 1, 0);
    for (int j = 0; j < count; ++j) {
        sim.absorption.removedBy[s][j] = kKept;
        if (table[j].holder == kFloating) ++start[CellOf(table[j].x) * kCellsPerAxis + CellOf(table[j].z) + 1];
    }
    for (int c = 0; c < kCells; ++c) start[c + 1] += start[c];
    int fill[kCells];
    std::copy(start, start + kCells, fill);
    for (int j = 0; j < count; ++j)
        if (table[j].holder == kFloating) sim.absorption.byCell[s][fill[CellOf(table[j].x) * kCellsPerAxis + CellOf(table[j].z)]++] = j;
}

// True when `place` is the next place still in the table after `previous`:
// removing `previous` would move it into the freed place.
bool FollowsDirectly(int s, int previous, int place) {
    int k = place - 1;
    while (k > previous && sim.absorption.removedBy[s][k] != kKept) --k;
    return k == previous;
}

int AbsorbInto(int plantIndex, const PlantBox& box, int s, int xLo, int xHi, int zLo, int zHi) {
    const Particle* table = sim.substances.particles[s];
    const int* start = sim.absorption.cellStart[s];
    int found = 0;
    for (int cx = CellOf(xLo); cx <= CellOf(xHi); ++cx) {
        for (int cz = CellOf(zLo); cz <= CellOf(zHi); ++cz) {
            const int cell = cx * kCellsPerAxis + cz;
            for (int k = start[cell]; k < start[cell + 1]; ++k) {
                const int j = sim.absorption.byCell[s][k];
                if (sim.absorption.removedBy[s][j] == kKept && box.Holds(table[j])) sim.absorption.candidates[found++] = j;
            }
        }
    }
    std::sort(sim.absorption.candidates, sim.absorption.candidates + found);
    int absorbed = 0, last = -1;
    for (int n = 0; n < found; ++n) {
        const int j = sim.absorption.candidates[n];
        if (last >= 0 && FollowsDirectly(s, last, j)) continue;
        sim.absorption.removedBy[s][j] = (int16_t)plantIndex;
        last = j;
        ++absorbed;
    }
    return absorbed;
}

void Compact(int s) {
    SubstanceTables& t = sim.substances;
    ParticlesChanged();
    Particle* table = t.particles[s];
    int kept = 0;
    for (int j = 0; j < t.particleCount[s]; ++j)
        if (sim.absorption.removedBy[s][j] == kKept) table[kept++] = table[j];
    t.particleCount[s] = kept;
}
}  // namespace

int PlantAbsorptionPass(int64_t now) {
    TankScenery& scenery = sim.scenery;
    if (scenery.plantCount == 0) return 0;
    for (int s = 0; s < kSubstanceCount; ++s) BucketFloating(s);
    int absorbed = 0;
    for (int i = 0; i < scenery.plantCount; ++i) {
        Plant& p = scenery.plants[i];
        p.plantSize = (float)((double)(now - p.plantTime) * p.plantGrowth);
        // The grid only narrows the search to the integer span inside the
        // strict x and z bounds; the plant's box decides.
        const PlantBox box = AbsorptionBox(p);
        if (box.right <= p.x + 1 || box.back <= p.z + 1) continue;
        for (int s = 0; s < kSubstanceCount; ++s)
            absorbed += AbsorbInto(i, box, s, p.x + 1, box.right - 1, p.z + 1, box.back - 1);
    }
    if (absorbed > 0)
        for (int s = 0; s < kSubstanceCount; ++s) Compact(s);
    return absorbed;
}

int PlainPlantAbsorption(int64_t now) {
    TankScenery& t = sim.scenery;
    int absorbed = 0;
    for (int i = 0; i < t.plantCount; ++i) {
        Plant& p = t.plants[i];
        p.plantSize = (float)((double)(now - p.plantTime) * p.plantGrowth);
        for (int s = 0; s < kSubstanceCount; ++s)
            for (int j = 0; j < sim.substances.particleCount[s]; ++j)
                if (sim.substances.particles[s][j].holder == kFloating && InsidePlant(p, sim.substances.particles[s][j])) {
                    RemoveParticle(s, j);
                    ++absorbed;
                }
    }
    return absorbed;
}
