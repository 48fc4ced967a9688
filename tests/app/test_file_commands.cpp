// The commands that reach the files: saving and opening the world, the
// creatures' genomes, making a tank and moving between tanks.
#include <cstdio>
#include <string>

#include "command_fixture.h"
#include "files/files_state.h"
#include "platform/platform.h"
#include "sim/creature.h"
#include "sim/tank_grid.h"
#include "support/test_folder.h"

namespace {
using FileCommands = CommandFixture;

bool Exists(const std::string& path) { return plat::PathExists(path.c_str()); }

TEST_F(FileCommands, SavingAndOpeningTheWorld) {
    const std::string base = TestTempBase();
    headless::AnswerFile(true, base + ".qvr");
    Click(Control::SaveWorld);
    EXPECT_EQ(headless::FileCalls().back().title, "Save All Data as ...");
    EXPECT_TRUE(Exists(base + ".qvr"));
    EXPECT_TRUE(Exists(base + "_4_4_4.dna"));
    EXPECT_STREQ(filesState.documentName, base.c_str());
    EXPECT_EQ(BoxCount(), 0u);

    const std::string name = sim.creatures.creatures[0].name;
    std::snprintf(sim.creatures.creatures[0].name, 256, "changed");
    headless::AnswerFile(true, base + ".qvr");
    Click(Control::LoadWorld);
    EXPECT_EQ(headless::FileCalls().back().title, "Open All Data as ...");
    EXPECT_EQ(std::string(sim.creatures.creatures[0].name), name);

    // A file that is not there is said, and nothing changes.
    std::snprintf(sim.creatures.creatures[0].name, 256, "changed");
    headless::AnswerFile(true, base + "-missing.qvr");
    Click(Control::LoadWorld);
    EXPECT_STREQ(sim.creatures.creatures[0].name, "changed");
    EXPECT_EQ(LastBoxCaption(), "Open All Data");
    EXPECT_NE(LastBoxText().find("-missing.qvr"), std::string::npos) << LastBoxText();

    // A cancelled chooser says nothing.
    const size_t boxes = BoxCount();
    headless::AnswerFile(false, "");
    Click(Control::SaveWorld);
    EXPECT_EQ(BoxCount(), boxes);
}

TEST_F(FileCommands, TheGenomesGoByKeys) {
    const std::string path = TestTempBase() + ".dna";
    headless::AnswerFile(true, path);
    Key(Letter('D'));
    EXPECT_EQ(headless::FileCalls().back().title, "Save DNA as ...");
    ASSERT_TRUE(Exists(path));

    const std::string name = sim.creatures.creatures[3].name;
    sim.creatures.creatureCount = 10;
    headless::AnswerFile(true, path);
    Key(Letter('L'));
    EXPECT_EQ(headless::FileCalls().back().title, "Load DNA");
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    EXPECT_EQ(std::string(sim.creatures.creatures[3].name), name);

    headless::AnswerFile(true, "/nonexistent-folder/x.dna");
    Key(Letter('D'));
    EXPECT_EQ(LastBoxCaption(), "Save DNA");
}

TEST_F(FileCommands, MakingATankAsksSavesAndMovesIntoIt) {
    const std::string base = TestTempBase();
    TankGrid& g = sim.grid;
    g.newTankCredit = 1;
    headless::AnswerBox(plat::AnswerCancel);
    Click(Control::CreateXPlus);
    EXPECT_EQ(LastBoxText(), "Are you sure to CREATE new tank here?");
    EXPECT_EQ(LastBoxCaption(), "Importing all creatures");
    EXPECT_EQ(g.newTankCredit, 1);
    EXPECT_EQ(g.tankExists[CellIndex(5, 4, 4)], 0);

    // The world has no name yet, so a name is asked for; a cancelled chooser
    // makes no tank and says nothing more.
    const size_t boxes = BoxCount();
    headless::AnswerFile(false, "");
    Click(Control::CreateXPlus);
    EXPECT_EQ(BoxCount(), boxes + 1) << LastBoxText();   // the confirmation only
    EXPECT_EQ(g.tankExists[CellIndex(5, 4, 4)], 0);
    EXPECT_EQ(g.newTankCredit, 1);

    headless::AnswerFile(true, base + ".qvr");
    Click(Control::CreateXPlus);
    EXPECT_EQ(g.newTankCredit, 0);
    EXPECT_EQ(g.tankExists[CellIndex(5, 4, 4)], 1);
    EXPECT_EQ(g.tankX, 5);
    EXPECT_EQ(sim.creatures.creatureCount, 0) << "a new tank starts empty";
    EXPECT_EQ(viewState.viewMode, View::Tank);
    EXPECT_TRUE(Exists(base + "_4_4_4.dna")) << "the world was saved first";

    // Back through the door just made: the -x move control is offered now.
    Click(Control::MoveXMinus);
    EXPECT_EQ(g.tankX, 4);
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    Click(Control::CreateXMinus);   // no credit left: the create control of -x is not offered
    EXPECT_EQ(g.tankExists[CellIndex(3, 4, 4)], 0);
    window.reset();   // the world is kept under its name when the program ends
}
}  // namespace
