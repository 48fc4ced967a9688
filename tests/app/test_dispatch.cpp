// Messages reach the virtual operations of the window object.
#include <gtest/gtest.h>

#include "app/frame_window.h"
#include "app/simple_app.h"
#include "platform/headless/headless.h"

namespace {
// Stands in for the application's window and writes down what the dispatch hands it. OnCommand and
// OnLButtonDown stop there without calling the base, so a test sees the routing alone.
struct Recorder : FrameWindow {
    Recorder() : FrameWindow("SimpleWindow", "", StyleCaption, 0, 0, 400, 550, nullptr, "T") {}
    int OnCommand(uintptr_t command) override {
        ++commands;
        lastCommand = command;
        return 0;
    }
    void OnLButtonDown(int x, int y) override {
        ++clicks;
        clickX = x;
        clickY = y;
    }
    int OnActivateApp(int active) override {
        activations.push_back(active);
        // Read from the window's message member while the handler runs, since the argument tells
        // only active or not, not which message brought it.
        activeMessage = message;
        return FrameWindow::OnActivateApp(active);
    }
    int commands = 0, clicks = 0, clickX = -1, clickY = -1;
    uintptr_t lastCommand = 0;
    uint32_t activeMessage = 0;
    std::vector<int> activations;
};

// The app is a fixture member, so it is built before SetUp resets the headless platform and
// outlives the Recorder each test makes on its stack.
struct Dispatch : ::testing::Test {
    void SetUp() override { headless::Reset(); }
    SimpleApp app{nullptr, nullptr};
};

TEST_F(Dispatch, SystemCommandsBelowTheDesktopRangeAreCommands) {
    Recorder w;
    WindowProc({plat::MsgSysCommand, 2, 0});
    EXPECT_EQ(w.commands, 1);
    EXPECT_EQ(w.lastCommand, 2u);
    WindowProc({plat::MsgSysCommand, 0xF020, 0});   // the desktop's own: default processing
    EXPECT_EQ(w.commands, 1);
    EXPECT_TRUE(plat::WindowExists());
    WindowProc({plat::MsgSysCommand, plat::SysCommandClose, 0});  // default close destroys the window
    EXPECT_FALSE(plat::WindowExists());
}

// Only the last press is kept, so the coordinates checked are those of the second: its y of -3
// must come out of the packed value with its sign.
TEST_F(Dispatch, AClickReachesTheButtonOperationInClientCoordinates) {
    Recorder w;
    WindowProc({plat::MsgLButtonDown, 0, plat::PackXY(12, 34)});
    WindowProc({plat::MsgLButtonDown, 0, plat::PackXY(399, -3)});   // a press dragged above the client area
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.clickX, 399);
    EXPECT_EQ(w.clickY, -3);
    EXPECT_EQ(app.MainWindow(), &w);
}

TEST_F(Dispatch, NcActivateReportsTheActivationOfItsOwnMessage) {
    Recorder w;
    WindowProc({plat::MsgNcActivate, 0, 0});
    ASSERT_EQ(w.activations.size(), 1u);
    EXPECT_EQ(w.activations[0], 0);
    EXPECT_EQ(w.activeMessage, (uint32_t)plat::MsgNcActivate);
    EXPECT_EQ(w.RunState(), 1);
}

// The window is destroyed before the loop is entered, so RunMessageLoop has to return by itself;
// the Recorder object outlives its window, which lets the handle be read afterwards.
TEST_F(Dispatch, DestroyingTheMainWindowEndsTheLoopWithZero) {
    Recorder w;
    w.StartFrameClock(10, 0, 0);
    EXPECT_EQ(app.IdleTaskCount(), 1);
    plat::WindowDestroy();
    EXPECT_EQ(app.RunMessageLoop(), 0);
    EXPECT_EQ(app.IdleTaskCount(), 0);   // the destroy handling removed the frame task
    EXPECT_EQ(w.Handle(), 0);            // gone after the non-client destroy
}

}  // namespace
