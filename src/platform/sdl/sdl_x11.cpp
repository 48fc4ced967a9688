#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

#include "platform/window_scale.h"

namespace plat::sdl {
namespace {
struct LossWatch {
    // Kept after the window is gone: errors about it may still come in for
    // requests that were under way, and they are harmless.
    ::Window window = 0;
    bool lost = false;
    XErrorHandler previous = nullptr;
    void* xlib = nullptr;
    // Every other window the program made (its boxes and dialogs), also
    // after they are gone. The oldest are forgotten once the table is full.
    ::Window ours[64] = {};
    int oursNext = 0;
};
LossWatch watch;

bool Ours(::Window id) {
    if (!id) return false;
    for (::Window w : watch.ours)
        if (w == id) return true;
    return false;
}

// Xlib's own answer to an error ends the process, and SDL's answer passes it
// on. An error about a window of ours that is gone (a request still under
// way when it was destroyed) is no reason to end, and one about the main
// window means that another program destroyed it. Nor is a BadWindow about
// no window at all: SDL asks where a window lies (TranslateCoords) while a
// box's window is being closed, and the server answers for window 0.
int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->resourceid == 0) return 0;
    if (watch.window && error->resourceid == watch.window) {
        watch.lost = true;
        return 0;
    }
    if (Ours(error->resourceid)) return 0;
    return watch.previous ? watch.previous(display, error) : 0;
}

// SDL loads Xlib at run time, and so do we: the same copy, so the error
// handler set here is the one SDL's calls meet, and the program needs no
// link to X11 of its own.
void* Xlib() {
    if (!watch.xlib) watch.xlib = SDL_LoadObject("libX11.so.6");
    return watch.xlib;
}

void HookXErrors() {
    static bool hooked = false;
    if (hooked || !Xlib()) return;
    hooked = true;
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    auto set = (SetHandler)SDL_LoadFunction(Xlib(), "XSetErrorHandler");
    if (set) watch.previous = set(OnXError);
}

bool X11Info(SDL_Window* window, SDL_SysWMinfo* info) {
    SDL_VERSION(&info->version);
    return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

::Window X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    return X11Info(window, &info) ? info.info.x11.window : 0;
}
}  // namespace

void WatchForLoss(SDL_Window* window) {
    const ::Window id = X11Window(window);
    if (!id) return;
    HookXErrors();
    watch.window = id;
    watch.lost = false;
    // The destroy notice reaches us only as a raw X event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void KnowAsOurs(SDL_Window* window) {
    const ::Window id = X11Window(window);
    if (!id || Ours(id)) return;
    HookXErrors();
    watch.ours[watch.oursNext] = id;
    watch.oursNext = (watch.oursNext + 1) % (int)(sizeof watch.ours / sizeof watch.ours[0]);
}

bool IsLossNotice(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return watch.window && x.type == DestroyNotify && x.xdestroywindow.window == watch.window;
}

double XftDpi(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Info(window, &info) || !Xlib()) return 0;
    using ResourceText = char* (*)(Display*);
    auto text = (ResourceText)SDL_LoadFunction(Xlib(), "XResourceManagerString");
    return text ? XftDpiIn(text(info.info.x11.display)) : 0;
}

double ScreenDpi(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Info(window, &info) || !info.info.x11.display) return 0;
    Display* display = info.info.x11.display;
    const int screen = DefaultScreen(display), millimetres = DisplayWidthMM(display, screen);
    return millimetres > 0 ? DisplayWidth(display, screen) * 25.4 / millimetres : 0;
}

bool LostMeanwhile() {
    bool lost = watch.lost;
    watch.lost = false;
    return lost;
}
}  // namespace plat::sdl
