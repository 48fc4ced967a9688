#include "files/environment_file.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "files/files_state.h"
#include "files/tank_file.h"
#include "files/value_bounds.h"
#include "sim/held_tally.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"

namespace {
// A drifting point steps one unit a frame and turns back once it is past a
// wall, so it is never more than one step outside the tank.
constexpr int kLowestPlace = -1, kHighestPlace = 401;

// The two lines a particle and a pellet share: place, then velocity.
void WritePoint(plat::SafeFile& out, const BouncePoint& p) {
    out.Print("%d, %d, %d\n%d, %d, %d\n", p.x, p.y, p.z, p.vx, p.vy, p.vz);
}

bool ReadPoint(TextReader& in, BouncePoint& p) {
    int v[6];
    if (!in.Ints(v, 3) || !in.Ints(v + 3, 3)) return false;
    p.x = v[0], p.y = v[1], p.z = v[2];
    p.vx = v[3], p.vy = v[4], p.vz = v[5];
    return AllWithin({{p.x, kLowestPlace, kHighestPlace}, {p.y, kLowestPlace, kHighestPlace},
                      {p.z, kLowestPlace, kHighestPlace}, {p.vx, -1, 1}, {p.vy, -1, 1}, {p.vz, -1, 1}});
}

// The substance of a particle is its table; its sprite is that substance's icon.
bool ReadParticle(TextReader& in, int substance, int creatureCount, Particle& p) {
    int pair[2];
    if (!ReadPoint(in, p) || !in.Ints(pair, 2)) return false;
    p.holder = pair[0];
    p.sprite = pair[1];
    return AllWithin({{p.holder, kFloating, creatureCount - 1},
                      {p.sprite, kSubstanceIcon + substance, kSubstanceIcon + substance}});
}

bool ReadPellet(TextReader& in, FoodPellet& p) {
    int pair[2];
    if (!ReadPoint(in, p) || !in.Ints(pair, 2)) return false;
    p.recipe = pair[0];
    p.active = pair[1];
    return AllWithin({{p.recipe, 0, kRecipes - 1}, {p.active, 0, 1}});
}

}  // namespace

std::unique_ptr<EnvironmentStage> ParseEnvironment(TextReader& in, int creatureCount) {
    int tag = 0;
    if (!in.Int(&tag) || tag != kEnvironmentTag) return nullptr;
    // Default-initialised: the places past each count are never read, and
    // clearing megabytes for every file would cost more than reading it.
    std::unique_ptr<EnvironmentStage> stage(new EnvironmentStage);
    EnvironmentStage& e = *stage;
    int64_t savedClock = 0;
    if (!in.Int64(&savedClock) || !in.Comma() || !in.Int64(&e.worldStart) ||
        !AllWithin({{savedClock, INT_MIN, INT_MAX}}))
        return nullptr;
    e.savedClock = (int)savedClock;
    for (int s = 0; s < kSubstanceCount; ++s) {
        if (!ReadBounded(in, &e.particleCount[s], 0, kParticlesPerSubstance)) return nullptr;
        for (int j = 0; j < e.particleCount[s]; ++j)
            if (!ReadParticle(in, s, creatureCount, e.particles[s][j])) return nullptr;
    }
    if (!ReadBounded(in, &e.pelletCount, 0, kMaxPellets)) return nullptr;
    for (int j = 0; j < e.pelletCount; ++j)
        if (!ReadPellet(in, e.pellets[j])) return nullptr;
    return stage;
}

// The staged tables replace the old ones whole, so no particle stays with a
// creature that the file does not name as its holder.
void CommitEnvironment(const EnvironmentStage& e) {
    SubstanceTables& t = sim.substances;
    sim.clock.savedClock = e.savedClock;
    sim.clock.worldStart = e.worldStart;
    for (int s = 0; s < kSubstanceCount; ++s) {
        t.particleCount[s] = e.particleCount[s];
        std::memcpy(t.particles[s], e.particles[s], sizeof(Particle) * e.particleCount[s]);
    }
    t.pelletCount = e.pelletCount;
    std::memcpy(t.pellets, e.pellets, sizeof(FoodPellet) * e.pelletCount);
    ParticlesChanged();
}

bool WriteEnvironment(plat::SafeFile& out) {
    const SubstanceTables& t = sim.substances;
    out.Print("%d\n", kEnvironmentTag);
    out.Print("%lld, %lld\n", (long long)sim.clock.savedClock, (long long)sim.clock.worldStart);
    for (int s = 0; s < kSubstanceCount; ++s) {
        out.Print("%d\n", t.particleCount[s]);
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const Particle& p = t.particles[s][j];
            WritePoint(out, p);
            out.Print("%d, %d\n", p.holder, p.sprite);
        }
    }
    out.Print("%d\n", t.pelletCount);
    for (int j = 0; j < t.pelletCount; ++j) {
        const FoodPellet& p = t.pellets[j];
        WritePoint(out, p);
        out.Print("%d, %d\n", p.recipe, p.active);
    }
    return out.Good();
}

// Both files are written in full before either replaces its old file, so a
// failure on the way leaves the old pair as it was.
int SaveEnvironment(const char* path) {
    if (!FitsPath(path)) return 0;
    StorePath(filesState.environmentPath, path);
    sim.clock.savedClock = TankClockNow();
    plat::SafeFile environment, tank;
    if (!environment.Open(filesState.environmentPath) || !tank.Open(filesState.tankPath)) return 0;
    WriteEnvironment(environment);
    WriteTank(tank);
    if (!environment.Commit()) return 0;
    return tank.Commit() ? 1 : 0;
}

int LoadEnvironment(const char* path) {
    if (!FitsPath(path)) return 0;
    TextReader environmentIn, tankIn;
    if (!environmentIn.Open(path) || !tankIn.Open(filesState.tankPath)) return 0;
    const std::unique_ptr<EnvironmentStage> environment = ParseEnvironment(environmentIn, sim.creatures.creatureCount);
    if (!environment) return 0;
    const std::unique_ptr<TankStage> tank = ParseTank(tankIn);
    if (!tank) return 0;
    StorePath(filesState.environmentPath, path);
    CommitEnvironment(*environment);
    CommitTank(*tank);
    return 1;
}
