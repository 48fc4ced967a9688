// The tank file: its exact layout, a faithful round trip, the older format's
// floor colour, and files that are refused with nothing changed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/state_snapshot.h"
#include "files/tank_file.h"
#include "files/text_reader.h"
#include "platform/fault_steps.h"
#include "tank_world.h"

namespace {
using TankFile = TankWorld;

TEST_F(TankFile, IsWrittenLineByLineWithEveryStonePlace) {
    Furnish();
    Plant& p = sim.scenery.plants[0];
    p.plantGrowth = 0.5f;
    p.branches = 7;
    p.branchScale = 0.25f;
    // Tint c runs c + 1, c + 1.5, c + 2, alike for both values of the middle index. The file lists
    // c = 0, 1, 2 for the first of these and then again for the second, as the expected lines
    // below show.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) p.tint[c][0][k] = p.tint[c][1][k] = (float)(c + 1) + k * 0.5f;
    for (int k = 0; k < 15; ++k) p.wiggle[k] = (float)k;
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);

    const std::vector<std::string> lines = Lines(ReadFile(tankPath));
    ASSERT_EQ(lines.size(), 5u + 2 * 18 + 100 * 4);
    const std::vector<std::string> head = {"-1001", "Reef_North", "2, 3", "17", "150, 100, 50"};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]);
    // The blank before the second comma of a triple belongs to the layout. The 15 wiggle values
    // fill the last five lines, three to a line.
    const std::vector<std::string> plant = {
        std::to_string(p.patternSlot), "40, " + std::to_string(p.y) + ", 300",
        std::to_string(p.plantColour[0]) + ", " + std::to_string(p.plantColour[1]) + ", " + std::to_string(p.plantColour[2]),
        "0.500000", "7, 0.250000", "300",
        "1.000000, 1.500000 ,2.000000", "2.000000, 2.500000 ,3.000000", "3.000000, 3.500000 ,4.000000",
        "1.000000, 1.500000 ,2.000000", "2.000000, 2.500000 ,3.000000", "3.000000, 3.500000 ,4.000000",
        "200.000000, 999000",
        "0.000000, 1.000000 ,2.000000", "3.000000, 4.000000 ,5.000000", "6.000000, 7.000000 ,8.000000",
        "9.000000, 10.000000 ,11.000000", "12.000000, 13.000000 ,14.000000"};
    for (size_t i = 0; i < plant.size(); ++i) EXPECT_EQ(lines[5 + i], plant[i]) << "plant line " << i + 1;
    const size_t stones = 5 + 2 * 18;
    const std::vector<std::string> thirdStone = {"202", "205, 390, 52", "522", "128"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[stones + 2 * 4 + i], thirdStone[i]);
    // A place beyond the count is written all the same.
    const std::vector<std::string> emptyPlace = {"0", "0, 0, 0", "0", "0"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[stones + 99 * 4 + i], emptyPlace[i]);
}

TEST_F(TankFile, LoadsBackWhatWasSavedInEitherLineEnd) {
    Furnish();
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    const std::string saved = ReadFile(tankPath);
    // A copy of the whole scenery, since the resets below overwrite the live one.
    const TankScenery before = sim.scenery;

    for (const std::string& bytes : {saved, WithCrlf(saved)}) {
        ResetTank(true);
        // Builds the reset tank's floor over the old one; without it, terrain and floorStrips
        // could match although the load rebuilt nothing.
        BuildFloor(true);
        ASSERT_EQ(sim.scenery.plantCount, 0);
        WriteFile(tankPath, bytes);
        ASSERT_EQ(LoadTank(tankPath.c_str()), 1);
        const TankScenery& after = sim.scenery;
        EXPECT_STREQ(after.tankName, "Reef_North");
        EXPECT_EQ(after.floorSeed, 17);
        EXPECT_EQ(std::vector<int>(after.floorColour, after.floorColour + 3), (std::vector<int>{150, 100, 50}));
        EXPECT_EQ(std::memcmp(after.terrain, before.terrain, sizeof after.terrain), 0) << "the floor is rebuilt from the seed";
        EXPECT_EQ(std::memcmp(after.floorStrips, before.floorStrips, sizeof after.floorStrips), 0) << "in its own slots";
        ASSERT_EQ(after.plantCount, 2);
        for (int i = 0; i < 2; ++i) {
            const Plant &a = after.plants[i], &b = before.plants[i];
            EXPECT_EQ(a.patternSlot, b.patternSlot);
            EXPECT_EQ(a.plantTime, b.plantTime);
            EXPECT_EQ(std::vector<int>({a.x, a.y, a.z}), std::vector<int>({b.x, b.y, b.z}));
            EXPECT_EQ(std::vector<int>(a.plantColour, a.plantColour + 3), std::vector<int>(b.plantColour, b.plantColour + 3));
            EXPECT_EQ(std::vector<int>({a.branches, a.plantMaxSize}), std::vector<int>({b.branches, b.plantMaxSize}));
            // The file keeps six decimals, so these values come back rounded; whole numbers are
            // compared exactly.
            EXPECT_NEAR(a.plantGrowth, b.plantGrowth, 1e-6);
            EXPECT_NEAR(a.branchScale, b.branchScale, 1e-6);
            EXPECT_FLOAT_EQ(a.plantSize, 200);
            for (int k = 0; k < 15; ++k) EXPECT_NEAR(a.wiggle[k], b.wiggle[k], 1e-6) << "wiggle " << k;
            for (int c = 0; c < 3; ++c)
                for (int n = 0; n < 2; ++n)
                    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a.tint[c][n][k], b.tint[c][n][k], 1e-5);
            EXPECT_EQ(std::memcmp(a.extent, b.extent, sizeof a.extent), 0) << "the sprite's extent comes with it";
        }
        ASSERT_EQ(after.stoneCount, 3);
        // Runs past stoneCount to the last place, as the file keeps the uncounted places too.
        for (int i = 0; i < kMaxStones; ++i) {
            const Stone &a = after.stones[i], &b = before.stones[i];
            EXPECT_EQ(std::vector<int>({a.x, a.y, a.z, a.pattern, a.scale, a.angle}),
                      std::vector<int>({b.x, b.y, b.z, b.pattern, b.scale, b.angle}));
        }
    }
}

// The editor steps each level by 50 up to 300, which draws as 250 does.
TEST_F(TankFile, TheEditorsHighestFloorLevelsLoad) {
    Furnish();
    for (int& level : sim.scenery.floorColour) level = 300;
    BuildFloor(true);
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    ResetTank(true);
    ASSERT_EQ(LoadTank(tankPath.c_str()), 1);
    EXPECT_EQ(std::vector<int>(sim.scenery.floorColour, sim.scenery.floorColour + 3), (std::vector<int>{300, 300, 300}));
}

// A plant's slot names its template's picture in the saving program, whose
// templates took consecutive slots from wherever its layout put them.
TEST_F(TankFile, PlantPicturesOfAnotherLayoutAreTakenByTemplateIndex) {
    Furnish();
    const Plant* templates = sim.scenery.plantTemplates;
    // The cases below find a template's slot by adding its index to the first slot, which holds
    // only if the templates lie side by side.
    for (int k = 1; k < kPlantTemplates; ++k) ASSERT_EQ(templates[k].patternSlot, templates[0].patternSlot + k);
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    std::vector<std::string> lines = Lines(ReadFile(tankPath));
    const int first = templates[0].patternSlot;
    struct Case { const char* what; int slot0, slot1, shift, template0, template1; };
    // A template index is the slot less the saving program's first slot. With a shift of 1, first
    // + 4 gives 4 - 1 = 3. Without one, first + 24 is past template 23, so the layout must be one
    // higher and first + 4 becomes 3. For slots 20 and 30 the highest start that still fits both
    // is 20, which gives 0 and 10.
    const Case cases[] = {
        {"this program's numbers", first + 3, first + 7, 0, 3, 7},
        {"one higher, as the creature file shows", first + 4, first + 8, 1, 3, 7},
        {"one higher, as template 23 shows", first + 24, first + 4, 0, 23, 3},
        {"far below, as near this program's layout as the slots allow", 20, 30, 0, 0, 10},
    };
    for (const Case& c : cases) {
        lines[5] = std::to_string(c.slot0);
        lines[5 + 18] = std::to_string(c.slot1);
        const std::string text = Joined(lines);
        TextReader in;
        in.Use(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // Parsing fills a stage, null if the text is refused; TakeSavedScenery puts it into the
        // live scenery.
        const std::unique_ptr<TankStage> stage = ParseTank(in, nullptr, c.shift);
        ASSERT_TRUE(stage) << c.what;
        TakeSavedScenery(*stage);
        EXPECT_EQ(sim.scenery.plants[0].patternSlot, templates[c.template0].patternSlot) << c.what;
        EXPECT_EQ(sim.scenery.plants[1].patternSlot, templates[c.template1].patternSlot) << c.what;
        EXPECT_EQ(sim.scenery.plants[0].extent[0], templates[c.template0].extent[0]) << c.what;
        ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
        EXPECT_EQ(Lines(ReadFile(tankPath))[5], std::to_string(templates[c.template0].patternSlot))
            << c.what << ": saved in this program's numbers";
    }
}

TEST_F(TankFile, OlderFilesHoldTheFloorColourAsOneCubeIndex) {
    Furnish();
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    std::vector<std::string> lines = Lines(ReadFile(tankPath));
    struct Case { int index, red, green, blue; };
    // The index is 24 + 36 * red + 6 * green + blue with steps of 0 to 5, each worth 50. 24 + 108
    // + 6 + 2 = 140 has steps 3, 1 and 2, so 150, 50, 100. The ends are 24 for black and 24 + 215
    // = 239 for steps 5, 5, 5.
    for (const Case c : {Case{24, 0, 0, 0}, Case{239, 250, 250, 250}, Case{24 + 36 * 3 + 6 + 2, 150, 50, 100}}) {
        lines[0] = "-1000";
        lines[4] = std::to_string(c.index);
        WriteFile(tankPath, Joined(lines, lines.size()));
        ASSERT_EQ(LoadTank(tankPath.c_str()), 1) << c.index;
        EXPECT_EQ(std::vector<int>(sim.scenery.floorColour, sim.scenery.floorColour + 3),
                  (std::vector<int>{c.red, c.green, c.blue})) << c.index;
        EXPECT_EQ(sim.scenery.plantCount, 2);
    }
}

TEST_F(TankFile, ALongNameIsCutToTheNameBuffer) {
    Furnish();
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    std::vector<std::string> lines = Lines(ReadFile(tankPath));
    // 255 letters stay, which with the closing zero fill a buffer of 256. The reader must still
    // consume all 300, or the rest would be taken for the counts line.
    lines[1] = std::string(300, 'n');
    WriteFile(tankPath, Joined(lines, lines.size()));
    ASSERT_EQ(LoadTank(tankPath.c_str()), 1);
    EXPECT_EQ(std::string(sim.scenery.tankName), std::string(255, 'n'));
    EXPECT_EQ(sim.scenery.stoneCount, 3) << "the lines after the name are read in step";
}

// Line numbers below count from 0: 0 tag, 1 name, 2 counts, 3 seed, 4 colour,
// 5-22 the first plant, 41 onwards the stone places.
TEST_F(TankFile, DamagedFilesAreRefusedWithNothingChanged) {
    Furnish();
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    const std::vector<std::string> good = Lines(ReadFile(tankPath));
    const size_t stone = 5 + 2 * 18;
    // text replaces the line, and a line equal to the file's length adds one at the end. Cases for
    // the older colour index bring their own tag.
    struct Case { const char* what; size_t line; std::string text; const char* tag = "-1001"; };
    // Several rules are more than a range. Plants must fit one run of kPlantTemplates slots. A
    // stone pattern must lie within a row: 522 loads while 475, below it, is refused. Stone places
    // past the count are checked as well, so text in the last one refuses the file. An old colour
    // index must lie in 24 to 239.
    const std::vector<Case> cases = {
        {"wrong tag", 0, "-1002"},
        {"a tag of no file", 0, "-999"},
        {"too many plants", 2, "101, 3"},
        {"negative stone count", 2, "2, -1"},
        {"too many stones", 2, "2, 101"},
        {"text for the seed", 3, "seventeen"},
        {"negative seed", 3, "-1"},
        {"colour level above 300", 4, "150, 301, 50"},
        {"negative colour level", 4, "-50, 150, 50"},
        {"plant sprite that is no pattern slot", 5, "9999"},
        {"plants further apart than the templates", 5,
         std::to_string(sim.scenery.plantTemplates[7].patternSlot + kPlantTemplates)},
        {"a line left over", good.size(), "0"},
        {"a stone place more", good.size(), "0\n0, 0, 0\n0\n0"},
        {"plant outside the tank", 6, "401, 300, 300"},
        {"plant in front of the tank", 6, "40, 300, -1"},
        {"NaN growth", 8, "nan"},
        {"infinite branch scale", 9, "7, inf"},
        {"a triple short of a value", 11, "1.0, 2.0"},
        // A plant's boxes come from growth times age, capped by its largest
        // size: past these bounds a box no longer fits an int.
        {"negative growth", 8, "-0.1"},
        {"growth of a thousand a second", 8, "1000.0"},
        {"negative largest size", 10, "-1"},
        {"largest size of a hundred thousand", 10, "100000"},
        {"planting time past the tank clock's range", 17, "200.000000, 2305843009213693953"},
        {"stone scale 0", stone, "0"},
        {"stone scale negative", stone, "-5"},
        {"stone outside the tank", stone + 1, "5, 390, 401"},
        {"stone pattern before the stones", stone + 2, "468"},
        {"stone pattern past a row", stone + 2, "475"},
        {"stone pattern past the rows", stone + 2, "565"},
        {"text in an uncounted place", stone + 99 * 4 + 3, "x"},
        {"old colour index below the cube", 4, "23", "-1000"},
        {"old colour index above the cube", 4, "240", "-1000"},
        {"three levels under the old tag", 4, "150, 100, 50", "-1000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        lines[0] = c.tag;
        if (c.line == good.size()) lines.push_back(c.text);
        else lines[c.line] = c.text;
        WriteFile(tankPath, Joined(lines, lines.size()));
        ExpectRefusedUnchanged([&] { return LoadTank(tankPath.c_str()); }, c.what);
    }
    // Cuts the file at every line, from nothing kept to all but the last line, so no early part
    // may reach the live tank.
    for (size_t kept = 0; kept < good.size(); ++kept) {
        WriteFile(tankPath, Joined(good, kept));
        ExpectRefusedUnchanged([&] { return LoadTank(tankPath.c_str()); }, "cut after " + std::to_string(kept) + " lines");
    }
    EXPECT_EQ(LoadTank((tankPath + ".missing").c_str()), 0);
}

TEST_F(TankFile, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    Furnish();
    ASSERT_EQ(SaveTank(tankPath.c_str()), 1);
    const std::string old = ReadFile(tankPath);
    sim.scenery.stoneCount = 1;
    // The save runs with a failure at one step after another. The last run is left to succeed,
    // which is why the file has changed after it.
    FailAtEachStep([&] { return SaveTank(tankPath.c_str()) == 1; },
                   [&](int step, bool ok) {
                       EXPECT_FALSE(ok) << step;
                       EXPECT_EQ(ReadFile(tankPath), old) << step;
                       EXPECT_EQ(TemporariesBeside(tankPath), 0) << step;
                   });
    EXPECT_NE(ReadFile(tankPath), old);
}
}  // namespace
