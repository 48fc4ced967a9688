// What the backend's modal dialogs need of the main window: the display, the
// window to centre on, and the handling of its events while its frames stand
// still.
#pragma once
#include <SDL.h>

namespace plat::sdl {
// Brings up the display when it is not up yet; false when there is none.
bool VideoReady();
// The main window, or null.
SDL_Window* MainWindow();
// Window pixels a picture pixel of the main window, each way: the dialogs
// are enlarged as it is.
int MainWindowScale();
// Handles an event that a modal dialog's loop does not take for itself (null:
// none came, only look whether the window was lost meanwhile): the
// main window shows its last picture again when exposed; a close of it waits
// until the box is answered, as the desktop's own modal boxes have it. True
// when the main window was lost (destroyed by another program), which ends
// the dialog, its destroy messages waiting in the queue.
bool ModalEvent(const SDL_Event* e);
}  // namespace plat::sdl
