// The real window on SDL2: one window, its events turned into our messages,
// the 8-bit picture converted through its palette only when it is presented.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/end_signals.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_x11.h"
#include "platform/window_scale.h"

namespace plat {
namespace {
struct Window {
    SDL_Window* window = nullptr;
    int clientWidth = 0, clientHeight = 0;   // in picture pixels
    int scale = 1;                           // window pixels a picture pixel, each way
    bool fullScreen = false;                 // the display's mode: its own pixels, unscaled
    // What the window shows now, to send only the rows that changed.
    std::vector<uint8_t> shown;
    uint32_t shownPalette[256] = {};
    uint32_t mapped[256] = {};
    int shownWidth = 0, shownHeight = 0, shownX = 0, shownY = 0, shownScale = 0;
    SDL_Surface* shownSurface = nullptr;
    bool exposed = true;
    std::deque<Message> pending;   // messages made by us, delivered before SDL's
    std::vector<int> menuIds;      // appended system-menu items, offered as F1, F2, ...
    bool cursorShown = true;
    SDL_Cursor* arrow = nullptr;   // our own arrow, once one is set
    int arrowTipX = 0, arrowTipY = 0;   // its tip in client pixels, as asked
    bool videoReady = false;
    bool videoRefused = false;     // no display: said once, not tried again
    sdl::KeyScancodes keyScancodes;        // mapped on the first poll and on every layout change
    bool keysMapped = false;
};
Window w;
const auto start = std::chrono::steady_clock::now();

int PixelScale() { return w.fullScreen ? 1 : w.scale; }
// Our arrow again, its tip as far from the pointer's spot in window pixels
// as asked in client pixels; after every change of PixelScale.
void RemakeArrow();

ScreenRect WorkArea() {
    SDL_Rect usable{0, 0, 0, 0};
    const int display = w.window ? std::max(SDL_GetWindowDisplayIndex(w.window), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {0, 0, 1 << 16, 1 << 16};
    return {usable.x, usable.y, usable.w, usable.h};
}

// Known once the window manager has framed the shown window; none before.
FrameSizes Frame() {
    FrameSizes f;
    if (!w.window || SDL_GetWindowBordersSize(w.window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
    return f;
}

// The window, its frame included, inside the work area of its display.
void PlaceWindow() {
    if (!w.window || w.fullScreen) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(w.window, &x, &y);
    int placedX = x, placedY = y;
    PlaceInWorkArea(&placedX, &placedY, w.clientWidth * w.scale, w.clientHeight * w.scale, Frame(), WorkArea());
    if (placedX != x || placedY != y) SDL_SetWindowPosition(w.window, placedX, placedY);
}

void ResizeWindow() {
    SDL_SetWindowSize(w.window, w.clientWidth * w.scale, w.clientHeight * w.scale);
    w.exposed = true;
    PlaceWindow();
}

// SDL's drivers that show nothing: taken only when asked for by name in
// SDL_VIDEODRIVER (a comma-separated list), as tests do.
bool ShowsNothingUnasked(const char* driver) {
    if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0 &&
        SDL_strcasecmp(driver, "evdev") != 0)
        return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string list = asked ? asked : "";
    for (size_t at = 0; at <= list.size();) {
        size_t end = std::min(list.find(',', at), list.size());
        if (SDL_strcasecmp(list.substr(at, end - at).c_str(), driver) == 0) return false;
        at = end + 1;
    }
    return true;
}

bool VideoInit() {
    if (w.videoReady) return true;
    if (w.videoRefused) return false;
    // The picture is converted by us and handed to the window as it is; a
    // renderer behind the window surface (often software OpenGL) would only
    // add copies, which cost more than everything else a frame does.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The end signals are ours (WatchEndSignals): SDL would turn them into a
    // quit event, which looks like a close and would ask the user. A close of
    // the last window is a close, not a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    bool ready = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Without a display SDL falls back to a driver that shows nothing, and
    // the program would run unseen for ever.
    if (ready && ShowsNothingUnasked(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ready = false;
    }
    if (!ready) {
        const char* display = SDL_getenv("DISPLAY");
        if (display && *display)
            std::fprintf(stderr, "kelvora: cannot open display \"%s\"\n", display);
        else
            std::fprintf(stderr, "kelvora: cannot open display: DISPLAY is not set\n");
        w.videoRefused = true;
        return false;
    }
    w.videoReady = true;
    return true;
}

// Turns one SDL event into zero or more messages on the pending queue.
void Translate(const SDL_Event& e) {
    auto push = [](uint32_t code, uintptr_t wp, intptr_t lp) { w.pending.push_back({code, wp, lp}); };
    switch (e.type) {
        case SDL_QUIT:
            // The desktop asks the program to quit: a close, which may ask first.
            if (w.window) push(MsgClose, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: push(MsgClose, 0, 0); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: push(MsgNcActivate, 1, 0); push(MsgActivateApp, 1, 0); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: push(MsgNcActivate, 0, 0); push(MsgActivateApp, 0, 0); break;
                case SDL_WINDOWEVENT_MINIMIZED: push(MsgSize, SizeMinimized, 0); break;
                case SDL_WINDOWEVENT_RESTORED: push(MsgSize, SizeRestored, PackXY(w.clientWidth, w.clientHeight)); break;
                case SDL_WINDOWEVENT_EXPOSED:
                    w.exposed = true;   // the desktop lost what we showed: send it all again
                    WindowInvalidate(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: w.exposed = true; break;
                // Framed now: the frame's size is known and counts too.
                case SDL_WINDOWEVENT_SHOWN: PlaceWindow(); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            // The window picks its cursor as the pointer moves over it.
            push(MsgSetCursor, 0, 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The second press of a double click is not a click of its own:
            // a double click acts once.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.clicks != 2)
                push(MsgLButtonDown, 0,
                     PackXY(WindowToPicture(e.button.x, PixelScale()), WindowToPicture(e.button.y, PixelScale())));
            break;
        case SDL_KEYMAPCHANGED:
            w.keysMapped = false;
            break;
        case SDL_SYSWMEVENT:
            // Destroyed by another program: the same path as our own destroy.
            if (sdl::IsLossNotice(e)) WindowDestroy();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int key = sdl::KeyFromSdl(e.key.keysym.sym);
            if (!key) break;
            int item = key - KeyF1;
            if (item >= 0 && item < (int)w.menuIds.size()) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) push(MsgSysCommand, (uintptr_t)w.menuIds[item], 0);
                break;
            }
            intptr_t lp = 1 | ((intptr_t)e.key.keysym.scancode << 16);
            if (e.type == SDL_KEYUP) lp |= (intptr_t)0xC0000000;
            push(e.type == SDL_KEYDOWN ? MsgKeyDown : MsgKeyUp, (uintptr_t)key, lp);
            break;
        }
        default:
            break;
    }
}
}  // namespace

bool PeekMessage(Message* out) {
    if (TakeEndRequest()) {
        *out = {MsgEndSession, 0, 0};
        return true;
    }
    if (w.window && sdl::LostMeanwhile()) WindowDestroy();
    if (w.pending.empty() && w.videoReady) {
        SDL_Event e;
        while (w.pending.empty() && SDL_PollEvent(&e)) Translate(e);
    }
    if (w.pending.empty()) return false;
    *out = w.pending.front();
    w.pending.pop_front();
    return true;
}

// A signal does not wake SDL's wait, so the wait looks at the end request
// every tenth of a second.
void WaitMessage() {
    while (w.pending.empty() && w.videoReady && !EndRequested())
        if (SDL_WaitEventTimeout(nullptr, 100)) return;
}

void PostMessage(const Message& m) { w.pending.push_back(m); }
void PostQuit(int exitCode) { w.pending.push_back({MsgQuit, (uintptr_t)(intptr_t)exitCode, 0}); }

bool KeyHeld(int key) {
    if (!w.videoReady) return false;
    if (!w.keysMapped) {
        w.keyScancodes = sdl::MapKeyScancodes();
        w.keysMapped = true;
    }
    return sdl::KeyHeldIn(w.keyScancodes, key, SDL_GetKeyboardState(nullptr));
}

bool WindowCreate(const char* title, int clientWidth, int clientHeight, bool caption) {
    if (!VideoInit()) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN | (caption ? 0 : SDL_WINDOW_BORDERLESS);
    w.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                clientWidth * w.scale, clientHeight * w.scale, flags);
    if (!w.window) return false;
    sdl::WatchForLoss(w.window);
    w.clientWidth = clientWidth;
    w.clientHeight = clientHeight;
    return true;
}

void WindowDestroy() {
    if (!w.window) return;
    if (w.arrow) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(w.arrow);
        w.arrow = nullptr;
    }
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
    w.pending.push_back({MsgDestroy, 0, 0});
    w.pending.push_back({MsgNcDestroy, 0, 0});
}

bool WindowExists() { return w.window != nullptr; }
void WindowShow() {
    if (!w.window) return;
    PlaceWindow();
    SDL_ShowWindow(w.window);
    PlaceWindow();
}
void WindowSetTitle(const char* text) { if (w.window) SDL_SetWindowTitle(w.window, text ? text : ""); }
void WindowSetCaption(bool caption) { if (w.window) SDL_SetWindowBordered(w.window, caption ? SDL_TRUE : SDL_FALSE); }
void WindowSetClientSize(int width, int height) {
    if (!w.window) return;
    w.clientWidth = width;
    w.clientHeight = height;
    if (!w.fullScreen) ResizeWindow();
}

int WindowSetScale(int scale) {
    if (!w.window) return w.scale;
    const int taken = LargestScaleThatFits(scale, w.clientWidth, w.clientHeight, Frame(), WorkArea());
    if (taken == w.scale) return taken;
    w.scale = taken;
    if (!w.fullScreen) {
        ResizeWindow();
        WindowInvalidate(false);
        RemakeArrow();
    }
    return taken;
}
int WindowScale() { return w.scale; }

int WindowScaleForDisplay() {
    if (!VideoInit()) return 1;
    const int display = w.window ? std::max(SDL_GetWindowDisplayIndex(w.window), 0) : 0;
    // The monitor's own size where SDL knows it, else the X screen's.
    float diagonal = 0, horizontal = 0, vertical = 0;
    const double measured = SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0
                                ? horizontal
                                : sdl::ScreenDpi(w.window);
    return ScaleForDisplay(sdl::XftDpi(w.window), measured);
}
void WindowInvalidate(bool) {
    for (auto& m : w.pending)
        if (m.code == MsgPaint) return;
    w.pending.push_back({MsgPaint, 0, 0});
}
void WindowAppendMenuItem(int id, const char*) { w.menuIds.push_back(id); }

void CursorShow(bool shown) {
    if (shown == w.cursorShown) return;
    w.cursorShown = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

// A plain arrow, black edge ('#') round a white inside ('-').
constexpr const char* kArrow[] = {
    "#",           "##",          "#-#",         "#--#",        "#---#",       "#----#",
    "#-----#",     "#------#",    "#-------#",   "#--------#",  "#-----#####", "#--#--#",
    "#-# #--#",    "##  #--#",    "#    #--#",   "     #--#",   "      ##",
};

namespace {
void MakeArrow(int tipX, int tipY) {
    constexpr int kRows = sizeof kArrow / sizeof kArrow[0];
    const int width = (tipX + 11 + 7) / 8 * 8, height = tipY + kRows;
    std::vector<Uint8> data(width / 8 * height), mask(width / 8 * height);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; kArrow[r][c]; ++c) {
            if (kArrow[r][c] == ' ') continue;
            const int x = tipX + c, y = tipY + r, at = y * (width / 8) + x / 8;
            const Uint8 bit = (Uint8)(0x80 >> (x % 8));
            mask[at] |= bit;
            if (kArrow[r][c] == '#') data[at] |= bit;   // data and mask set: black; mask alone: white
        }
    SDL_Cursor* made = SDL_CreateCursor(data.data(), mask.data(), width, height, 0, 0);
    if (!made) return;   // the desktop's own arrow stays
    SDL_SetCursor(made);
    if (w.arrow) SDL_FreeCursor(w.arrow);
    w.arrow = made;
}

void RemakeArrow() {
    if (w.arrow) MakeArrow(w.arrowTipX * PixelScale(), w.arrowTipY * PixelScale());
}
}  // namespace

void CursorSetArrowTip(int tipX, int tipY) {
    if (!w.videoReady || tipX < 0 || tipY < 0) return;
    w.arrowTipX = tipX;
    w.arrowTipY = tipY;
    MakeArrow(tipX * PixelScale(), tipY * PixelScale());
}

// Over the window, the position of the last pointer event: it follows every
// move, warps included (a tablet, a remote desktop, `xdotool mousemove`). The
// desktop-wide position that SDL keeps is refreshed only by moves of a real
// device, so it serves only while the pointer is elsewhere.
void PointerPos(int* x, int* y) {
    int px = 0, py = 0;
    if (w.window && SDL_GetMouseFocus() == w.window) {
        SDL_GetMouseState(&px, &py);
    } else {
        int gx = 0, gy = 0, wx = 0, wy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        if (w.window) SDL_GetWindowPosition(w.window, &wx, &wy);
        px = gx - wx;
        py = gy - wy;
    }
    *x = WindowToPicture(px, PixelScale());
    *y = WindowToPicture(py, PixelScale());
}

// The picture goes straight into the window's own surface: one conversion
// through the palette per pixel and no further copies. Rows that are the same
// as last time are neither converted nor sent again; most of the panel stays
// still from one frame to the next.
void Present(const uint8_t* row0, int rowStep, int width, int height, const uint32_t* palette, int x, int y,
             int scale) {
    if (!w.window || !row0 || width <= 0 || height <= 0) return;
    // The window's enlargement comes on top of the caller's, which is 1 in a
    // window (only full screen enlarges or halves, and there the window's is 1).
    if (const int by = PixelScale(); by > 1) {
        x *= by;
        y *= by;
        scale = std::max(scale, 1) * by;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    sdl::RowWriter writeRow = surface ? sdl::RowWriterFor(surface->format->BytesPerPixel) : nullptr;
    if (!writeRow) return;
    const bool same = w.shownWidth == width && w.shownHeight == height && w.shownX == x && w.shownY == y &&
                      w.shownScale == scale && w.shownSurface == surface && !w.exposed &&
                      std::memcmp(w.shownPalette, palette, sizeof w.shownPalette) == 0;
    if (!same) {
        w.shown.assign((size_t)width * height, 0);
        std::memcpy(w.shownPalette, palette, sizeof w.shownPalette);
        w.shownWidth = width;
        w.shownHeight = height;
        w.shownX = x;
        w.shownY = y;
        w.shownScale = scale;
        w.shownSurface = surface;
        w.exposed = false;
        sdl::MapPalette(surface->format, palette, w.mapped);
    }
    const int outW = scale == 0 ? width / 2 : width * scale;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    SDL_Rect bands[64];
    int bandCount = 0;
    for (int sy = 0; sy < height; ++sy) {
        const uint8_t* src = row0 + (ptrdiff_t)sy * rowStep;
        uint8_t* kept = &w.shown[(size_t)sy * width];
        // Only the part of the row that changed is converted again; the
        // window's pixels around it already show the same picture pixels.
        int first = 0, end = width;
        if (same && !sdl::ChangedSpan(kept, src, width, &first, &end)) continue;
        std::memcpy(kept + first, src + first, end - first);
        const int from = scale == 0 ? first / 2 : first * std::max(scale, 1);
        const int to = scale == 0 ? (end - 1) / 2 + 1 : end * std::max(scale, 1);
        // One picture row becomes `rows` rows of the window at `top`.
        int top = scale == 0 ? sy / 2 : sy * scale, rows = scale == 0 ? (sy % 2 == 0) : scale;
        sdl::WriteRows(surface, writeRow, x, y + top, rows, src, std::max(from, x < 0 ? -x : 0),
                       std::min({to, outW, surface->w - x}), scale, w.mapped);
        if (rows == 0) continue;
        SDL_Rect& last = bands[bandCount > 0 ? bandCount - 1 : 0];
        if (bandCount > 0 && last.y + last.h == y + top) {
            last.h += rows;
        } else if (bandCount < 64) {
            bands[bandCount++] = SDL_Rect{x, y + top, outW, rows};
        } else {
            last.h = y + top + rows - last.y;   // out of bands: the last one grows to cover
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (bandCount > 0) SDL_UpdateWindowSurfaceRects(w.window, bands, bandCount);
}

int DisplayModeCount() { return VideoInit() ? SDL_GetNumDisplayModes(0) : 0; }
bool DisplayModeGet(int index, DisplayMode* out) {
    SDL_DisplayMode m;
    if (!VideoInit() || SDL_GetDisplayMode(0, index, &m) != 0) return false;
    out->width = m.w;
    out->height = m.h;
    out->bitsPerPixel = SDL_BITSPERPIXEL(m.format);
    return true;
}
// Any mode the display lists will do: the picture is converted to the
// display's format when it is presented.
bool FullScreenEnter(int width, int height) {
    if (!w.window) return false;
    SDL_DisplayMode want{0, width, height, 0, nullptr}, got;
    if (!SDL_GetClosestDisplayMode(0, &want, &got) || got.w != width || got.h != height) return false;
    if (SDL_SetWindowDisplayMode(w.window, &got) != 0) return false;
    if (SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN) != 0) return false;
    w.fullScreen = true;
    RemakeArrow();
    // The desktop answers the switch later; until the window has the mode's
    // size its surface is the old one, and a picture would land in that.
    for (int tries = 0; tries < 100; ++tries) {
        SDL_PumpEvents();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w.window, &ww, &wh);
        if (ww == width && wh == height) break;
        SDL_Delay(10);
    }
    w.exposed = true;
    return true;
}
void FullScreenLeave() {
    if (!w.window) return;
    SDL_SetWindowFullscreen(w.window, 0);
    w.fullScreen = false;
    ResizeWindow();
    RemakeArrow();
    SDL_PumpEvents();
}
uint8_t* SurfaceCreate(int width, int height, int) {
    if (width <= 0 || height <= 0) return nullptr;
    return (uint8_t*)calloc((size_t)((width + 3) & ~3) * height, 1);
}
void SurfaceRelease(uint8_t* pixels) { free(pixels); }
void CursorConfine(int x, int y, int width, int height) {
    if (!w.window) return;
    const int by = PixelScale();
    const SDL_Rect rect{x * by, y * by, width * by, height * by};
    SDL_SetWindowMouseRect(w.window, width > 0 && height > 0 ? &rect : nullptr);
}

uint32_t Milliseconds() {
    return (uint32_t)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}
void Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
int64_t WallSeconds() { return (int64_t)std::time(nullptr); }
void Flush() {}


// ---- What a modal dialog needs of the main window ----------------------------
namespace sdl {
bool VideoReady() { return VideoInit(); }
SDL_Window* MainWindow() { return w.window; }
int MainWindowScale() { return PixelScale(); }

// The desktop lost the window's picture while the frames stand still: what
// was shown last is sent again from the kept copy.
static void ShowKeptPicture() {
    if (!w.window || w.shown.empty()) return;
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    sdl::RowWriter writeRow = surface ? sdl::RowWriterFor(surface->format->BytesPerPixel) : nullptr;
    if (!writeRow) return;
    if (surface != w.shownSurface) {
        sdl::MapPalette(surface->format, w.shownPalette, w.mapped);
        w.shownSurface = surface;
    }
    const int scale = w.shownScale, width = w.shownWidth, x = w.shownX;
    const int outW = scale == 0 ? width / 2 : width * scale;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (int sy = 0; sy < w.shownHeight; ++sy) {
        int top = scale == 0 ? sy / 2 : sy * scale, rows = scale == 0 ? (sy % 2 == 0) : scale;
        WriteRows(surface, writeRow, x, w.shownY + top, rows, &w.shown[(size_t)sy * width], x < 0 ? -x : 0,
                  std::min(outW, surface->w - x), scale, w.mapped);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(w.window);
}

bool ModalEvent(const SDL_Event* event) {
    if (w.window && LostMeanwhile()) {
        WindowDestroy();
        return true;
    }
    if (!event) return false;
    const SDL_Event& e = *event;
    const Uint32 mainId = w.window ? SDL_GetWindowID(w.window) : 0;
    switch (e.type) {
        case SDL_QUIT:
            // The box is answered first; the close it asks for waits for it.
            return false;
        case SDL_WINDOWEVENT:
            if (!mainId || e.window.windowID != mainId) return false;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                ShowKeptPicture();
            return false;
        case SDL_SYSWMEVENT:
            if (!IsLossNotice(e)) return false;
            WindowDestroy();
            return true;
        case SDL_KEYMAPCHANGED:
            w.keysMapped = false;
            return false;
        default:
            return false;
    }
}
}  // namespace sdl
}  // namespace plat
