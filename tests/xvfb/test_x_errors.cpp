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
}  // namespace
