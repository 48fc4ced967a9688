#include "app/simple_window.h"

#include <cstdio>

#include "app/simple_app.h"
#include "gfx/screen_state.h"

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
    inSizeMove = 0;
    palette = 0;
    style = style_;
    appState.windowUnderConstruction = this;
    // The program's window always has the back buffer's client size; a zero
    // size asks for the default, which is the same.
    int w = width > 0 ? width : 400, h = height > 0 ? height : 550;
    if (plat::WindowCreate(title, w, h, (style & StyleCaption) != 0)) {
        handle = 1;
        if (appState.windowIcon[0]) plat::WindowSetIcon(appState.windowIcon);
        // The messages the desktop sends while it creates a window reach the
        // object already, with this class's operations.
        WindowProc({plat::MsgGetMinMaxInfo, 0, 0});
        WindowProc({plat::MsgCreate, 0, 0});
    }
    if (appState.windowUnderConstruction == this) appState.windowUnderConstruction = nullptr;
    if (appState.theApp && !appState.theApp->MainWindow()) appState.theApp->SetMainWindow(this);
}

SimpleWindow::~SimpleWindow() {
    if (appState.windowObject == this) appState.windowObject = nullptr;
    if (appState.windowUnderConstruction == this) appState.windowUnderConstruction = nullptr;
    if (appState.theApp && appState.theApp->MainWindow() == this) appState.theApp->SetMainWindow(nullptr);
}

void SimpleWindow::OnDestroy() {}
int SimpleWindow::OnCommand(int, uintptr_t, intptr_t) { return (int)DefaultProc(); }
int SimpleWindow::OnActivateApp(int) { return 0; }
void SimpleWindow::OnEnable(int) {}
void SimpleWindow::OnPaint(DeviceContext) {}
int SimpleWindow::OnSize() {
    switch (wParam) {
        case plat::SizeRestored: OnRestored(); break;
        case plat::SizeMinimized: OnMinimized(); break;
        case plat::SizeMaximized: OnMaximized(); break;
        default: break;
    }
    return 0;
}
int SimpleWindow::OnWindowPosChanging(intptr_t) { return (int)DefaultProc(); }
void SimpleWindow::OnMaximized() {}
void SimpleWindow::OnMinimized() {}
void SimpleWindow::OnRestored() {}
void SimpleWindow::OnSysRestore() {}
void SimpleWindow::OnGetMinMaxInfo(intptr_t) {}
void SimpleWindow::OnKeyDown(int, intptr_t) {}
void SimpleWindow::OnKeyUp(int key, intptr_t) {
    // In full screen the desktop's own screen copy cannot see the picture, so
    // Print Screen puts the back buffer on the clipboard instead.
    if (key != plat::KeySnapshot) return;
    ScreenCopyToClipboardIfOwner(handle);
}
void SimpleWindow::OnMenuCursor() {}
void SimpleWindow::OnMenuClosed() {}
void SimpleWindow::OnSetCursor() { DefaultProc(); }
void SimpleWindow::OnCursorChanged() {}
void SimpleWindow::OnLButtonDown(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnLButtonUp(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnMButtonDown(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnMButtonUp(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnRButtonDown(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnRButtonUp(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnMouseMove(uintptr_t, intptr_t, int) {}
void SimpleWindow::OnEnterSizeMove() {}
void SimpleWindow::OnExitSizeMove() {}
int SimpleWindow::OnMciAborted(intptr_t) { return 0; }
int SimpleWindow::OnMciSuccessful(intptr_t) { return 0; }
int SimpleWindow::OnMciSuperseded(intptr_t) { return 0; }
int SimpleWindow::OnMciFailure(intptr_t) { return 0; }
int SimpleWindow::OnClose() {
    plat::WindowDestroy();
    return 0;
}
void SimpleWindow::OnEndSession() { plat::WindowDestroy(); }

int SimpleWindow::RealiseAndRepaint() {
    int n = palette && !FullScreenIsActive() ? RealisePalette() : 0;
    if (n) Invalidate(true);
    return n;
}

int SimpleWindow::RealisePalette() {
    ++paletteRealisations;
    return 0;
}

bool SimpleWindow::FitClientSize(int width, int height, bool repaint, bool) {
    if (!handle) return false;
    if (width > 0 && height > 0) plat::WindowSetClientSize(width, height);
    if (repaint) Invalidate(true);
    return true;
}

void SimpleWindow::SetStyle(uint32_t newStyle) {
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
    const int y = (int)(int16_t)((lParam >> 16) & 0xFFFF);
    switch (message) {
        case MsgCreate:
            return 0;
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
        case MsgEnable:
            OnEnable((int)wParam);
            return 0;
        case MsgPaint:
            if (palette && !FullScreenIsActive()) RealisePalette();
            OnPaint(GetDC());
            return 0;
        case MsgActivateApp:
            OnActivateApp((int)wParam);
            return 0;
        case MsgSetCursor:
            if (((lParam >> 16) & 0xFFFF) == 0) OnMenuCursor();
            OnSetCursor();
            return DefaultProc();
        case MsgGetMinMaxInfo:
            OnGetMinMaxInfo(lParam);
            return 0;
        case MsgWindowPosChanging:
            return OnWindowPosChanging(lParam);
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
        case MsgCommand:
            return OnCommand((int)((wParam >> 16) & 0xFFFF), wParam, lParam);
        case MsgSysCommand:
            if (wParam < SysCommandFirst) return OnCommand((int)((wParam >> 16) & 0xFFFF), wParam, lParam);
            return DefaultProc();
        case MsgMenuSelect:
            if (((wParam >> 16) & 0xFFFF) == 0xFFFF && lParam == 0) {
                OnMenuClosed();
                Invalidate(false);
            }
            return DefaultProc();
        case MsgMouseMove: OnMouseMove(wParam, lParam, y); return 0;
        case MsgLButtonDown: OnLButtonDown(wParam, lParam, y); return 0;
        case MsgLButtonUp: OnLButtonUp(wParam, lParam, y); return 0;
        case MsgRButtonDown: OnRButtonDown(wParam, lParam, y); return 0;
        case MsgRButtonUp: OnRButtonUp(wParam, lParam, y); return 0;
        case MsgMButtonDown: OnMButtonDown(wParam, lParam, y); return 0;
        case MsgMButtonUp: OnMButtonUp(wParam, lParam, y); return 0;
        case MsgEnterSizeMove:
            inSizeMove = 1;
            OnEnterSizeMove();
            return 0;
        case MsgExitSizeMove:
            inSizeMove = 0;
            OnExitSizeMove();
            return 0;
        case MsgQueryNewPalette:
            return RealiseAndRepaint();
        case MsgPaletteChanged:
            // A change the window's own realisation caused needs nothing more.
            return wParam != OwnWindow ? RealiseAndRepaint() : DefaultProc();
        case MsgMciNotify:
            switch (wParam) {
                case 1: return OnMciSuccessful(lParam);
                case 2: return OnMciSuperseded(lParam);
                case 4: return OnMciAborted(lParam);
                case 8: return OnMciFailure(lParam);
                default: return DefaultProc();
            }
        default:
            return DefaultProc();
    }
}

intptr_t WindowProc(const plat::Message& m) {
    SimpleWindow* w = appState.windowObject;
    if (!w) {
        w = appState.windowUnderConstruction;
        appState.windowUnderConstruction = nullptr;
        appState.windowObject = w;
    }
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
