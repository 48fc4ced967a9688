// A tank just made is part of the world on disk from the moment it is made:
// a world opened again before the new tank was ever left finds its files,
// and both tanks can be entered.
#include <filesystem>
#include <string>

#include "command_fixture.h"
#include "files/files_state.h"
#include "sim/tank_grid.h"
#include "support/test_folder.h"

namespace {
using CreatedTank = CommandFixture;

TEST_F(CreatedTank, CanBeEnteredInTheWorldOpenedFromTheSaveThatMadeIt) {
    const std::string base = TestTempBase();
    sim.grid.newTankCredit = 1;
    headless::AnswerFile(true, base + ".qvr");
    Click(Control::CreateXPlus);   // a new tank at +x, saving the world first under the name asked for
    ASSERT_EQ(sim.grid.tankX, 5);
    headless::AnswerFile(true, base + ".qvr");
    Click(Control::LoadWorld);   // the world as that save left it, opened again: in the new tank
    ASSERT_EQ(sim.grid.tankX, 5) << LastBoxText();
    ASSERT_EQ(sim.grid.tankExists[CellIndex(4, 4, 4)], 1);
    EXPECT_EQ(sim.creatures.creatureCount, 0);

    const size_t boxes = BoxCount();
    Click(Control::MoveXMinus);   // through the door back to the first tank, and on to the new one again
    EXPECT_EQ(BoxCount(), boxes) << LastBoxText();
    EXPECT_EQ(sim.grid.tankX, 4);
    EXPECT_GT(sim.creatures.creatureCount, 0);
    Click(Control::MoveXPlus);
    EXPECT_EQ(BoxCount(), boxes) << LastBoxText();
    EXPECT_EQ(sim.grid.tankX, 5);
    EXPECT_EQ(sim.creatures.creatureCount, 0);
    window.reset();
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(base).parent_path()))
        if (entry.path().string().rfind(base, 0) == 0) std::filesystem::remove(entry.path());
}
}  // namespace
