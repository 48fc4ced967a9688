// The motion pass runs several creatures' turns at once. Whatever it does, a
// frame must end with every bit as when the turns ran one after another in
// place order: each creature pulled by the mates below it where their turns
// left them, and by those above it where they were.
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "sim/creature_motion.h"
#include "sim/full_turn.h"
#include "sim/random.h"
#include "support/sim_world.h"

namespace {
// The pass one turn at a time, from the steps every turn is made of.
void MotionOneByOne(SwimBounds bounds) {
    CreatureTables& t = sim.creatures;
    const int n = t.creatureCount, k = n / 10;
    for (int i = 0; i < n; ++i) {
        Creature& c = t.creatures[i];
        if (c.state != kCreatureActive) continue;
        for (int a = 0; a < 3; ++a) c.prevPos[a] = c.pos[a];
        const double p0x = std::floor(c.pos[0]), p0y = std::floor(c.pos[1]);
        c.swimClock = (float)(c.age % 1000);
        const int g = GrownSize(c);
        c.size = (int)std::floor(g + g * 0.1 * std::sin(c.swimClock * 500.0 + c.patternSlot));
        for (int s = i + 1; s <= 2 * (i + k) + 1; ++s) {
            if (s % n == i) continue;
            const float* p = t.creatures[s % n].pos;
            SteerToward(c, std::floor(p[0]), std::floor(p[1]), std::floor(p[2]), n, s <= i + k ? 1.0 : -0.1);
        }
        SwimStep(c, c.swimClock, bounds.width, bounds.height);
        c.heading = (int)std::floor(std::atan2(c.pos[1] - p0y, c.pos[0] - p0x) / kFullTurn * 256 + 128) & 255;
    }
}

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

void ExpectSameMotion(const Creature& want, const Creature& got, int place) {
    for (int a = 0; a < 3; ++a) {
        ASSERT_EQ(Bits(want.pos[a]), Bits(got.pos[a])) << "place " << place << " axis " << a;
        ASSERT_EQ(Bits(want.prevPos[a]), Bits(got.prevPos[a])) << place;
        ASSERT_EQ(Bits(want.swimSign[a]), Bits(got.swimSign[a])) << place;
        ASSERT_EQ(Bits(want.impulse[a]), Bits(got.impulse[a])) << place;
    }
    ASSERT_EQ(want.size, got.size) << place;
    ASSERT_EQ(want.heading, got.heading) << place;
    ASSERT_EQ(Bits(want.swimClock), Bits(got.swimClock)) << place;
}

// Runs the pass with `turnsAtOnce` turns side by side and one turn at a time
// from the same tanks, frame after frame, and compares every creature.
void MatchOneByOne(int turnsAtOnce) {
    struct Case {
        int creatures;
        int frozenEvery;   // every so many places is frozen; 0: none
        int spread;        // creatures start within this many pixels of (200, 200, 200)
    };
    // Tanks below and above ten (no pulls, then k of them), plans that wrap
    // past the last place once or twice, frozen mates, and a crowd close
    // enough that distances fall under the least of 10.
    const Case cases[] = {{1, 0, 150}, {2, 0, 150}, {3, 2, 150}, {9, 0, 150},  {10, 0, 150},
                          {11, 4, 150}, {21, 0, 150}, {33, 3, 150}, {40, 0, 150}, {40, 5, 150},
                          {50, 0, 150}, {50, 7, 150}, {50, 0, 6},   {17, 2, 6}};
    auto oneByOne = std::make_unique<CreatureTables>(), together = std::make_unique<CreatureTables>();
    for (const Case& k : cases) {
        sim.creatures.creatureCount = k.creatures;
        ResetCreatures(false, kWindowSwimBounds);
        for (int i = 0; i < k.creatures; ++i) {
            Creature& c = sim.creatures.creatures[i];
            for (int a = 0; a < 3; ++a) c.pos[a] = 200 - k.spread + rnd(2 * k.spread + 1) + rnd(1000) / 1000.0f;
            c.age = rnd(20000);
            c.impulseFrames = rnd(3);
            for (float& v : c.impulse) v = rnd(9) - 4;
            c.state = k.frozenEvery && i % k.frozenEvery == 1 ? kCreatureFrozen : kCreatureActive;
        }
        *oneByOne = *together = sim.creatures;
        for (int frame = 0; frame < 40; ++frame) {
            sim.creatures = *oneByOne;
            MotionOneByOne(kWindowSwimBounds);
            *oneByOne = sim.creatures;
            sim.creatures = *together;
            MotionPass(kWindowSwimBounds, turnsAtOnce);
            *together = sim.creatures;
            SCOPED_TRACE(::testing::Message() << turnsAtOnce << " turns at once, " << k.creatures
                                              << " creatures, frozen every " << k.frozenEvery << ", spread "
                                              << k.spread << ", frame " << frame);
            for (int i = 0; i < k.creatures; ++i) ExpectSameMotion(oneByOne->creatures[i], together->creatures[i], i);
        }
    }
}

struct MotionOrder : SimWorld {};

TEST_F(MotionOrder, ThePassMovesEveryCreatureAsTurnsOneByOneWould) {
    // Few turns at once never wait for a mate in a tank of up to 50; the
    // most do.
    for (int turns = 1; turns <= kMaxTurnsAtOnce; ++turns) MatchOneByOne(turns);
}
}  // namespace
