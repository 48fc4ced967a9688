// What the X11 desktop can do to our window behind SDL's back: another
// program may destroy it (a window manager's forced close, `xdotool
// windowclose`). Xlib's default answer to the errors that follow is to end the
// process; instead the loss is noticed and the window takes its normal
// destroy path, so the program ends as after any close.
#pragma once
#include <SDL.h>

namespace plat::sdl {
// Starts watching a newly made window; nothing happens unless it is on X11.
void WatchForLoss(SDL_Window* window);
// The event is the X server's notice that the watched window was destroyed.
bool IsLossNotice(const SDL_Event& e);
// An X error since the last call has shown that the watched window is gone.
bool LostMeanwhile();
// Another window of the program (a box, a dialog): X errors about it, while
// it is there or after it is gone, never end the program.
void KnowAsOurs(SDL_Window* window);
// The dots per inch the desktop asks for (Xft.dpi among the X resources of
// the window's display); 0 when not on X11 or not set.
double XftDpi(SDL_Window* window);
// The dots per inch of the X screen from its size in millimetres; 0 when not
// on X11 or the size is not known.
double ScreenDpi(SDL_Window* window);
}  // namespace plat::sdl
