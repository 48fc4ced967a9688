// Messages reach the virtual operations of the window object.
#include <gtest/gtest.h>

#include "app/frame_window.h"
#include "app/simple_app.h"
#include "platform/headless/headless.h"

namespace {
// Stands in for the program's window: WindowProc takes a bare message, with no window argument,
// and these overrides record what it passed on. The tests then compare the counters and the last
// arguments.
struct Recorder : FrameWindow {
    Recorder() : FrameWindow("SimpleWindow", "", StyleCaption, 0, 0, 400, 550, nullptr, "T") {}
    int OnCommand(int code, uintptr_t wp, intptr_t) override {
        ++commands;
        lastCommand = wp;
        lastNotify = code;
        return 0;
    }
    void OnGetMinMaxInfo(intptr_t) override { ++minMaxInfos; }
    void OnLButtonDown(uintptr_t, intptr_t lp, int y) override {
        ++clicks;
        clickX = (int)(lp & 0xFFFF);
        clickY = y;
    }
    // Records the call, then hands on to the base operation, which still has to change the run
    // state that the tests read afterwards.
    int OnActivateApp(int active) override {
        activations.push_back(active);
        // Copies the window's current message, so a test can tell which message caused the
        // activation change.
        activeMessage = message;
        return FrameWindow::OnActivateApp(active);
    }
    int commands = 0, minMaxInfos = 0, clicks = 0, clickX = -1, clickY = -1, lastNotify = -1;
    uintptr_t lastCommand = 0;
    uint32_t activeMessage = 0;
    std::vector<int> activations;
};

struct Dispatch : ::testing::Test {
    void SetUp() override { headless::Reset(); }
    // Built before SetUp runs and destroyed after the test body, so the application outlives each
    // window made in a test.
    SimpleApp app{nullptr, nullptr};
};

TEST_F(Dispatch, SystemCommandsBelowTheDesktopRangeAreCommands) {
    Recorder w;
    WindowProc({plat::MsgSysCommand, 2, 0});
    EXPECT_EQ(w.commands, 1);
    EXPECT_EQ(w.lastCommand, 2u);
    WindowProc({plat::MsgSysCommand, 0xF020, 0});   // the desktop's own: default processing
    EXPECT_EQ(w.commands, 1);
    // The high word carries the notification code and the low word the command: 0x50007 gives code
    // 5 and command 7.
    WindowProc({plat::MsgCommand, (5u << 16) | 7u, 0});
    EXPECT_EQ(w.commands, 2);
    EXPECT_EQ(w.lastNotify, 5);
    EXPECT_TRUE(plat::WindowExists());
    WindowProc({plat::MsgSysCommand, plat::SysCommandClose, 0});  // default close destroys the window
    EXPECT_FALSE(plat::WindowExists());
}

TEST_F(Dispatch, DoubleClicksDoNotReachTheButtonOperation) {
    Recorder w;
    WindowProc({plat::MsgLButtonDown, 1, plat::PackXY(12, 34)});
    WindowProc({plat::MsgLButtonDblClk, 1, plat::PackXY(12, 34)});
    WindowProc({plat::MsgRButtonDblClk, 2, plat::PackXY(12, 34)});
    // Three button messages were sent, but only the plain left press counts.
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.clickX, 12);
    EXPECT_EQ(w.clickY, 34);
}

TEST_F(Dispatch, MessagesDuringCreationReachTheBaseOperations) {
    Recorder w;  // creation delivers the size-limit query before Recorder exists
    // While the base constructor runs, a virtual call resolves to FrameWindow's own version, so
    // the override has seen nothing yet.
    EXPECT_EQ(w.minMaxInfos, 0);
    WindowProc({plat::MsgGetMinMaxInfo, 0, 0});
    EXPECT_EQ(w.minMaxInfos, 1);
    EXPECT_EQ(app.MainWindow(), &w);
}

TEST_F(Dispatch, PaletteChangesCausedByTheWindowItselfRealiseNothing) {
    Recorder w;
    w.palette = 1;
    // Only differences from this value are checked, so realisations made earlier do not matter.
    int before = w.paletteRealisations;
    WindowProc({plat::MsgPaletteChanged, plat::OwnWindow, 0});
    EXPECT_EQ(w.paletteRealisations, before);
    WindowProc({plat::MsgPaletteChanged, plat::OtherWindow, 0});
    EXPECT_EQ(w.paletteRealisations, before + 1);
    // This query realises once more, giving before + 2 in total.
    WindowProc({plat::MsgQueryNewPalette, 0, 0});
    EXPECT_EQ(w.paletteRealisations, before + 2);
}

TEST_F(Dispatch, NcActivateReportsTheActivationOfItsOwnMessage) {
    Recorder w;
    WindowProc({plat::MsgNcActivate, 0, 0});
    ASSERT_EQ(w.activations.size(), 1u);
    EXPECT_EQ(w.activations[0], 0);
    EXPECT_EQ(w.activeMessage, (uint32_t)plat::MsgNcActivate);
    EXPECT_EQ(w.RunState(), 1);
}

TEST_F(Dispatch, DestroyingTheMainWindowEndsTheLoopWithZero) {
    Recorder w;
    w.StartFrameClock(10, 0, 0);
    EXPECT_EQ(app.IdleTaskCount(), 1);
    // The window goes before the loop starts; the loop still has to handle what that left behind
    // and return 0. The C++ object w lives on, so its handle can be read.
    plat::WindowDestroy();
    EXPECT_EQ(app.RunMessageLoop(), 0);
    EXPECT_EQ(app.IdleTaskCount(), 0);   // the destroy handling removed the frame task
    EXPECT_EQ(w.Handle(), 0);            // gone after the non-client destroy
}

TEST_F(Dispatch, AMenuStopsTheFramesUntilItCloses) {
    Recorder w;
    WindowProc({plat::MsgSetCursor, plat::OwnWindow, 0});  // mouse message 0: a menu is open
    EXPECT_EQ(w.RunState(), 1);
    // Taken after the menu has opened, so the later rise can only come from its closing.
    int invalidations = headless::Window().invalidations;
    // Flags of 0xFFFF together with a zero menu handle are the desktop's notice that the menu has
    // closed.
    WindowProc({plat::MsgMenuSelect, 0xFFFF0000u, 0});
    EXPECT_EQ(w.RunState(), 0);
    EXPECT_GT(headless::Window().invalidations, invalidations);
}
}  // namespace
