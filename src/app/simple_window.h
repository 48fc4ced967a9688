// The window base class: the window procedure turns every message into a call
// of a virtual operation of the object that owns the window. The operations
// keep a fixed slot order (0 to 31 here, 32 to 34 in FrameWindow).
#pragma once
#include <cstdint>

#include "app/app_state.h"
#include "platform/platform.h"

// A drawing context of the window. The desktop here needs none, so it is only
// a token that says "drawing for the window now".
typedef int DeviceContext;

class SimpleWindow {
public:
    SimpleWindow(const char* className, const char* title, uint32_t style, int x, int y, int width, int height,
                 SimpleWindow* parent, void* menu, void* creationParameter);

    virtual void OnDestroy();                                            // 0
    virtual int OnCommand(int notifyCode, uintptr_t wParam, intptr_t lParam);  // 1
    virtual int OnActivateApp(int active);                               // 2
    virtual void OnEnable(int enabled);                                  // 3
    virtual void OnPaint(DeviceContext dc);                              // 4
    virtual int OnSize();                                                // 5
    virtual int OnWindowPosChanging(intptr_t lParam);                    // 6
    virtual void OnMaximized();                                          // 7
    virtual void OnMinimized();                                          // 8
    virtual void OnRestored();                                           // 9
    virtual void OnSysRestore();                                         // 10
    virtual void OnGetMinMaxInfo(intptr_t lParam);                       // 11
    virtual void OnKeyDown(int key, intptr_t lParam);                    // 12
    virtual void OnKeyUp(int key, intptr_t lParam);                      // 13
    virtual void OnMenuCursor();                                         // 14
    virtual void OnMenuClosed();                                         // 15
    virtual void OnSetCursor();                                          // 16
    virtual void OnCursorChanged();                                      // 17
    virtual void OnLButtonDown(uintptr_t keys, intptr_t lParam, int y);  // 18
    virtual void OnLButtonUp(uintptr_t keys, intptr_t lParam, int y);    // 19
    virtual void OnMButtonDown(uintptr_t keys, intptr_t lParam, int y);  // 20
    virtual void OnMButtonUp(uintptr_t keys, intptr_t lParam, int y);    // 21
    virtual void OnRButtonDown(uintptr_t keys, intptr_t lParam, int y);  // 22
    virtual void OnRButtonUp(uintptr_t keys, intptr_t lParam, int y);    // 23
    virtual void OnMouseMove(uintptr_t keys, intptr_t lParam, int y);    // 24
    virtual void OnEnterSizeMove();                                      // 25
    virtual void OnExitSizeMove();                                       // 26
    virtual int OnMciAborted(intptr_t device);                           // 27
    virtual int OnMciSuccessful(intptr_t device);                        // 28
    virtual int OnMciSuperseded(intptr_t device);                        // 29
    virtual int OnMciFailure(intptr_t device);                           // 30
    virtual intptr_t Dispatch();                                         // 31
    // Beyond the classic table: a request to close the window (its close
    // button, the desktop's quit), and the program being told to end (a
    // signal at logout or shut-down). Both destroy the window by default.
    virtual int OnClose();
    virtual void OnEndSession();
    virtual ~SimpleWindow();

    // Default processing of the current message, as the desktop would do it.
    intptr_t DefaultProc();

    int Handle() const { return handle; }
    void Show() { if (handle) plat::WindowShow(); }
    DeviceContext GetDC() { return handle; }
    void ReleaseDC(DeviceContext) {}
    void SetText(const char* text) { if (handle) plat::WindowSetTitle(text); }
    void Invalidate(bool erase) { if (handle) plat::WindowInvalidate(erase); }
    void AppendMenuItem(int id, const char* text) { if (handle) plat::WindowAppendMenuItem(id, text); }
    void AppendMenuSeparator() {}
    bool FitClientSize(int width, int height, bool repaint, bool force);
    uint32_t Style() const { return style; }
    void SetStyle(uint32_t newStyle);

    // Selecting and realising the palette: the display is deeper than 8 bits,
    // so realising maps no entries; the count of realisations is kept for tests.
    int RealisePalette();
    // Realises the palette when the window has one and repaints if any entry
    // changed; returns the entries realised.
    int RealiseAndRepaint();

    int handle = 0;            // 0 = no window
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    int inSizeMove = 0;
    int palette = 0;           // 0 = none
    uint32_t style = 0;
    int paletteRealisations = 0;
};

// Window styles the program uses.
enum : uint32_t { StyleCaption = 0x00C00000, StyleSysMenu = 0x00080000, StyleMinimizeBox = 0x00020000 };

// Every message of the main window enters here.
intptr_t WindowProc(const plat::Message& m);

// Class registration: records the two cursors and the icon its windows carry.
bool RegisterWindowClass(const char* className, int cursor, const char* icon, const char* menuName, int background,
                         uint32_t classStyle);
void SetCursor(int cursor);
