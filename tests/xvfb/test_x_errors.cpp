// X errors under Xvfb (started by tests/e2e/x_errors.sh): an error about a
// window of ours that is gone (a request still under way when a box closed)
// never ends the program; an error about anything else still does.
// gtest first: Xlib's headers define names such as None and Bool as macros.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_x11.h"

namespace {
// A request about the window `id` that the server answers with BadWindow
// once it is gone, sent and waited for; then the process exits with 0.
void SendToAndExit(SDL_Window* made, bool known, bool destroy) {
    if (!plat::WindowCreate("main", 400, 550, true)) _exit(5);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(made, &info) || info.subsystem != SDL_SYSWM_X11) _exit(6);
    Display* display = info.info.x11.display;
    const ::Window id = info.info.x11.window;
    if (known) plat::sdl::KnowAsOurs(made);
    if (destroy) SDL_DestroyWindow(made);
    void* xlib = SDL_LoadObject("libX11.so.6");
    using Send = Status (*)(Display*, ::Window, Bool, long, XEvent*);
    using Sync = int (*)(Display*, Bool);
    auto send = (Send)SDL_LoadFunction(xlib, "XSendEvent");
    auto sync = (Sync)SDL_LoadFunction(xlib, "XSync");
    if (!send || !sync) _exit(7);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.format = 32;
    send(display, id, False, 0, &event);
    sync(display, False);
    std::exit(0);
}

// Where window 0 lies, asked as SDL asks of a window that is going: the
// server answers BadWindow for resource 0. Then the process exits with 0.
void AskWhereNoWindowIsAndExit() {
    if (!plat::WindowCreate("main", 400, 550, true)) _exit(5);
    SDL_Window* main = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!main || !SDL_GetWindowWMInfo(main, &info) || info.subsystem != SDL_SYSWM_X11) _exit(6);
    Display* display = info.info.x11.display;
    void* xlib = SDL_LoadObject("libX11.so.6");
    using Translate = Bool (*)(Display*, ::Window, ::Window, int, int, int*, int*, ::Window*);
    using Sync = int (*)(Display*, Bool);
    auto translate = (Translate)SDL_LoadFunction(xlib, "XTranslateCoordinates");
    auto sync = (Sync)SDL_LoadFunction(xlib, "XSync");
    if (!translate || !sync) _exit(7);
    int x = 0, y = 0;
    ::Window child = 0;
    translate(display, 0, info.info.x11.window, 0, 0, &x, &y, &child);
    sync(display, False);
    std::exit(0);
}

SDL_Window* Box() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    return SDL_CreateWindow("box", 0, 0, 100, 50, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
}

TEST(XErrors, AnErrorAboutAGoneWindowOfOursIsNotFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendToAndExit(Box(), true, true), ::testing::ExitedWithCode(0), "");
}

TEST(XErrors, AnErrorAboutAWindowNotOursStillEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The same gone window, never made known as ours: Xlib's own answer.
    EXPECT_EXIT(SendToAndExit(Box(), false, true), ::testing::ExitedWithCode(1), "BadWindow");
}
TEST(XErrors, AnErrorAboutNoWindowAtAllIsNotFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AskWhereNoWindowIsAndExit(), ::testing::ExitedWithCode(0), "");
}
}  // namespace
