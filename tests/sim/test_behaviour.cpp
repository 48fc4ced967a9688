// What creatures do each frame: metabolism and death, swimming and the walls,
// touching, hunting, pellets, excretion and the interaction pass.
#include <algorithm>
#include <cmath>

#include "sim/creature_interaction.h"
#include "sim/creature_metabolism.h"
#include "sim/creature_motion.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "support/sim_world.h"

namespace {
// Checks the numbers that the per-frame passes leave in the global sim: vitality, positions,
// holders and counts. Typically a test fills sim through Spread, sets the fields that matter, runs
// a pass or helper, and reads the result from the same arrays. A death or a meal moves later
// creatures down one place, so an index or reference taken before may mean another creature
// afterwards. Hunting, feeding and excretion depend on random draws, so those tests repeat the
// call many times or try several seeds.
struct Behaviour : SimWorld {
    // Creatures far apart on a line, so that only those a test moves touch.
    void Spread(int n) {
        Populate(n);
        for (int i = 0; i < n; ++i) {
            Creature& c = sim.creatures.creatures[i];
            // Six to a row, 60 apart: creature 6 starts the second row at (40, 100). With size 256
            // and radius 10 two neighbours reach (10 + 10) / 2 = 10, far less than 60.
            c.pos[0] = 40 + 60 * (i % 6);
            c.pos[1] = 40 + 60 * (i / 6);
            c.pos[2] = 200;
            c.size = 256;
            c.radius = 10;
        }
    }
    FoodPellet& PelletAt(int x, int y, int z, int recipe) {
        FoodPellet& p = sim.substances.pellets[sim.substances.pelletCount++];
        p = {};
        p.x = x;
        p.y = y;
        p.z = z;
        p.vx = 1;
        p.recipe = recipe;
        p.active = 1;
        return p;
    }
};

TEST_F(Behaviour, ALoneHungryCreatureDiesAfterFortyThousandFrames) {
    Spread(1);
    const int now = sim.creatures.creatures[0].birthTime;
    // The pass returns how many creatures are left. An empty stomach is 50 away from 50, which
    // costs 50 / 500 * 0.05 = 0.005 a frame, so 200 becomes 199.995.
    ASSERT_EQ(MetabolismPass(now), 1);
    EXPECT_NEAR(sim.creatures.creatures[0].vitality, 199.995f, 1e-4);
    int frames = 1;
    while (sim.creatures.creatureCount > 0 && frames < 50000) {
        MetabolismPass(now);
        ++frames;
    }
    // Single-precision vitality gathers rounding over the frames; the count
    // lands within a few frames of 200 / 0.005.
    EXPECT_NEAR(frames, 40000, 10);
    EXPECT_EQ(sim.creatures.freeSlotTop, kMaxCreatures);
}

TEST_F(Behaviour, MuddyWaterAndAFullStomachCostVitality) {
    Spread(2);
    sim.creatures.creatures[1].stomach[4] = 300;   // counted twice: 600, 550 away from 50
    sim.substances.muddiness = 0.5f;
    const float v0 = sim.creatures.creatures[0].vitality;
    MetabolismPass(sim.creatures.creatures[0].birthTime);
    // Creature 0 loses (0.1 + 0.5) * 0.05 = 0.03 and creature 1 (1.1 + 0.5) * 0.05 = 0.08. Both
    // are measured from v0, so they must start with equal vitality.
    EXPECT_NEAR(v0 - sim.creatures.creatures[0].vitality, (50 / 500.0 + 0.5) * 0.05, 1e-4);
    EXPECT_NEAR(v0 - sim.creatures.creatures[1].vitality, (550 / 500.0 + 0.5) * 0.05, 1e-4);
}

TEST_F(Behaviour, DeathFreesHeldParticlesWhereTheCreatureWasAndShiftsTheRest) {
    Spread(3);
    sim.creatures.creatures[1].vitality = 0.001f;
    sim.creatures.creatures[1].pos[0] = 123.7f;
    sim.creatures.creatures[1].pos[1] = 45.2f;
    sim.creatures.creatures[1].pos[2] = 300.9f;
    // The last argument is the holder: creature 1 has the first particle of substance 5, creature
    // 2 the second, and creature 0 the one of substance 7.
    AddParticle(5, 0, 0, 0, 1);
    AddParticle(5, 0, 0, 0, 2);
    AddParticle(7, 0, 0, 0, 0);
    EXPECT_EQ(MetabolismPass(sim.creatures.creatures[0].birthTime), 2);
    ASSERT_EQ(sim.creatures.creatureCount, 2);
    const Particle& freed = sim.substances.particles[5][0];
    EXPECT_EQ(freed.holder, kFloating);
    EXPECT_EQ(freed.x, 123);
    EXPECT_EQ(freed.y, 45);
    EXPECT_EQ(freed.z, 300);
    // Its holder was 2; with creature 1 gone that creature stands at place 1, and the particle
    // must follow it.
    EXPECT_EQ(sim.substances.particles[5][1].holder, 1);
    EXPECT_EQ(sim.substances.particles[7][0].holder, 0);
}

TEST_F(Behaviour, AFrozenCreatureKeepsItsAgeUntilReleased) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    const int born = c.birthTime;
    MetabolismPass(born + 5);
    EXPECT_EQ(c.age, 5);
    c.state = kCreatureFrozen;
    const float vitality = c.vitality;
    MetabolismPass(born + 500);
    EXPECT_EQ(c.age, 5);
    EXPECT_EQ(c.vitality, vitality);
    c.state = kCreatureActive;
    MetabolismPass(born + 600);
    // Age is the clock less birthTime, not a count of active frames, so the frozen stretch is
    // included after the release: 600, not 105.
    EXPECT_EQ(c.age, 600);
}

TEST_F(Behaviour, TheSineTableWrapsNegativeArguments) {
    EXPECT_DOUBLE_EQ(TableSine(-1), TableSine(255));
    // A turn has 256 steps and a fraction is rounded down, not toward zero: -0.5 falls in step -1,
    // which is 255, and 64.9 in step 64, the quarter turn where the sine is 1.
    EXPECT_DOUBLE_EQ(TableSine(-0.5), TableSine(255));
    EXPECT_DOUBLE_EQ(TableSine(-256), TableSine(0));
    EXPECT_DOUBLE_EQ(TableSine(256 * 7 + 64.9), 1.0);
    EXPECT_DOUBLE_EQ(TableSine(192), -1.0);
    EXPECT_NEAR(TableSine(32), std::sqrt(0.5), 1e-12);
}

TEST_F(Behaviour, SteeringPullsAlongTheLineToTheTargetScaledByGrowth) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.swimGene[kSteeringSpeedGene] = 2;
    c.maxSize = 256;
    c.growthRate = 100;
    // From (100, 100, 100), with 5 creatures in the tank: each axis moves by
    // f * (d_axis / d * 2 * w * 10 / 5); d is at least 10.
    struct Case { int age; double tx, ty, w; float x, y; };
    // First case: 30 / 50 * 2 * 10 / 5 = 2.4 on x and 40 / 50 * 4 = 3.2 on y. At d = 5 the divisor
    // is 10, giving 1.2 and 1.6. The newborn gets 2.4 * 10 / 256 = 0.09375.
    const Case cases[] = {
        {7200, 130, 140, 1, 102.4f, 103.2f},             // grown (f = 1), d = 50
        {7200, 103, 104, 1, 101.2f, 101.6f},             // d = 5 counts as 10
        {7200, 130, 140, -0.1, 99.76f, 99.68f},          // pushed away at a tenth
        {0, 130, 140, 1, 100.09375f, 100.125f},          // newborn: f = 10 / 256
    };
    for (const Case& k : cases) {
        c.age = k.age;
        c.pos[0] = c.pos[1] = c.pos[2] = 100;
        SteerToward(c, k.tx, k.ty, 100, 5, k.w);
        EXPECT_FLOAT_EQ(c.pos[0], k.x) << k.tx << "," << k.ty << " w " << k.w << " age " << k.age;
        EXPECT_FLOAT_EQ(c.pos[1], k.y);
        EXPECT_FLOAT_EQ(c.pos[2], 100);
    }
}

TEST_F(Behaviour, OneSwimStepFollowsTheTwoHarmonicsOfTheGenes) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.age = 7200;   // grown to 256: f = 1
    c.growthRate = 100;
    c.maxSize = 256;
    // Amplitudes sit in pairs per axis: entries 1 and 2 are the first and second harmonic of x, 3
    // and 4 of y, 5 and 6 of z.
    const float genes[kSwimGenes] = {0, 5, -3, 4, 2.5f, -6, 1.5f, 0.25f, 0.5f, 0.75f, 0.375f, 0.625f,
                                     0.4375f, 1, 2, 0.5f, 3, 1.5f, 2.5f};
    std::copy(genes, genes + kSwimGenes, c.swimGene);
    c.swimSign[0] = 1;
    c.swimSign[1] = -1;
    c.swimSign[2] = 1;
    c.impulseFrames = 0;
    c.pos[0] = c.prevPos[0] = 200;
    c.pos[1] = c.prevPos[1] = 150;
    c.pos[2] = c.prevPos[2] = 180;
    // Clock 250: t = a quarter of 6.28318. The first harmonic's table steps
    // are 41, 22, 62 (u = 1.7268, 1.5247, 0.9892) and move it by 4, -2, -6;
    // the second's are 82, 122, 101 and move it by -3, 0, 1.
    SwimStep(c, 250, 400, 400);
    // The harmonics are rounded to whole moves before they are added. On x, 5 * sin(step 41) =
    // 4.22 gives 4 and -3 * sin(step 82) = -2.71 gives -3, so the creature moves 1; rounding the
    // sum, 1.51, would give 2.
    EXPECT_EQ(c.pos[0], 201);
    EXPECT_EQ(c.pos[1], 148);
    EXPECT_EQ(c.pos[2], 175);
}

TEST_F(Behaviour, WallsHoldACreatureAt32And368AndTurnItBack) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    for (float& g : c.swimGene) g = 0;   // no swimming of its own
    struct Case { float x, y, z; float wantX, wantY, wantZ; float signX, signY, signZ; };
    // A sign is reversed on passing a wall, not pointed inward: from -1 it becomes 1 at 390 as
    // well as at 10. The upper limit is the tank's 400 less 32.
    const Case cases[] = {
        {10, 200, 200, 32, 200, 200, 1, -1, -1},
        {390, 5, 200, 368, 32, 200, 1, 1, -1},
        {200, 399, 500, 200, 368, 368, -1, 1, 1},
        {32, 368, 32, 32, 368, 32, -1, -1, -1},   // on the wall is not past it
    };
    for (const Case& k : cases) {
        for (int a = 0; a < 3; ++a) c.swimSign[a] = -1;
        c.pos[0] = c.prevPos[0] = k.x;
        c.pos[1] = c.prevPos[1] = k.y;
        c.pos[2] = c.prevPos[2] = k.z;
        SwimStep(c, 0, 400, 400);
        EXPECT_EQ(c.pos[0], k.wantX);
        EXPECT_EQ(c.pos[1], k.wantY);
        EXPECT_EQ(c.pos[2], k.wantZ);
        EXPECT_EQ(c.swimSign[0], k.signX) << k.x;
        EXPECT_EQ(c.swimSign[1], k.signY) << k.y;
        EXPECT_EQ(c.swimSign[2], k.signZ) << k.z;
    }
}

TEST_F(Behaviour, ASwimmerPressedOnAWallSwimsBackTheOtherWay) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.age = 3000;
    c.growthRate = 100;
    c.maxSize = 247;
    for (float& g : c.swimGene) g = 0;
    c.swimGene[1] = 12;          // x amplitude of the first harmonic
    // 40.7437 is 256 / 6.28318, the table steps per radian, so this phase lands on step 64. The
    // clock is 0, so the phase alone decides the step.
    c.swimGene[13] = 64 / 40.74369984626f;   // phase: a quarter turn, the sine at 1
    c.pos[0] = c.prevPos[0] = 30;
    SwimStep(c, 0, 400, 400);
    EXPECT_EQ(c.pos[0], 32);     // pushed to -x by the sign -1, held by the wall
    EXPECT_EQ(c.swimSign[0], 1);
    const float before = c.pos[0];
    c.prevPos[0] = c.pos[0];
    // With the sign now 1 the same sine pushes to +x. Had the sign stayed -1, the creature would
    // be pinned at 32.
    SwimStep(c, 0, 400, 400);
    EXPECT_GT(c.pos[0], before);
}

TEST_F(Behaviour, AnObstacleAtTheCrossedDepthHoldsTheDepth) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    for (float& g : c.swimGene) g = 0;
    c.impulseFrames = 20;
    c.impulse[0] = c.impulse[1] = 0;
    sim.scenery.stoneCount = 1;
    Stone& s = sim.scenery.stones[0];
    s.z = 205;
    s.box = {110, 90, 90, 110};
    struct Case { float x; float impulseZ; float wantZ; };
    // The stone is at depth 205 and its box spans 90 to 110 on both axes. A step from 200 to 210
    // crosses it and is undone, 204 falls short, and landing on 205 exactly counts as crossing. At
    // x = 300 the creature passes beside the box.
    const Case cases[] = {{100, 10, 200}, {100, 4, 204}, {100, 5, 200}, {300, 10, 210}, {100, -10, 190}};
    for (const Case& k : cases) {
        c.pos[0] = c.prevPos[0] = k.x;
        c.pos[1] = c.prevPos[1] = 100;
        c.pos[2] = c.prevPos[2] = 200;
        c.impulse[2] = k.impulseZ;
        SwimStep(c, 0, 400, 400);
        EXPECT_EQ(c.pos[2], k.wantZ) << k.x << " " << k.impulseZ;
    }
}

TEST_F(Behaviour, TheTouchNoteFollowsDepth) {
    struct Case { float y; int note; };
    // The cases fit 1 + (400 - y) * 13 / 400 rounded down, about 30.77 units a note: at 370 the
    // quotient is 0.975, still note 1, and at 369 it is 1.0075, note 2.
    const Case cases[] = {{400, 1}, {399.9f, 1}, {370, 1}, {369, 2}, {200, 7}, {32, 12}, {0, 14}};
    for (const Case& c : cases) EXPECT_EQ(TouchNote(c.y), c.note) << c.y;
}

TEST_F(Behaviour, CreaturesTouchWithinHalfTheirSummedReach) {
    Spread(2);
    Creature& a = sim.creatures.creatures[0];
    Creature& b = sim.creatures.creatures[1];
    a.radius = 30;
    a.size = 256;
    b.radius = 20;
    b.size = 128;   // reach (30 + 10) / 2 = 20
    a.pos[0] = 100.9f;
    a.pos[1] = a.pos[2] = b.pos[1] = b.pos[2] = 100;
    struct Case { float bx; bool touch; };
    // Positions are cut to whole numbers before they are compared: 100.9 counts as 100, so 120.99
    // is 20 away and touches, while 79.5 becomes 79, 21 away.
    const Case cases[] = {{120, true}, {120.99f, true}, {121, false}, {80, true}, {79.5f, false}};
    for (const Case& c : cases) {
        b.pos[0] = c.bx;
        EXPECT_EQ(CreaturesTouch(0, 1), c.touch) << c.bx;
    }
}

TEST_F(Behaviour, NoHuntingInASmallTankOrWithoutAppetiteForMeat) {
    Spread(6);
    Creature& c = sim.creatures.creatures[0];
    c.age = 10000;
    c.growthRate = 100;
    c.maxSize = 247;
    c.meatEating = 1;
    int hunts = 0;
    for (int k = 0; k < 2000; ++k) hunts += WantsToEat(0);
    EXPECT_GT(hunts, 0);   // six creatures and a hungry hunter: it does hunt
    // Just the count is lowered; the sixth creature's data stays, so setting 6 again restores the
    // tank.
    sim.creatures.creatureCount = 5;
    for (int k = 0; k < 2000; ++k) EXPECT_FALSE(WantsToEat(0));
    sim.creatures.creatureCount = 6;
    c.meatEating = 0;
    for (int k = 0; k < 2000; ++k) EXPECT_FALSE(WantsToEat(0));
    c.meatEating = 1;
    c.stomach[0] = 50;   // a stomach total of 100 leaves no appetite
    for (int k = 0; k < 2000; ++k) EXPECT_FALSE(WantsToEat(0));
}

TEST_F(Behaviour, AHunterTakesThePreysParticlesUpToAHundredPerSubstance) {
    Spread(3);
    Creature& hunter = sim.creatures.creatures[0];
    hunter.stomach[2] = 49;           // HeldCount 49 + 50 held below = 99
    for (int k = 0; k < 50; ++k) AddParticle(2, 0, 0, 0, 0);
    for (int s = 0; s < 10; ++s) hunter.adaptability[s] = 1;
    Creature& prey = sim.creatures.creatures[1];
    prey.stomach[2] = 3;
    prey.stomach[8] = 4;
    prey.pos[0] = 77.5f;
    prey.pos[1] = 88.5f;
    prey.pos[2] = 99.5f;
    for (int k = 0; k < 3; ++k) AddParticle(2, 1, 1, 1, 1);
    AddParticle(8, 1, 1, 1, 1);
    AddParticle(8, 1, 1, 1, 2);
    const float vitality = hunter.vitality;
    EatCreature(0, 1);
    ASSERT_EQ(sim.creatures.creatureCount, 2);
    // The limit is looked at before the stomach is moved, not unit by unit: 99 is below 100, so
    // the prey's 3 units come over whole and make 52.
    EXPECT_EQ(sim.creatures.creatures[0].stomach[2], 52);
    EXPECT_EQ(sim.creatures.creatures[0].stomach[8], 4);
    // Substance 2: the stomach units came first (HeldCount 52 + 50 = 102),
    // so every particle of the prey floats free where the prey was.
    for (int k = 50; k < 53; ++k) {
        const Particle& p = sim.substances.particles[2][k];
        EXPECT_EQ(p.holder, kFloating);
        EXPECT_EQ(p.x, 77);
        EXPECT_EQ(p.y, 88);
        EXPECT_EQ(p.z, 99);
    }
    EXPECT_EQ(sim.substances.particles[8][0].holder, 0);
    EXPECT_EQ(sim.substances.particles[8][1].holder, 1);   // the third creature, shifted down
    EXPECT_FLOAT_EQ(sim.creatures.creatures[0].vitality, vitality + 1);
}

TEST_F(Behaviour, AFullStomachNeverEatsAndAnEmptyOneNeverExcretes) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.radius = 20;
    for (float& t : c.taste) t = 10;
    // One pellet of recipe 3 yields two particles of substance 1, the two counted below.
    sim.substances.foodRecipe[3][1] = 2;
    PelletAt((int)c.pos[0] + 5, (int)c.pos[1], (int)c.pos[2], 3);
    c.stomach[0] = 50;   // counted twice: a total of 100
    for (int k = 0; k < 3000; ++k) FeedFromPellets(0);
    EXPECT_EQ(sim.substances.pellets[0].active, 1);
    c.stomach[0] = 0;
    for (int k = 0; k < 3000 && sim.substances.pellets[0].active; ++k) FeedFromPellets(0);
    EXPECT_EQ(sim.substances.pellets[0].active, 0);   // hungry, it eats
    ASSERT_EQ(sim.substances.particleCount[1], 2);
    EXPECT_EQ(sim.substances.particles[1][0].holder, 0);
    EXPECT_EQ(sim.substances.particles[1][0].sprite, sprite::SubstanceIcon(1));

    // Empty: nothing to excrete, whatever the draws.
    sim.substances.particleCount[1] = 0;
    for (int k = 0; k < 3000; ++k) Excrete(0);
    EXPECT_EQ(sim.substances.particleCount[1], 0);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(c.stomach[s], 0);
}

TEST_F(Behaviour, ExcretionDigestsStomachUnitsFirstAndThenLetsParticlesGo) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.stomach[6] = 30;
    c.pos[0] = 50.5f;
    for (int k = 0; k < 30; ++k) AddParticle(6, 0, 0, 0, 0);
    for (int k = 0; k < 20000 && c.stomach[6] > 0; ++k) Excrete(0);
    EXPECT_EQ(c.stomach[6], 0);
    EXPECT_EQ(sim.substances.particles[6][0].holder, 0);   // no particle went while units were left
    // Watching the last particle is enough because they are let go from the front of the array:
    // when 29 is free, 0 to 28 must be too.
    for (int k = 0; k < 200000 && sim.substances.particles[6][29].holder == 0; ++k) Excrete(0);
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(sim.substances.particles[6][k].holder, kFloating);
        EXPECT_EQ(sim.substances.particles[6][k].x, 50);
    }
}

TEST_F(Behaviour, TouchingAPelletReachesTheRadiusPlusAHundredSquared) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    c.radius = 21;   // squared distance up to 121
    c.pos[0] = 100.5f;
    c.pos[1] = c.pos[2] = 100;
    struct Case { int x, y; bool touch; };
    // The creature's x is cut to 100, so 111 and 89 are both 11 away, 121 squared, just in reach;
    // measured from 100.5 the pellet at 89 would miss. (108, 107) gives 64 + 49 = 113, and (108,
    // 108) gives 128.
    const Case cases[] = {{111, 100, true}, {89, 100, true}, {112, 100, false}, {108, 107, true}, {108, 108, false}};
    for (const Case& k : cases) {
        FoodPellet p = {};
        p.x = k.x;
        p.y = k.y;
        p.z = 100;
        EXPECT_EQ(TouchesPellet(0, p), k.touch) << k.x << "," << k.y;
    }
}

bool RecordPlace(int place);
std::vector<int> turns;
bool RecordPlace(int place) {
    turns.push_back(place);
    return false;
}

TEST_F(Behaviour, AHunterEatingBelowItselfFinishesItsTurnOnePlaceLower) {
    // Creature 2 is a hungry hunter that touches creature 0; nobody else
    // touches and nobody can breed. Seeds are tried until it hunts.
    bool ate = false;
    for (uint32_t seed = 1; seed < 400 && !ate; ++seed) {
        SetUp();
        Spread(7);
        for (int i = 0; i < 7; ++i) {
            // Without births a changed creature count can only mean that the hunter has eaten.
            sim.creatures.creatures[i].fertility = 0;
            sim.creatures.creatures[i].meatEating = 0;
        }
        Creature& hunter = sim.creatures.creatures[2];
        hunter.meatEating = 1;
        hunter.age = 10000;
        hunter.growthRate = 100;
        hunter.maxSize = 247;
        for (int a = 0; a < 3; ++a) sim.creatures.creatures[0].pos[a] = hunter.pos[a];
        // Copies, since a meal shifts the array and a reference would then show the next creature.
        const Creature before = hunter;
        const Creature third = sim.creatures.creatures[3];
        turns.clear();
        SeedRandom(seed);
        InteractionPass(0, RecordPlace);
        if (sim.creatures.creatureCount == 7) continue;
        ate = true;
        // Creatures 0 and 1 take their turns, then 2 eats 0, drops to place 1 and is reported
        // there. The pass goes on at place 3, so the former creature 3, now at place 2, has no
        // entry; 3, 4 and 5 are the former 4, 5 and 6.
        EXPECT_EQ(turns, (std::vector<int>{0, 1, 1, 3, 4, 5}));
        EXPECT_STREQ(sim.creatures.creatures[1].name, before.name);
        EXPECT_STREQ(sim.creatures.creatures[2].name, third.name);
    }
    EXPECT_TRUE(ate);
}

TEST_F(Behaviour, MotionTurnsTheHeadingAlongTheStep) {
    Spread(1);
    Creature& c = sim.creatures.creatures[0];
    for (float& g : c.swimGene) g = 0;
    c.impulseFrames = 20;
    c.pos[0] = 100;
    c.pos[1] = 100;
    // The heading is the angle of the step in 256ths of a turn plus 128: right is 0 + 128, +y is
    // 64 + 128 = 192 and the diagonal 32 + 128 = 160.
    struct Case { float ix, iy; int heading; };
    // 6.28318 is a little short of a full turn: straight left comes out as
    // 256, which is taken round to 0 (the creature file holds 0 to 255), and
    // straight up just below 64.
    const Case cases[] = {{5, 0, 128}, {-5, 0, 0}, {0, 5, 192}, {0, -5, 63}, {5, 5, 160}};
    for (const Case& k : cases) {
        c.impulse[0] = k.ix;
        c.impulse[1] = k.iy;
        c.impulse[2] = 0;
        MotionPass(kWindowSwimBounds);
        EXPECT_EQ(c.heading, k.heading) << k.ix << "," << k.iy;
    }
}
}  // namespace

