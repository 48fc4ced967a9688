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

int CellOf(int v) { return TankCellOf(v); }

// Every plant's box for this frame, and the plants listed under each cell of
// the integer span inside their strict x and z bounds: a particle in a box
// lies in one of those cells. False when no plant can take anything.
bool ListPlantsByCell(int64_t now) {
    TankScenery& scenery = sim.scenery;
    AbsorptionScratch& a = sim.absorption;
    int* start = a.cellStart;
    std::fill(start, start + kCells + 1, 0);
    int spans[kAbsorbingPlants][4];
    bool any = false;
    for (int i = 0; i < scenery.plantCount; ++i) {
        Plant& p = scenery.plants[i];
        p.plantSize = (float)((double)(now - p.plantTime) * p.plantGrowth);
        const PlantBox box = a.boxes[i] = AbsorptionBox(p);
        int* span = spans[i];
        if (box.right <= p.x + 1 || box.back <= p.z + 1) {
            span[0] = 1, span[1] = 0;   // an empty span
            continue;
        }
        span[0] = CellOf(p.x + 1), span[1] = CellOf(box.right - 1);
        span[2] = CellOf(p.z + 1), span[3] = CellOf(box.back - 1);
        for (int cx = span[0]; cx <= span[1]; ++cx)
            for (int cz = span[2]; cz <= span[3]; ++cz) ++start[cx * kCellsPerAxis + cz + 1];
        any = true;
    }
    for (int c = 0; c < kCells; ++c) start[c + 1] += start[c];
    int fill[kCells];
    std::copy(start, start + kCells, fill);
    for (int i = 0; i < scenery.plantCount; ++i)
        for (int cx = spans[i][0]; cx <= spans[i][1]; ++cx)
            for (int cz = spans[i][2]; cz <= spans[i][3]; ++cz) a.plantsByCell[fill[cx * kCellsPerAxis + cz]++] = (int16_t)i;
    return any;
}

// One substance in table order. A plant that took the particle just before
// passes over this one, as the particle that moves into the place it freed:
// "just before" counts only the particles still there when that plant's turn
// came, so those taken by earlier plants are not between. `following` holds
// the plants whose last take is just before the current particle; the
// particles that stay are moved down over the taken ones as the pass goes.
// With kDrift every particle that stays also takes its frame of drift when
// floating, or is counted for its holder: a particle's fate depends on the
// places of those before it, never on those after it.
template <bool kDrift>
int AbsorbSubstance(int s, int* floating) {
    const AbsorptionScratch& a = sim.absorption;
    Particle* table = sim.substances.particles[s];
    const int count = sim.substances.particleCount[s];
    int following[kAbsorbingPlants];
    int followingCount = 0;
    int kept = 0;
    for (int j = 0; j < count; ++j) {
        Particle q = table[j];
        int taker = -1;
        if (q.holder == kFloating) {
            const int cell = CellOf(q.x) * kCellsPerAxis + CellOf(q.z);
            for (int k = a.cellStart[cell]; k < a.cellStart[cell + 1]; ++k) {
                const int i = a.plantsByCell[k];
                if (!a.boxes[i].Holds(q)) continue;
                if (std::find(following, following + followingCount, i) != following + followingCount) continue;
                taker = i;
                break;
            }
        }
        if (taker < 0) {
            followingCount = 0;   // every plant finds this one still there
            if (kDrift) {
                if (q.holder == kFloating) {
                    q.Step();
                    ++*floating;
                } else if (q.holder >= 0 && q.holder < kMaxCreatures) {
                    ++sim.heldTally.carried[q.holder][s];
                }
            }
            table[kept++] = q;
            continue;
        }
        // For the plants after the taker the particle was gone before their
        // turn; for the taker and those before it, it is the latest one seen.
        int left = 0;
        for (int n = 0; n < followingCount; ++n)
            if (following[n] > taker) following[left++] = following[n];
        following[left++] = taker;
        followingCount = left;
    }
    sim.substances.particleCount[s] = kept;
    return count - kept;
}
}  // namespace

int PlantAbsorptionPass(int64_t now) {
    if (sim.scenery.plantCount == 0 || !ListPlantsByCell(now)) return 0;
    int absorbed = 0;
    for (int s = 0; s < kSubstanceCount; ++s) absorbed += AbsorbSubstance<false>(s, nullptr);
    if (absorbed > 0) ParticlesChanged();
    return absorbed;
}

AbsorptionAndDrift PlantAbsorptionAndDrift(int64_t now) {
    AbsorptionAndDrift done;
    ListPlantsByCell(now);   // without a plant every cell is empty
    StartHeldCount();
    for (int s = 0; s < kSubstanceCount; ++s) done.absorbed += AbsorbSubstance<true>(s, &done.floating);
    if (done.absorbed > 0) ParticlesChanged();
    HandOverHeldCount();
    MovePellets();
    return done;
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
