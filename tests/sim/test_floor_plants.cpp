// The floor, plants and stones: the height field, the strips, plant traits
// and growth, standing on the floor, absorption bounds and the tables.
#include <algorithm>
#include <cmath>

#include "gfx/gfx_state.h"
#include "sim/plants.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"
#include "sim/tank_passes.h"
#include "support/sim_world.h"

namespace {
struct FloorAndPlants : SimWorld {
    Plant& PlantAt(int x, int y, int z, float plantSize) {
        Plant& p = sim.scenery.plants[sim.scenery.plantCount++];
        p = sim.scenery.plantTemplates[0];
        p.x = x;
        p.y = y;
        p.z = z;
        p.plantSize = plantSize;
        return p;
    }
};

TEST_F(FloorAndPlants, SeedZeroAlwaysGivesTheSameFloorNoLowerThanFive) {
    ResetTank(false);
    int first[kFloorCells][kFloorCells];
    std::memcpy(first, sim.scenery.terrain, sizeof first);
    int lowest = 1 << 30, highest = 0;
    for (auto& column : first)
        for (int h : column) lowest = std::min(lowest, h), highest = std::max(highest, h);
    EXPECT_EQ(lowest, 5);
    EXPECT_GT(highest, 5);
    sim.scenery.floorSeed = 33;
    BuildFloor(true);
    EXPECT_NE(std::memcmp(first, sim.scenery.terrain, sizeof first), 0);
    sim.scenery.floorSeed = 0;
    BuildFloor(true);
    EXPECT_EQ(std::memcmp(first, sim.scenery.terrain, sizeof first), 0);
    for (int seed : {0, 1, 7, 200, 5000}) {
        sim.scenery.floorSeed = seed;
        BuildFloor(true);
        for (auto& column : sim.scenery.terrain)
            for (int h : column) ASSERT_GE(h, 5) << seed;
    }
}

TEST_F(FloorAndPlants, TheFloorOfSeedFortyAtAFewPoints) {
    // Seed 40: s = 2, f1 = 0.977324, f2 = 0.790883, f3 = 16.7178, f4 = 7.17162,
    // f5 = 3.92844, f6 = 2.05035; each height the running sum along its row.
    sim.scenery.floorSeed = 40;
    BuildFloor(true);
    struct Case { int column, row, height; };
    const Case cases[] = {{0, 0, 17}, {79, 0, 19}, {25, 5, 13}, {10, 70, 18}, {79, 79, 31},
                          {40, 40, 5}};   // the sum is -9 there: held at the lowest floor
    for (const Case& c : cases) EXPECT_EQ(sim.scenery.terrain[c.column][c.row], c.height) << c.column << "," << c.row;
}

TEST_F(FloorAndPlants, StripsAreDrawnOnceAndRedrawnInTheirSlots) {
    ResetTank(false);
    int strips[kFloorStrips];
    std::memcpy(strips, sim.scenery.floorStrips, sizeof strips);
    for (int k = 0; k < kFloorStrips; ++k) {
        ASSERT_GE(strips[k], 0);
        EXPECT_EQ(gfx.patterns.slots[strips[k]].width, 400);
        EXPECT_EQ(gfx.patterns.slots[strips[k]].height, 200);
        EXPECT_GT(PaintedPixels(strips[k]), 0);
    }
    // A strip shows the floor of its row: nothing above the highest cell.
    const int row = (int)std::floor(5 * 2.5);
    int top = 0;
    for (int c = 0; c < kFloorCells; ++c) top = std::max(top, sim.scenery.terrain[c][row]);
    const auto pixels = SlotPixels(strips[5]);
    const int firstRow = 200 - top - 3;   // the jittered copies reach 2 above, and a blob ends one early
    for (int y = 0; y < firstRow; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(pixels[y * 400 + x], 0) << x << "," << y;
    sim.scenery.floorColour[0] = 0;
    BuildFloor(true);
    EXPECT_EQ(std::memcmp(strips, sim.scenery.floorStrips, sizeof strips), 0);
}

TEST_F(FloorAndPlants, PlantsStandOnTheFloorUnderTheirFoot) {
    for (int c = 0; c < kFloorCells; ++c)
        for (int r = 0; r < kFloorCells; ++r) sim.scenery.terrain[c][r] = 5 + c + 100 * (r == 79);
    struct Case { int x, z, y; };
    const Case cases[] = {{398, 10, 400 - 84}, {-3, 10, 400 - 5}, {-7, 10, 395}, {402, 10, 316}, {12, 399, 400 - 107}, {0, 0, 395}};
    for (const Case& c : cases) {
        sim.scenery.plantCount = 0;
        PlantAt(c.x, 0, c.z, 0);
        PlacePlantsOnFloor();
        EXPECT_EQ(sim.scenery.plants[0].y, c.y) << c.x << "," << c.z;
    }
}

TEST_F(FloorAndPlants, TemplatesHaveTheirTraitsInRange) {
    MakePlantTemplates();
    for (const Plant& p : sim.scenery.plantTemplates) {
        EXPECT_GE(p.patternSlot, 0);
        EXPECT_GT(PaintedPixels(p.patternSlot), 0);
        EXPECT_TRUE(p.branches >= 6 && p.branches <= 12) << p.branches;
        EXPECT_TRUE(p.plantMaxSize >= 184 && p.plantMaxSize <= 552);
        EXPECT_TRUE(p.plantGrowth >= 0.02f && p.plantGrowth <= 0.1f);
        EXPECT_TRUE(p.branchScale >= 0.25f && p.branchScale <= 0.75f);
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(p.plantColour[k] >= 50 && p.plantColour[k] <= 150);
        EXPECT_LE(p.extent[1], p.extent[0]);   // smallest x no more than largest
        EXPECT_LE(p.extent[3], p.extent[2]);
        EXPECT_GT(p.extentDistance, 0);
    }
    // The same genome draws the same plant.
    Plant again;
    CreatePlant(again, -1, std::sin(3 * 0.31415899999999997) * 10 + 1, std::sin(3 * 0.20943933333333334) * 10 + 1,
                std::sin(3 * 0.15707949999999998) * 10 + 1);
    EXPECT_EQ(SlotPixels(again.patternSlot), SlotPixels(sim.scenery.plantTemplates[3].patternSlot));
    EXPECT_EQ(again.extentDistance, sim.scenery.plantTemplates[3].extentDistance);
}

TEST_F(FloorAndPlants, TemplateFiveHasTheTraitsOfItsGenome) {
    // Template 5: a = sin(5 * 0.314159) * 10 + 1 = 11, b = 9.66025, c = 8.07106.
    MakePlantTemplates();
    const Plant& p = sim.scenery.plantTemplates[5];
    EXPECT_EQ(p.plantColour[0], 77);    // floor((sin(b + c + a) + 1) * 50) + 50
    EXPECT_EQ(p.plantColour[1], 101);   // sin(b + a - c)
    EXPECT_EQ(p.plantColour[2], 142);   // sin(a + b * c)
    EXPECT_FLOAT_EQ(p.plantGrowth, 0.0455551f);   // ((sin(a + b / c) + 1) * 0.4 + 0.2) * 0.1
    EXPECT_EQ(p.branches, 9);                      // floor((sin(a - b + c) + 1) * 3) + 6
    EXPECT_FLOAT_EQ(p.branchScale, 0.39168033f);   // (sin(a - b - c) + 1) * 0.25 + 0.25
    EXPECT_EQ(p.plantMaxSize, 353);                // floor((sin(a - b * c) + 1) * 92) + 184
}

TEST_F(FloorAndPlants, GrowthStopsAtTheLargestSize) {
    MakePlantTemplates();
    Plant& p = PlantAt(100, 390, 100, 0);
    p.plantMaxSize = 200;
    p.plantSize = 1000;   // 50
    EXPECT_DOUBLE_EQ(PlantGrownSize(p), 50);
    p.plantSize = 4000;   // exactly 200
    EXPECT_DOUBLE_EQ(PlantGrownSize(p), 200);
    p.plantSize = 90000;
    EXPECT_DOUBLE_EQ(PlantGrownSize(p), 200);
    RefreshObstacleBoxes();
    // 128 wide: half of the quarter width at 200/256 is 25; 128 high: 100.
    EXPECT_EQ(p.box.left, 75);
    EXPECT_EQ(p.box.right, 125);
    EXPECT_EQ(p.box.top, 290);
    EXPECT_EQ(p.box.bottom, 390);
}

TEST_F(FloorAndPlants, APlantIsDrawnAtTheSizeItsBoxWasMadeFrom) {
    MakePlantTemplates();
    Plant& p = PlantAt(100, 390, 100, 0);
    p.plantTime = 0;
    p.plantGrowth = 0.0625f;
    p.plantMaxSize = 552;
    auto frame = [](int now) { RunTankPasses(now, 0, [](int) { return false; }, kWindowSwimBounds); };
    frame(40960);   // grows to 2560: grown size 128
    frame(43008);   // boxes from 128, then it grows on to 2688: 134.4
    ASSERT_FLOAT_EQ(p.plantSize, 2688);
    // The 128 x 128 sprite at 128/256: 64 wide and high, centred on its foot,
    // its top where the box's top is.
    const PlantPlacement at = PlantDrawPlacement(p);
    EXPECT_DOUBLE_EQ(at.size, 128);
    EXPECT_EQ(at.x, 100 - 32);
    EXPECT_EQ(at.y, 390 - 64);
    EXPECT_EQ(at.depth, 100);
    EXPECT_EQ(p.box.top, at.y);
    EXPECT_EQ(p.box.left, 100 - 16);
}

TEST_F(FloorAndPlants, BranchSwayIsInDoublePrecision) {
    // Wiggle values a float holds exactly, so only the sines can differ.
    const float wiggle[15] = {0.1875f, 0.625f, 3.25f, 0.125f, 2.5f, 5.5f, 0.25f, 0.375f, 1.75f, 0.15625f, 0.75f, 4.5f};
    // dx = (sin(0.625 * 37 / 64 + 3.25 * 3) * 0.1875 + sin(2.5 * 37 / 64 + 5.5 * 3) * 0.125) * 0.5, and dy
    // likewise from the second six, in double precision.
    const BranchSway sway = SwayAfterBlob(wiggle, 37, 3, 0.5);
    EXPECT_DOUBLE_EQ(sway.dx, -0.10854791835539346);
    EXPECT_DOUBLE_EQ(sway.dy, -0.014572894258204738);
}

TEST_F(FloorAndPlants, AbsorptionBoundsAreStrict) {
    MakePlantTemplates();
    // 5120 * 0.05 = 256: the plant covers its full 128 x 128 pattern.
    const Plant& p = PlantAt(100, 300, 50, 5120);
    struct Case { int x, y, z; bool inside; };
    const Case cases[] = {
        {100, 250, 100, false}, {101, 250, 100, true}, {227, 250, 100, true}, {228, 250, 100, false},
        {150, 300, 100, false}, {150, 299, 100, true}, {150, 173, 100, true}, {150, 172, 100, false},
        {150, 250, 50, false},  {150, 250, 51, true},  {150, 250, 177, true}, {150, 250, 178, false},
    };
    for (const Case& c : cases) {
        Particle q = {};
        q.x = c.x;
        q.y = c.y;
        q.z = c.z;
        EXPECT_EQ(InsidePlant(p, q), c.inside) << c.x << "," << c.y << "," << c.z;
    }
}

TEST_F(FloorAndPlants, StonesAndPlantsLeaveTheirTablesPacked) {
    MakePlantTemplates();
    for (int k = 0; k < 4; ++k) PlantAt(10 * k, 0, 0, 0);
    for (int k = 0; k < 4; ++k) sim.scenery.stones[sim.scenery.stoneCount++] = {k, 0, 0, 24, 256, 0, {}};
    RemovePlant(1);
    RemoveStone(0);
    RemoveStone(7);
    ASSERT_EQ(sim.scenery.plantCount, 3);
    EXPECT_EQ(sim.scenery.plants[1].x, 20);
    EXPECT_EQ(sim.scenery.plants[2].x, 30);
    ASSERT_EQ(sim.scenery.stoneCount, 3);
    EXPECT_EQ(sim.scenery.stones[0].x, 1);
    RefreshObstacleBoxes();
    // A 64 x 64 blob at natural size: 32 each way.
    EXPECT_EQ(sim.scenery.stones[0].box.left, -31);
    EXPECT_EQ(sim.scenery.stones[0].box.bottom, 32);
}

TEST_F(FloorAndPlants, ResettingEmptiesTheTank) {
    MakePlantTemplates();
    const int templateSlot = sim.scenery.plantTemplates[0].patternSlot;
    PlantAt(1, 1, 1, 0);
    sim.scenery.stoneCount = 3;
    sim.scenery.floorSeed = 9;
    sim.scenery.floorColour[1] = 0;
    std::strcpy(sim.scenery.tankName, "Reef");
    AddParticle(3, 1, 1, 1);
    ResetTank(true);
    EXPECT_EQ(sim.scenery.plantCount, 0);
    EXPECT_EQ(sim.scenery.stoneCount, 0);
    EXPECT_EQ(sim.substances.particleCount[3], 0);
    EXPECT_EQ(sim.scenery.floorSeed, 0);
    EXPECT_EQ(sim.scenery.floorColour[1], 150);
    EXPECT_STREQ(sim.scenery.tankName, "NoName");
    EXPECT_EQ(sim.scenery.plantTemplates[0].patternSlot, templateSlot);
}

TEST_F(FloorAndPlants, ColourLevelsReadACubeIndexBack) {
    struct Case { int index, red, green, blue; };
    const Case cases[] = {{24, 0, 0, 0}, {239, 250, 250, 250}, {24 + 36 * 2 + 6 * 5 + 1, 100, 250, 50}, {29, 0, 0, 250}};
    for (const Case& c : cases) {
        int red, green, blue;
        ColourLevels(c.index, &red, &green, &blue);
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(blue, c.blue);
    }
}
}  // namespace
