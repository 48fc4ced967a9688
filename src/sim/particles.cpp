/*
 * Fills, empties, moves and counts the tank's particles and pellets. Particle tables stay packed,
 * so a removal shifts later entries down, while an inactive pellet keeps its place until a feeder
 * reuses it. The functions here that change holders or particle places call ParticlesChanged, so
 * that held counts are taken again. The statistics add up particles, stomachs and active pellets,
 * and muddiness follows from the floating particles alone.
 */
#include "sim/particles.h"

#include <algorithm>
#include <cstring>

#include "sim/creature.h"
#include "sim/held_tally.h"
#include "sim/random.h"
#include "sim/sim_state.h"


void ResetSubstances() {
    SubstanceTables& t = sim.substances;
    ParticlesChanged();
    // Zeroing the counts is enough, as the loops over these tables stop at the count; old entries
    // stay behind unread.
    for (int& count : t.particleCount) count = 0;
    t.pelletCount = 0;
    for (auto& recipe : t.foodRecipe)
        for (int& amount : recipe) amount = 0;
    t.currentRecipe = 0;
    t.showSubstances = false;
    t.stats = SubstanceStats();
    t.muddiness = 0;
}

void TakeSavedSubstances(const SavedSubstances& e) {
    SubstanceTables& t = sim.substances;
    for (int s = 0; s < kSubstanceCount; ++s) {
        t.particleCount[s] = e.particleCount[s];
        std::memcpy(t.particles[s], e.particles[s], sizeof(Particle) * e.particleCount[s]);
    }
    // The recipes are not replaced, so a saved pellet's recipe number refers to the mixes the tank
    // has now.
    t.pelletCount = e.pelletCount;
    std::memcpy(t.pellets, e.pellets, sizeof(FoodPellet) * e.pelletCount);
    ParticlesChanged();
}

void DrawDriftVelocity(BouncePoint& p) {
    // A draw of three zeros is repeated, since such a point would never move.
    do {
        p.vx = rnd(3) - 1;
        p.vy = rnd(3) - 1;
        p.vz = rnd(3) - 1;
    } while (p.vx == 0 && p.vy == 0 && p.vz == 0);
}

void ShowSubstances(bool shown) { sim.substances.showSubstances = shown; }

int Feed() { return PelletFeeder().Feed(); }

PelletFeeder::PelletFeeder() : PelletFeeder(sim.substances.currentRecipe) {}

PelletFeeder::PelletFeeder(int mix_) : mix(mix_) {
    const SubstanceTables& t = sim.substances;
    if (mix < 0 || mix >= kRecipes) return;
    for (int p = 0; p < t.pelletCount; ++p) {
        const FoodPellet& pellet = t.pellets[p];
        if (!pellet.active) continue;
        for (int k = 0; k < kSubstanceCount; ++k) pending[k] += t.foodRecipe[pellet.recipe][k];
    }
}

int PelletFeeder::Feed() {
    SubstanceTables& t = sim.substances;
    if (mix < 0 || mix >= kRecipes) return 0;
    const int* recipe = t.foodRecipe[mix];
    // Units inside active pellets count against the room too. With 9990 particles and 8 units
    // pending, a recipe amount of 2 still fits and 3 is refused. All substances are tested before
    // anything is written.
    for (int k = 0; k < kSubstanceCount; ++k)
        if (recipe[k] + t.particleCount[k] + pending[k] > kParticlesPerSubstance) return 0;

    while (place < t.pelletCount && t.pellets[place].active) ++place;
    // The search ended either on an inactive place, which is reused, or at the count, where the
    // table grows by one.
    if (place == t.pelletCount) {
        if (t.pelletCount >= kMaxPellets) return 0;
        ++t.pelletCount;
    }
    FoodPellet& pellet = t.pellets[place];
    pellet.active = 1;
    pellet.x = rnd(400);
    pellet.y = rnd(400);
    pellet.z = rnd(400);
    pellet.recipe = mix;
    DrawDriftVelocity(pellet);
    // Keeps pending equal to what the active pellets hold. place stays on the pellet just filled,
    // and the next call steps past it because it is active.
    for (int k = 0; k < kSubstanceCount; ++k) pending[k] += recipe[k];
    return 1;
}

// Keeps the order of the rest. The following particle lands on j, so a loop that removes must look
// at j again if it wants to examine that one.
void RemoveParticle(int substance, int j) {
    SubstanceTables& t = sim.substances;
    int& count = t.particleCount[substance];
    if (j < 0 || j >= count) return;
    ParticlesChanged();
    Particle* table = t.particles[substance];
    for (int k = j + 1; k < count; ++k) table[k - 1] = table[k];
    --count;
}

void CleanWater() {
    SubstanceTables& t = sim.substances;
    for (int s = 0; s < kSubstanceCount; ++s) {
        int j = 0;
        while (j < t.particleCount[s]) {
            // After a removal j stays, because the next particle has moved into its place.
            if (t.particles[s][j].holder == kFloating) RemoveParticle(s, j);
            else ++j;
            // The water is never cleaned of a substance's last particle
            // when only one is left in its table.
            if (t.particleCount[s] <= 1) break;
        }
    }
}

// With removed = 3, holder 5 becomes 4, while 2 and kFloating stay. A holder equal to removed is
// left as it is.
void ShiftParticleHolders(int removed) {
    SubstanceTables& t = sim.substances;
    ParticlesChanged();
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < t.particleCount[s]; ++j)
            if (t.particles[s][j].holder > removed) --t.particles[s][j].holder;
}

// Drift changes neither holders nor places, so the held counts stay valid and ParticlesChanged is
// not called.
int MoveParticlesAndPellets() {
    SubstanceTables& t = sim.substances;
    int floating = 0;
    for (int s = 0; s < kSubstanceCount; ++s) {
        Particle* table = t.particles[s];
        for (int j = 0, count = t.particleCount[s]; j < count; ++j)
            if (table[j].holder == kFloating) {
                table[j].Step();
                ++floating;
            }
    }
    MovePellets();
    return floating;
}

void MovePellets() {
    SubstanceTables& t = sim.substances;
    for (int p = 0; p < t.pelletCount; ++p)
        if (t.pellets[p].active) t.pellets[p].Step();
}

// Up to 500 floating particles give 0 and 3000 give 0.5; there is no upper limit at 1.
float MuddinessOf(int floating) {
    return std::max((float)(floating - 500) / 5000, 0.0f);
}

void UpdateSubstanceStats() {
    const SubstanceTables& t = sim.substances;
    int floating = 0;
    for (int k = 0; k < kSubstanceCount; ++k)
        for (int j = 0; j < t.particleCount[k]; ++j) floating += t.particles[k][j].holder == kFloating;
    UpdateSubstanceStats(floating);
}

// The sums are built in a local copy and stored at the end, so t.stats never holds a half-finished
// count. Carried particles are in totalSubstance through the table counts, and stomach contents
// are added separately.
void UpdateSubstanceStats(int floating) {
    SubstanceTables& t = sim.substances;
    SubstanceStats s;
    s.floating = floating;
    for (int k = 0; k < kSubstanceCount; ++k) s.totalSubstance += t.particleCount[k];
    for (int p = 0; p < t.pelletCount; ++p) {
        if (!t.pellets[p].active) continue;
        ++s.activePellets;
        for (int k = 0; k < kSubstanceCount; ++k) s.pelletSubstance += t.foodRecipe[t.pellets[p].recipe][k];
    }
    const CreatureTables& c = sim.creatures;
    for (int i = 0; i < c.creatureCount; ++i)
        for (int k = 0; k < kSubstanceCount; ++k) s.totalSubstance += c.creatures[i].stomach[k];
    s.totalSubstance += s.pelletSubstance;
    t.stats = s;
    t.muddiness = MuddinessOf(s.floating);
}
