// A save does not read its environment text back: it checks the tables the
// text is written from by the loader's rules. It must refuse exactly what
// the loader would refuse of that text, for the same reason, the first fault
// in the file's order first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "files/environment_file.h"
#include "platform/safe_file.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "tank_world.h"

namespace {
struct WrittenEnvironment : TankWorld {
    void SetUp() override {
        TankWorld::SetUp();
        Furnish();
        Stock();
    }
};

constexpr int kMixes = 13;

// What the loader says of the text WriteEnvironment writes now: null when
// it takes it.
std::string LoaderVerdict() {
    plat::SafeFile file;
    EXPECT_TRUE(file.Open("/nonexistent-folder/tank.env"));
    EXPECT_TRUE(WriteEnvironment(file));
    TextReader in;
    in.View(file.Text());
    const char* why = "";
    const auto stage = ParseEnvironment(in, sim.creatures.creatureCount, &why);
    if (!stage) return why;
    why = PelletMixRefusal(stage->pellets, stage->pelletCount, kMixes);
    return why ? why : "";
}

std::string TablesVerdict() {
    const char* why = WrittenEnvironmentRefusal(sim.creatures.creatureCount, kMixes);
    return why ? why : "";
}

TEST_F(WrittenEnvironment, RefusesWhatTheLoaderRefusesOfItsText) {
    SubstanceTables& t = sim.substances;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool refused;
    };
    const Case cases[] = {
        {"nothing spoiled", [] {}, false},
        {"the clock beyond its range", [] { sim.clock.savedClock = kClockLimit + 1; }, true},
        {"the clock at its limit", [] { sim.clock.savedClock = -kClockLimit; }, false},
        {"a negative count of particles", [&] { t.particleCount[5] = -1; }, true},
        {"a negative count of pellets", [&] { t.pelletCount = -3; }, true},
        {"a particle outside the tank", [&] { t.particles[0][1].y = 402; }, true},
        {"a particle a step outside, as drifting leaves it", [&] { t.particles[0][1].y = -1; }, false},
        {"a particle moving two steps", [&] { t.particles[4][0].vz = -2; }, true},
        {"a particle standing still", [&] { t.particles[9][0].vx = 0; }, true},
        {"a particle held by a creature the tank lacks", [&] { t.particles[4][0].holder = 3; }, true},
        {"a particle held by the last creature", [&] { t.particles[4][0].holder = 2; }, false},
        {"a particle drawn as another substance", [&] { t.particles[9][0].sprite = 565; }, true},
        {"a pellet of mix 100", [&] { t.pellets[1].recipe = 100; }, true},
        {"a pellet neither eaten nor floating", [&] { t.pellets[0].active = 2; }, true},
        {"a floating pellet of a mix the world lacks", [&] { t.pellets[0].recipe = kMixes; }, true},
        {"an eaten pellet of a mix the world lacks", [&] { t.pellets[1].recipe = kMixes; }, false},
        // Two faults: the one earlier in the file is named.
        {"a bad pellet after a bad particle",
         [&] { t.pellets[0].active = 2, t.particles[9][0].vx = 0; }, true},
        {"a standing particle that is also held by no creature",
         [&] { t.particles[4][0].vx = 0, t.particles[4][0].holder = 7; }, true},
        {"a mix the world lacks and a bad state later",
         [&] { t.pellets[0].recipe = kMixes, t.pellets[1].active = 5; }, true},
    };
    const auto stocked = std::make_unique<SubstanceTables>(t);
    const TankClockState clock = sim.clock;
    for (const Case& c : cases) {
        t = *stocked;
        sim.clock = clock;
        c.spoil();
        const std::string loader = LoaderVerdict(), tables = TablesVerdict();
        EXPECT_EQ(!loader.empty(), c.refused) << c.what << ": " << loader;
        EXPECT_EQ(tables, loader) << c.what;
    }
}
}  // namespace
