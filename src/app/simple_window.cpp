#include "app/simple_window.h"

#include <cstdio>

#include "app/simple_app.h"
#include "gfx/screen_state.h"

// The cursor arguments are ignored and a fixed pair is recorded. A null icon becomes an empty
// string, which the constructor takes as no icon to set.
bool RegisterWindowClass(const char*, int, const char* icon, const char*, int, uint32_t) {
    std::snprintf(appState.windowIcon, sizeof appState.windowIcon, "%s", icon ? icon : "");
    appState.cursorWhileStopped = CursorArrow;
    appState.cursorWhileRunning = CursorNone;
    return true;
}

void SetCursor(int cursor) {
    appState.currentCursor = cursor;
    plat::CursorShow(cursor != CursorNone);
}

SimpleWindow::SimpleWindow(const char*, const char* title, uint32_t style_, int, int, int width, int height,
                           SimpleWindow*, void*, void*) {
    handle = 0;
    palette = 0;
    style = style_;
    // The program's window always has the back buffer's client size; a zero
    // size asks for the default, which is the same.
    int w = width > 0 ? width : 400, h = height > 0 ? height : 550;
    if (plat::WindowCreate(title, w, h, (style & StyleCaption) != 0)) {
        handle = 1;
        if (appState.windowIcon[0]) plat::WindowSetIcon(appState.windowIcon);
        // The window's messages go to the first object that made one while
        // no other holds it.
        if (!appState.windowObject) appState.windowObject = this;
    }
    if (appState.theApp && !appState.theApp->MainWindow()) appState.theApp->SetMainWindow(this);
}

SimpleWindow::~SimpleWindow() {
    if (appState.windowObject == this) appState.windowObject = nullptr;
    if (appState.theApp && appState.theApp->MainWindow() == this) appState.theApp->SetMainWindow(nullptr);
}

void SimpleWindow::OnDestroy() {}
int SimpleWindow::OnCommand(uintptr_t) { return (int)DefaultProc(); }
int SimpleWindow::OnActivateApp(int) { return 0; }
void SimpleWindow::OnPaint(DeviceContext) {}
int SimpleWindow::OnSize() { return 0; }
void SimpleWindow::OnKeyDown(int, intptr_t) {}
void SimpleWindow::OnKeyUp(int key, intptr_t) {
    // In full screen the desktop's own screen copy cannot see the picture, so
    // Print Screen puts the back buffer on the clipboard instead.
    if (key != plat::KeySnapshot) return;
    ScreenCopyToClipboardIfOwner(handle);
}
void SimpleWindow::OnSetCursor() { DefaultProc(); }
void SimpleWindow::OnCursorChanged() {}
void SimpleWindow::OnLButtonDown(int, int) {}
int SimpleWindow::OnClose() {
    plat::WindowDestroy();
    return 0;
}
void SimpleWindow::OnEndSession() { plat::WindowDestroy(); }

int SimpleWindow::RealisePalette() {
    ++paletteRealisations;
    return 0;
}

bool SimpleWindow::FitClientSize(int width, int height, bool repaint, bool) {
    if (!handle) return false;
    // A zero or negative size keeps the present one, but the repaint below still happens if asked
    // for.
    if (width > 0 && height > 0) plat::WindowSetClientSize(width, height);
    if (repaint) Invalidate(true);
    return true;
}

void SimpleWindow::SetStyle(uint32_t newStyle) {
    // The style is recorded even without a window; of its bits, only the caption is passed on to
    // the platform.
    style = newStyle;
    if (handle) plat::WindowSetCaption((style & StyleCaption) != 0);
}

intptr_t SimpleWindow::DefaultProc() {
    using namespace plat;
    switch (message) {
        case MsgSysCommand:
            // The desktop's close command is a request to close, as the close button is.
            if ((wParam & 0xFFF0) == SysCommandClose) return OnClose();
            return 0;
        case MsgNcActivate:
            return 1;
        case MsgSetCursor:
            return 0;
        default:
            return 0;
    }
}

intptr_t SimpleWindow::Dispatch() {
    using namespace plat;
    switch (message) {
        case MsgClose:
            return OnClose();
        case MsgEndSession:
            OnEndSession();
            return 0;
        case MsgDestroy:
            OnDestroy();
            if (appState.theApp && appState.theApp->MainWindow() == this) appState.theApp->OnMainWindowDestroyed();
            return 0;
        case MsgSize:
            return OnSize();
        case MsgPaint:
            if (palette && !FullScreenIsActive()) RealisePalette();
            OnPaint(GetDC());
            return 0;
        case MsgActivateApp:
            OnActivateApp((int)wParam);
            return 0;
        case MsgSetCursor:
            OnSetCursor();
            return DefaultProc();
        case MsgNcDestroy: {
            intptr_t result = DefaultProc();
            handle = 0;
            return result;
        }
        case MsgNcActivate: {
            // The activation flag is read before anything else can replace the
            // current message.
            int active = (int)wParam;
            intptr_t result = DefaultProc();
            OnActivateApp(active);
            return result;
        }
        case MsgKeyDown:
            OnKeyDown((int)wParam, lParam);
            return 0;
        case MsgKeyUp:
            OnKeyUp((int)wParam, lParam);
            return 0;
        case MsgSysCommand:
            if (wParam < SysCommandFirst) return OnCommand(wParam);
            return DefaultProc();
        case MsgLButtonDown:
            OnLButtonDown((int)(int16_t)(lParam & 0xFFFF), (int)(int16_t)((lParam >> 16) & 0xFFFF));
            return 0;
        default:
            return DefaultProc();
    }
}

intptr_t WindowProc(const plat::Message& m) {
    SimpleWindow* w = appState.windowObject;
    if (!w) return 0;
    // A message handled inside another one replaces the current message; the
    // outer one gets its own values back when the inner one is done.
    uint32_t oldMessage = w->message;
    uintptr_t oldW = w->wParam;
    intptr_t oldL = w->lParam;
    w->message = m.code;
    w->wParam = m.wParam;
    w->lParam = m.lParam;
    intptr_t result = w->Dispatch();
    if (appState.windowObject == w) {
        w->message = oldMessage;
        w->wParam = oldW;
        w->lParam = oldL;
    }
    return result;
}
