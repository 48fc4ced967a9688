// What the application framework keeps process-wide, in one record.
#pragma once
#include <string>

class SimpleApp;
class SimpleWindow;

enum { CursorNone = 0, CursorArrow = 1 };

struct AppState {
    SimpleApp* theApp = nullptr;    // the one application object, published by its constructor
    void* theModule = nullptr;      // its module handle
    SimpleWindow* windowObject = nullptr;              // the object that owns the window
    // The two cursors the window class was registered with.
    int cursorWhileStopped = CursorArrow;
    int cursorWhileRunning = CursorNone;
    // The cursor set last (CursorNone hides the system cursor over the client area).
    int currentCursor = CursorArrow;
    // The icon resource the window class names; the window carries it.
    char windowIcon[32] = "";
    // The text both rename dialogs edit: the old name in, the new name out.
    char renameBuffer[256] = "";
    // The world the start opens where it would build a new one (a base
    // path, no ".qvr"); empty for a new world. Taken when the world is built.
    std::string startWorld;
};
extern AppState appState;
