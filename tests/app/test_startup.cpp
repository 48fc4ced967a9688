// Start-up and shut-down of the whole program on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tank_app.h"
#include "platform/headless/headless.h"
#include "platform/resource_table.h"
#include "sim/creature.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "views/view_state.h"

namespace {
std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& b : headless::Boxes()) texts.push_back(b.text);
    return texts;
}

TEST(Startup, ADamagedArchiveEndsTheStartWithBothMessages) {
    headless::Reset();
    size_t size = 0;
    const uint8_t* real = plat::ResourceFind("DAR", "QUORVAN_DAR", &size);
    ASSERT_NE(real, nullptr);
    // The archive cut short in the middle: fewer than 698 entries can be entered.
    std::vector<uint8_t> cut(real, real + size / 2);
    plat::ResourceOverride("DAR", "QUORVAN_DAR", cut.data(), cut.size());
    int code = RunKelvora(nullptr, nullptr, 1);
    plat::ResourceOverride("DAR", "QUORVAN_DAR", nullptr, 0);
    EXPECT_NE(code, 0) << "a failed start tells the shell";
    std::vector<std::string> texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "!PatEntryDAR");
    EXPECT_EQ(texts.back(), "起動に失敗しました。\nStart-up failed.");
    EXPECT_EQ(headless::Boxes().back().icon, plat::IconError);
    EXPECT_FALSE(headless::Window().exists);   // no window was made
}


TEST(Startup, TheProgramBuildsAWorldRunsAndClosesWithZero) {
    headless::Reset();
    // Five seconds of the start-up sequence, then a second of the world.
    headless::QueueAt(6000, {plat::MsgClose, 0, 0});
    headless::AnswerBox(plat::AnswerDiscard);   // the world has no name: the close asks
    int code = RunKelvora(nullptr, nullptr, 1);
    EXPECT_EQ(code, 0);
    const auto& w = headless::Window();
    EXPECT_EQ(w.title, "Kelvora Ver. 1.0");
    EXPECT_EQ(w.icon, "KELVORA");   // the class's icon, found among the embedded resources
    EXPECT_EQ(w.clientWidth, 400);
    EXPECT_EQ(w.clientHeight, 550);
    EXPECT_TRUE(w.shown);
    EXPECT_GE(w.presents, 570);          // about a hundred frames a second
    EXPECT_LE(w.presents, 630);
    ASSERT_EQ(w.menuItems.size(), 1u);
    EXPECT_EQ(w.menuItems[0], "About...");
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    EXPECT_EQ(sim.grid.tankExists[CellIndex(4, 4, 4)], 1);
    EXPECT_EQ(sim.substances.mixCount, 10);
    // Whatever the start-up sequence took before, the world's pictures follow
    // one another: tile sheet, 50 creatures, 32 floor strips, 24 plant
    // templates, 10 mix icons.
    const int tiles = viewState.tileSheetPattern;
    EXPECT_EQ(tiles, 698) << "the world's pictures start right after the archive, as in every run";
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sim.creatures.creatures[i].patternSlot, tiles + 1 + i) << i;
    for (int k = 0; k < 32; ++k) EXPECT_EQ(sim.scenery.floorStrips[k], tiles + 51 + k) << k;
    for (int k = 0; k < 24; ++k) EXPECT_EQ(sim.scenery.plantTemplates[k].patternSlot, tiles + 83 + k) << k;
    for (int m = 0; m < 10; ++m) EXPECT_EQ(sim.substances.mixIcon[m], tiles + 107 + m) << m;
    ASSERT_EQ(headless::Boxes().size(), 1u) << "nothing but the close asked or told anything";
    EXPECT_EQ(headless::Boxes()[0].buttons, plat::BoxSaveDiscardCancel);
    // The frames slept the time between them instead of spinning.
    EXPECT_GE(headless::SleptMilliseconds(), 3000u);
}
}  // namespace

namespace {
TEST(Startup, PausingWritesPauseIntoTheBackBuffer) {
    headless::Reset();
    TankInstance app(nullptr, nullptr);
    ASSERT_TRUE(app.initialised);
    TankApp window(-1, 0, nullptr);
    ASSERT_NE(window.Handle(), 0);
    VexelClear(&window.screen, 0);
    auto topLeft = [&] {
        int marked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 40; ++x) marked += window.screen.pixels[window.screen.row0Offset + y * window.screen.rowStep + x] != 0;
        return marked;
    };
    EXPECT_EQ(topLeft(), 0);
    int invalidations = headless::Window().invalidations;
    window.SetRunState(1, 1);
    EXPECT_EQ(headless::Window().title, "Kelvora Ver. 1.0 (Pause)");
    EXPECT_GT(topLeft(), 50);                                   // the word is there
    EXPECT_GT(headless::Window().invalidations, invalidations);  // and the paint will show it
}
}  // namespace
