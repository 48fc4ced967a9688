#include "files/environment_file.h"

#include <climits>
#include <cstdio>
#include <new>

#include "files/files_state.h"
#include "files/load_refusal.h"
#include "files/tank_file.h"
#include "files/text_writer.h"
#include "files/value_bounds.h"
#include "files/world_save.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"

namespace {
// A drifting point steps one unit a frame and turns back once it is past a
// wall, so it is never more than one step outside the tank.
constexpr int kLowestPlace = -1, kHighestPlace = 401;

// The two lines a particle and a pellet share: place, then velocity.
void WritePoint(TextWriter& out, const BouncePoint& p) {
    const int place[3] = {p.x, p.y, p.z}, velocity[3] = {p.vx, p.vy, p.vz};
    out.Ints(place, 3);
    out.Ints(velocity, 3);
}

// ---- The rules of a sound environment, each null when it holds, else why not ----
// The loader applies them to what it reads, the save to the tables it is
// about to write, in the same order.

constexpr const char* kParticleCountRefusal = "a count of particles is not 0 to 10000";
constexpr const char* kPelletCountRefusal = "the count of pellets is not 0 to 5000";

const char* ClockFault(int64_t savedClock) {
    return AllWithin({{savedClock, -kClockLimit, kClockLimit}}) ? nullptr : "the tank clock is too far from the present";
}

const char* CountFault(int count, int most, const char* tooMany) {
    return AllWithin({{count, 0, most}}) ? nullptr : tooMany;
}

// Every velocity is drawn with at least one axis moving and only ever turns
// back, so a point that stands still was never made by the program.
const char* PointFault(const BouncePoint& p) {
    if (!AllWithin({{p.x, kLowestPlace, kHighestPlace}, {p.y, kLowestPlace, kHighestPlace},
                    {p.z, kLowestPlace, kHighestPlace}}))
        return "a particle or pellet lies outside the tank";
    if (!AllWithin({{p.vx, -1, 1}, {p.vy, -1, 1}, {p.vz, -1, 1}}))
        return "a particle or pellet moves more than one step a frame";
    if (p.vx == 0 && p.vy == 0 && p.vz == 0) return "a particle or pellet stands still";
    return nullptr;
}

// The substance of a particle is its table; its sprite is that substance's icon.
const char* HolderAndSpriteFault(const Particle& p, int substance, int creatureCount) {
    if (!AllWithin({{p.holder, kFloating, creatureCount - 1}})) return "a particle is held by a creature the tank lacks";
    if (p.sprite != sprite::SubstanceIcon(substance)) return "a particle is drawn as another substance";
    return nullptr;
}

const char* MixAndStateFault(const FoodPellet& p) {
    if (!AllWithin({{p.recipe, 0, kRecipes - 1}})) return "a pellet's mix is not 0 to 99";
    return AllWithin({{p.active, 0, 1}}) ? nullptr : "a pellet is neither eaten (0) nor floating (1)";
}

// ---- Reading ----

// Null when the place and velocity were read and are sound, else why not.
const char* ReadPoint(TextReader& in, BouncePoint& p) {
    int v[6];
    if (!in.Ints(v, 3) || !in.Ints(v + 3, 3)) return kEndsEarly;
    p.x = v[0], p.y = v[1], p.z = v[2];
    p.vx = v[3], p.vy = v[4], p.vz = v[5];
    return PointFault(p);
}

const char* ReadParticle(TextReader& in, int substance, int creatureCount, Particle& p) {
    int pair[2];
    if (const char* why = ReadPoint(in, p)) return why;
    if (!in.Ints(pair, 2)) return kEndsEarly;
    p.holder = pair[0];
    p.sprite = pair[1];
    return HolderAndSpriteFault(p, substance, creatureCount);
}

const char* ReadPellet(TextReader& in, FoodPellet& p) {
    int pair[2];
    if (const char* why = ReadPoint(in, p)) return why;
    if (!in.Ints(pair, 2)) return kEndsEarly;
    p.recipe = pair[0];
    p.active = pair[1];
    return MixAndStateFault(p);
}

// Null when a count was read and fits its table, else why not.
const char* ReadCount(TextReader& in, int* count, int most, const char* tooMany) {
    if (!in.Int(count)) return kEndsEarly;
    return CountFault(*count, most, tooMany);
}

const char* ReadEnvironment(TextReader& in, EnvironmentStage& e, int creatureCount) {
    if (!in.Int64(&e.savedClock) || !in.Comma() || !in.Int64(&e.worldStart)) return kEndsEarly;
    if (const char* why = ClockFault(e.savedClock)) return why;
    for (int s = 0; s < kSubstanceCount; ++s) {
        if (const char* why = ReadCount(in, &e.particleCount[s], kParticlesPerSubstance, kParticleCountRefusal))
            return why;
        for (int j = 0; j < e.particleCount[s]; ++j)
            if (const char* why = ReadParticle(in, s, creatureCount, e.particles[s][j])) return why;
    }
    if (const char* why = ReadCount(in, &e.pelletCount, kMaxPellets, kPelletCountRefusal)) return why;
    for (int j = 0; j < e.pelletCount; ++j)
        if (const char* why = ReadPellet(in, e.pellets[j])) return why;
    return in.AtEnd() ? nullptr : kLeftOver;
}
}  // namespace

std::unique_ptr<EnvironmentStage> ParseEnvironment(TextReader& in, int creatureCount, const char** refusal) {
    auto refuse = [&](const char* why) {
        if (refusal) *refusal = why;
        return nullptr;
    };
    int tag = 0;
    if (!in.Int(&tag) || tag != kEnvironmentTag) return refuse("it does not start with the tag -1000");
    // Default-initialised: the places past each count are never read, and
    // clearing megabytes for every file would cost more than reading it.
    std::unique_ptr<EnvironmentStage> stage(new (std::nothrow) EnvironmentStage);
    if (!stage) return refuse(kNoMemory);
    if (const char* why = ReadEnvironment(in, *stage, creatureCount)) return refuse(why);
    return stage;
}

const char* PelletMixRefusal(const FoodPellet* pellets, int pelletCount, int mixCount) {
    for (int i = 0; i < pelletCount; ++i)
        if (pellets[i].active && pellets[i].recipe >= mixCount) return "a food pellet is of a mix the world lacks";
    return nullptr;
}

// The same rules as ReadEnvironment in the same order, on the values that
// WriteEnvironment writes: the clock, each count, each particle, each pellet.
const char* WrittenEnvironmentRefusal(int creatureCount, int mixCount) {
    const SubstanceTables& t = sim.substances;
    if (const char* why = ClockFault(sim.clock.savedClock)) return why;
    for (int s = 0; s < kSubstanceCount; ++s) {
        if (const char* why = CountFault(t.particleCount[s], kParticlesPerSubstance, kParticleCountRefusal)) return why;
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const Particle& p = t.particles[s][j];
            if (const char* why = PointFault(p)) return why;
            if (const char* why = HolderAndSpriteFault(p, s, creatureCount)) return why;
        }
    }
    if (const char* why = CountFault(t.pelletCount, kMaxPellets, kPelletCountRefusal)) return why;
    for (int j = 0; j < t.pelletCount; ++j) {
        if (const char* why = PointFault(t.pellets[j])) return why;
        if (const char* why = MixAndStateFault(t.pellets[j])) return why;
    }
    return PelletMixRefusal(t.pellets, t.pelletCount, mixCount);
}

void CommitEnvironment(const EnvironmentStage& e) {
    SetSavedClock(e.savedClock);
    SetWorldStart(e.worldStart);
    TakeSavedSubstances(e);
}

bool WriteEnvironment(plat::SafeFile& file) {
    const SubstanceTables& t = sim.substances;
    {
        // A particle or pellet takes at most 33 bytes.
        int points = t.pelletCount;
        for (int count : t.particleCount) points += count;
        TextWriter out(file, 64 + 36 * (size_t)points);
        out.Ints(&kEnvironmentTag, 1);
        out.Int(sim.clock.savedClock);
        out.Separator();
        out.Int(sim.clock.worldStart);
        out.Char('\n');
        for (int s = 0; s < kSubstanceCount; ++s) {
            out.Ints(&t.particleCount[s], 1);
            for (int j = 0; j < t.particleCount[s]; ++j) {
                const Particle& p = t.particles[s][j];
                WritePoint(out, p);
                const int pair[2] = {p.holder, p.sprite};
                out.Ints(pair, 2);
            }
        }
        out.Ints(&t.pelletCount, 1);
        for (int j = 0; j < t.pelletCount; ++j) {
            const FoodPellet& p = t.pellets[j];
            WritePoint(out, p);
            const int pair[2] = {p.recipe, p.active};
            out.Ints(pair, 2);
        }
    }
    return file.Good();
}

// Both files are written in full before either replaces its old file, so a
// failure on the way leaves the old pair as it was.
int SaveEnvironment(const char* path) {
    if (!FitsPath(path)) return 0;
    StorePath(filesState.environmentPath, path);
    StampSavedClock();
    plat::SafeFile environment, tank;
    std::string why;
    const bool written = environment.Open(filesState.environmentPath) && tank.Open(filesState.tankPath) &&
                         WriteEnvironment(environment) && WriteTank(tank) &&
                         plat::SafeFile::FlushAll({&environment, &tank}, &why);
    if (!written || !environment.Commit() || !tank.Commit()) {
        NoteSaveFailure(!why.empty() ? why : !environment.Why().empty() ? environment.Why() : tank.Why());
        return 0;
    }
    return 1;
}

int LoadEnvironment(const char* path) {
    if (!FitsPath(path)) return 0;
    TextReader environmentIn, tankIn;
    if (!environmentIn.Open(path)) return RefuseLoad("environment file", path, environmentIn.Problem().c_str());
    if (!tankIn.Open(filesState.tankPath))
        return RefuseLoad("tank file", filesState.tankPath, tankIn.Problem().c_str());
    const char* why = "";
    const std::unique_ptr<EnvironmentStage> environment =
        ParseEnvironment(environmentIn, sim.creatures.creatureCount, &why);
    if (!environment) return RefuseLoad("environment file", path, why);
    const std::unique_ptr<TankStage> tank = ParseTank(tankIn, &why);
    if (!tank) return RefuseLoad("tank file", filesState.tankPath, why);
    StorePath(filesState.environmentPath, path);
    CommitEnvironment(*environment);
    TakeSavedScenery(*tank);
    return 1;
}
