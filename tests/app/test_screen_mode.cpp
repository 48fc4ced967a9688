// The main window's screen mode on the scripted display: full screen at
// 640 x 480 without a caption, back to the 400 x 550 window, the fallback
// when the display has no room, and Print Screen copying the picture only in
// full screen.
#include <gtest/gtest.h>

#include <memory>

#include "app/tank_app.h"
#include "gfx/gfx_state.h"
#include "platform/headless/headless.h"

namespace {
// Drives a real TankApp against the display modes a test scripts and compares three places that
// must agree: the window's own flag, style and screen, the sizes in gfx, and what the headless
// backend recorded. Open builds the program and its window and has to come first in a test;
// ExpectWindow is the shared check for the 400 x 550 state. SetScreenMode answers with the mode
// that now holds, so false means a window, whether it was asked for or fallen back to.
struct ScreenMode : ::testing::Test {
    std::unique_ptr<TankInstance> app;
    std::unique_ptr<TankApp> window;
    void Open(const std::vector<plat::DisplayMode>& modes) {
        headless::Reset();
        // gfx is shared state, so the full-screen part is cleared before a new window is made.
        gfx.fullScreen = FullScreenState{};
        headless::SetDisplayModes(modes);
        app = std::make_unique<TankInstance>(nullptr, nullptr);
        ASSERT_TRUE(app->initialised);
        window = std::make_unique<TankApp>(-1, 0, nullptr);
        ASSERT_NE(window->Handle(), 0);
        ASSERT_FALSE(window->SetScreenMode(false));
    }
    void TearDown() override {
        // The window goes before the instance, the reverse of the order in Open.
        window.reset();
        app.reset();
    }
    void ExpectWindow() {
        EXPECT_FALSE(window->fullScreenFlag);
        EXPECT_NE(window->Style() & StyleCaption, 0u);
        EXPECT_EQ(gfx.screenWidth, 400);
        EXPECT_EQ(gfx.screenHeight, 550);
        EXPECT_EQ(window->screen.width, 400);
        EXPECT_EQ(window->screen.height, 550);
        EXPECT_EQ(headless::Window().clientWidth, 400);
        EXPECT_EQ(headless::Window().clientHeight, 550);
        EXPECT_FALSE(headless::FullScreen().active);
        EXPECT_EQ(VexelFullScreenOwner(), nullptr);
    }
};

TEST_F(ScreenMode, FullScreenAndBack) {
    Open({{1024, 768, 32}, {640, 480, 32}});
    ASSERT_TRUE(window->SetScreenMode(true));
    EXPECT_TRUE(window->fullScreenFlag);
    EXPECT_EQ(window->Style() & StyleCaption, 0u);
    EXPECT_EQ(gfx.screenWidth, 640);
    EXPECT_EQ(gfx.screenHeight, 480);
    EXPECT_EQ(headless::FullScreen().width, 640);
    EXPECT_EQ(VexelFullScreenOwner(), &window->screen);
    EXPECT_FALSE(window->SetScreenMode(false));
    ExpectWindow();
}

TEST_F(ScreenMode, NoRoomOnTheDisplayKeepsTheWindow) {
    Open({{512, 384, 32}});
    EXPECT_FALSE(window->SetScreenMode(true));
    ExpectWindow();
}

TEST_F(ScreenMode, PrintScreenCopiesThePictureOnlyInFullScreen) {
    Open({{640, 480, 32}});
    window->OnKeyUp(plat::KeySnapshot, 0);
    EXPECT_TRUE(headless::Clipboard().empty()) << "the desktop's own copy serves a window";
    ASSERT_TRUE(window->SetScreenMode(true));
    // One colour over the whole screen makes the byte checked at the end independent of the order
    // of the rows.
    VexelClear(&window->screen, 33);
    // Another key comes first, to show that full screen alone does not cause a copy.
    window->OnKeyUp(plat::KeyReturn, 0);
    EXPECT_TRUE(headless::Clipboard().empty());
    window->OnKeyUp(plat::KeySnapshot, 0);
    const std::vector<uint8_t>& dib = headless::Clipboard();
    // One byte a pixel after the header block: 640 * 480 = 307200, with no padding since 640
    // divides by 4.
    ASSERT_EQ(dib.size(), (size_t)kHeaderBlockBytes + 640 * 480);
    const BitmapInfoHeader* header = (const BitmapInfoHeader*)dib.data();
    EXPECT_EQ(header->width, 640);
    EXPECT_EQ(header->height, 480);
    EXPECT_EQ(dib[kHeaderBlockBytes + 1234], 33);
}
}  // namespace
