// The ten substances of a tank: the particles that float in the water or are
// carried by creatures, the food pellets that drift until eaten, and the food
// mixes that pellets are made of.
#pragma once

constexpr int kParticlesPerSubstance = 10000;
constexpr int kMaxPellets = 5000;
constexpr int kRecipes = 100;
constexpr int kSubstanceCount = 10;
constexpr int kFloating = -1;            // holder of a particle in the water

// A point that drifts one step per frame and bounces off the tank's walls.
struct BouncePoint {
    int x, y, z;
    int vx, vy, vz;
    void Step() {
        x += vx;
        y += vy;
        z += vz;
        if (x < 0 || x > 400) vx = -vx;
        if (y < 0 || y > 400) vy = -vy;
        if (z < 0 || z > 400) vz = -vz;
    }
};

struct Particle : BouncePoint {
    int sprite;
    int holder;   // kFloating, or the place of the creature carrying it
};

struct FoodPellet : BouncePoint {
    int recipe;
    int active;   // 0: eaten, the place may be reused
};

// What the tank update derives from the tables once per frame.
struct SubstanceStats {
    int floating = 0;         // particles in the water
    int pelletSubstance = 0;  // units inside active pellets
    int totalSubstance = 0;   // particles + stomachs + pellets
    int activePellets = 0;
};

struct SubstanceTables {
    Particle particles[kSubstanceCount][kParticlesPerSubstance];
    int particleCount[kSubstanceCount] = {};
    FoodPellet pellets[kMaxPellets];
    int pelletCount = 0;
    int foodRecipe[kRecipes][kSubstanceCount] = {};
    int mixCount = 0;           // mixes in use, the first rows of foodRecipe
    int mixIcon[kRecipes];      // each mix's icon pattern (the pellet sprite), -1: none yet
    int currentRecipe = 0;
    bool showSubstances = false;   // the tank view shows the particles floating
    SubstanceStats stats;
    float muddiness = 0;

    SubstanceTables() {
        for (int& icon : mixIcon) icon = -1;
    }
};

// What an environment file holds of the substances: the particles and the
// pellets.
struct SavedSubstances {
    int particleCount[kSubstanceCount] = {};
    Particle particles[kSubstanceCount][kParticlesPerSubstance];
    int pelletCount = 0;
    FoodPellet pellets[kMaxPellets];
};
// The saved particles and pellets replace the tank's whole, so no particle
// stays with a creature that the file does not name as its holder.
void TakeSavedSubstances(const SavedSubstances& saved);

// Empties every table in place (they are too large for a temporary copy).
void ResetSubstances();
// A velocity of -1, 0 or 1 per axis, never all three 0.
void DrawDriftVelocity(BouncePoint& p);
// One pellet of currentRecipe into the water; 0 when a substance would pass
// what its particle table can ever hold, and then nothing has changed.
int Feed();

// Pellets of one mix (currentRecipe unless another is given) one after
// another, each call doing what a call of Feed() would: the substance already
// in the pellets and the first free place are found once, not again for every
// pellet (feeding thousands at once would take a pass over the pellet table
// each). The tables must change through nothing else while a feeder is in
// use. Feeding a given mix leaves the mix chosen as it was.
struct PelletFeeder {
    PelletFeeder();
    explicit PelletFeeder(int mix);
    int Feed();
    int mix;                             // the mix fed
    int pending[kSubstanceCount] = {};   // units inside the active pellets
    int place = 0;                       // no free place lies before this one
};
void RemoveParticle(int substance, int j);
void CleanWater();
// Whether the tank view shows the particles floating (the S key, a switch).
void ShowSubstances(bool shown);
// After the creature at place `removed` left the table, held particles follow
// their creatures: every holder index above it moves down by one.
void ShiftParticleHolders(int removed);
// One frame of drift for every floating particle and every active pellet;
// returns the number of floating particles.
int MoveParticlesAndPellets();
void MovePellets();
// Renews stats and muddiness; the second form takes the number of floating
// particles as the move just counted it, sparing a pass over the tables.
void UpdateSubstanceStats();
void UpdateSubstanceStats(int floating);
float MuddinessOf(int floating);
