// The window base class: the window procedure turns every message into a call
// of a virtual operation of the object that owns the window.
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

    // What the backend reports, each to the operation that a window may take over.
    virtual void OnDestroy();
    // A system-menu item of the program's own (below the desktop's range).
    virtual int OnCommand(uintptr_t command);
    virtual int OnActivateApp(int active);
    virtual void OnPaint(DeviceContext dc);
    virtual int OnSize();
    virtual void OnKeyDown(int key, intptr_t lParam);
    // The pointer moved over the window, which then picks its cursor.
    virtual void OnSetCursor();
    virtual void OnCursorChanged();
    virtual void OnLButtonDown(int x, int y);   // client coordinates
    // A request to close the window (its close button, the desktop's quit)
    // destroys it by default.
    virtual int OnClose();
    virtual ~SimpleWindow();

    // Default processing of the current message, as the desktop would do it.
    intptr_t DefaultProc();
    intptr_t Dispatch();
    // Print Screen in full screen puts the back buffer on the clipboard.
    void OnKeyUp(int key, intptr_t lParam);
    // The program being told to end (a signal at logout or shut-down)
    // destroys the window.
    void OnEndSession();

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

    int handle = 0;            // 0 = no window
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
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
