// The real window under Xvfb (started by tests/e2e/full_screen.sh): full
// screen taken in the display's one mode, the views drawn at 640 x 480 onto
// it, the same picture back in the window, and the window kept when the
// display has no room.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/tank_app.h"
#include "gfx/gfx_state.h"
#include "platform/sdl/sdl_window.h"
#include "sim/sim_state.h"
#include "views/view_state.h"

namespace {
struct RealWindow : ::testing::Test {
    std::unique_ptr<TankInstance> app;
    std::unique_ptr<TankApp> window;
    void SetUp() override {
        app = std::make_unique<TankInstance>(nullptr, nullptr);
        ASSERT_TRUE(app->initialised);
        window = std::make_unique<TankApp>(-1, 0, nullptr);
        ASSERT_NE(window->Handle(), 0) << "no display";
        ASSERT_FALSE(window->SetScreenMode(false));
        window->Show();
        window->InitialiseAllData();
    }
    void TearDown() override {
        window->startupState = TankApp::Startup::Intro;   // nothing to save
        window.reset();
        app.reset();
    }
    void Frame() {
        window->OnFrame(0, 0);
        SDL_PumpEvents();
    }
    // The buffer's picture through its colours, as the window must show it.
    std::vector<uint32_t> Expected(int width, int height) {
        const VEXEL& v = window->screen;
        DrawTarget t;
        std::vector<uint32_t> rgb;
        if (!VexelTarget(&t, &window->screen)) return rgb;
        const uint32_t* palette = gfx.fullScreen.palette;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t i = t.base[t.offset + y * t.step + x];
                const RgbQuad& c = v.colours[i];
                rgb.push_back(v.surface ? palette[i] : (uint32_t)c.red << 16 | (uint32_t)c.green << 8 | c.blue);
            }
        ScreenUnlock(&window->screen);
        return rgb;
    }
    // What the window's surface holds over width x height.
    static std::vector<uint32_t> Shown(int width, int height) {
        SDL_Surface* s = SDL_GetWindowSurface(plat::sdl::MainWindow());
        std::vector<uint32_t> rgb;
        if (!s || s->w < width || s->h < height) return rgb;
        SDL_LockSurface(s);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t pixel = 0;
                const uint8_t* p = (const uint8_t*)s->pixels + (size_t)y * s->pitch + x * s->format->BytesPerPixel;
                std::memcpy(&pixel, p, s->format->BytesPerPixel);
                uint8_t r, g, b;
                SDL_GetRGB(pixel, s->format, &r, &g, &b);
                rgb.push_back((uint32_t)r << 16 | (uint32_t)g << 8 | b);
            }
        SDL_UnlockSurface(s);
        return rgb;
    }
    static void WindowSize(int* w, int* h) { SDL_GetWindowSize(plat::sdl::MainWindow(), w, h); }
};

TEST_F(RealWindow, EntersTheDisplaysOneModeAndComesBackWithThePicture) {
    Frame();
    int w = 0, h = 0;
    WindowSize(&w, &h);
    ASSERT_EQ(w, 400);
    ASSERT_EQ(h, 550);
    const std::vector<uint32_t> windowed = Expected(400, 480);
    ASSERT_EQ(Shown(400, 480), windowed) << "the window shows the tank";

    ASSERT_TRUE(window->SetScreenMode(true));
    EXPECT_TRUE(SDL_GetWindowFlags(plat::sdl::MainWindow()) & SDL_WINDOW_FULLSCREEN);
    WindowSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(window->screen.width, 640);
    // Carried in: the window's picture is the top-left of the full-screen one.
    std::vector<uint32_t> carried = Expected(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(carried[(size_t)y * 640 + x], windowed[(size_t)y * 400 + x]) << x << "," << y;

    // The views draw the whole 640 x 480 and the display shows it.
    for (int i = 0; i < 5; ++i) Frame();
    const std::vector<uint32_t> drawn = Expected(640, 480);
    EXPECT_EQ(Shown(640, 480), drawn);
    int beyond = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 400; x < 640; ++x) beyond += drawn[(size_t)y * 640 + x] != drawn[0];
    EXPECT_GT(beyond, 0) << "something is drawn right of the window's width";

    // Back in the window, the last full-screen picture is there.
    EXPECT_FALSE(window->SetScreenMode(false));
    EXPECT_FALSE(SDL_GetWindowFlags(plat::sdl::MainWindow()) & SDL_WINDOW_FULLSCREEN);
    for (int i = 0; i < 50; ++i) {
        SDL_PumpEvents();
        WindowSize(&w, &h);
        if (w == 400 && h == 550) break;
        SDL_Delay(10);
    }
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 550);
    std::vector<uint32_t> back = Expected(400, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(back[(size_t)y * 400 + x], drawn[(size_t)y * 640 + x]) << x << "," << y;
    VexelPresent(&window->screen, 0, 0, 0);
    EXPECT_EQ(Shown(400, 480), back);
}

TEST_F(RealWindow, FallsBackToTheWindowWhenNoModeHoldsTheBuffer) {
    Frame();
    EXPECT_FALSE(window->SetScreenMode(true));
    EXPECT_FALSE(window->fullScreenFlag);
    EXPECT_EQ(VexelFullScreenOwner(), nullptr);
    EXPECT_FALSE(SDL_GetWindowFlags(plat::sdl::MainWindow()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(window->screen.width, 400);
    EXPECT_EQ(window->screen.height, 550);
    Frame();
    int w = 0, h = 0;
    WindowSize(&w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 550);
    EXPECT_EQ(Shown(400, 480), Expected(400, 480)) << "the views go on in the window";
}
}  // namespace

// The full-screen back-end hands its pixels out only while the buffer is
// locked: every view, the population page and the new-tank offer, which
// write pixels of their own as well as through the library, draw there.
TEST_F(RealWindow, EveryViewDrawsInFullScreen) {
    Frame();
    ASSERT_TRUE(window->SetScreenMode(true));
    sim.grid.newTankCredit = 2;
    for (const View view : kViews) {
        OpenView(view);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(viewState.viewMode, view);
    }
    OpenView(View::Tank);
    ShowPopulationPage(true);
    for (int i = 0; i < 3; ++i) Frame();
    const std::vector<uint32_t> page = Expected(640, 480);
    EXPECT_EQ(Shown(640, 480), page) << "the population page is shown";
    ShowPopulationPage(false);
    EXPECT_FALSE(window->SetScreenMode(false));
}
