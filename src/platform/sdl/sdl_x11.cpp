#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

namespace plat::sdl {
namespace {
struct LossWatch {
    // Kept after the window is gone: errors about it may still come in for
    // requests that were under way, and they are harmless.
    ::Window window = 0;
    bool lost = false;
    XErrorHandler previous = nullptr;
    void* xlib = nullptr;
};
LossWatch watch;

int OnXError(Display* display, XErrorEvent* error) {
    if (watch.window && error->resourceid == watch.window) {
        watch.lost = true;
        return 0;
    }
    return watch.previous ? watch.previous(display, error) : 0;
}

// SDL loads Xlib at run time. Its error handler is set in that same copy, so
// the program needs no link to X11 of its own.
void HookXErrors() {
    if (watch.xlib) return;
    watch.xlib = SDL_LoadObject("libX11.so.6");
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    auto set = watch.xlib ? (SetHandler)SDL_LoadFunction(watch.xlib, "XSetErrorHandler") : nullptr;
    if (set) watch.previous = set(OnXError);
}
}  // namespace

void WatchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    HookXErrors();
    watch.window = info.info.x11.window;
    watch.lost = false;
    // The destroy notice reaches us only as a raw X event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsLossNotice(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return watch.window && x.type == DestroyNotify && x.xdestroywindow.window == watch.window;
}

bool LostMeanwhile() {
    bool lost = watch.lost;
    watch.lost = false;
    return lost;
}
}  // namespace plat::sdl
