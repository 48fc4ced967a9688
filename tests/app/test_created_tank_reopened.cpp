// A tank just made is part of the world on disk from the save that made it:
// a world opened again from that save, before the new tank was ever left,
// can still enter it.
#include <filesystem>
#include <string>

#include "command_fixture.h"
#include "files/files_state.h"
#include "files/temp_path.h"
#include "sim/tank_grid.h"

namespace {
using CreatedTank = CommandFixture;

TEST_F(CreatedTank, CanBeEnteredInTheWorldOpenedFromTheSaveThatMadeIt) {
    const std::string base = TestTempBase();
    sim.grid.newTankCredit = 1;
    headless::AnswerFile(true, base + ".qvr");
    Click(128);   // a new tank at +x, saving the world first under the name asked for
    ASSERT_EQ(sim.grid.tankX, 5);
    headless::AnswerFile(true, base + ".qvr");
    Click(17);    // the world as that save left it, opened again: back in the first tank
    ASSERT_EQ(sim.grid.tankX, 4) << LastBoxText();
    ASSERT_EQ(sim.grid.tankExists[CellIndex(5, 4, 4)], 1);

    const size_t boxes = BoxCount();
    Click(114);   // through the door to the tank made
    EXPECT_EQ(BoxCount(), boxes) << LastBoxText();
    EXPECT_EQ(sim.grid.tankX, 5);
    EXPECT_EQ(sim.creatures.creatureCount, 0);
    window.reset();
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(base).parent_path()))
        if (entry.path().string().rfind(base, 0) == 0) std::filesystem::remove(entry.path());
}
}  // namespace
