// SDL's own message box: the fallback for when the program's pictures are not
// there to draw a box with, and the first choice for error reports, whose
// texts our font cannot always show.
#pragma once

namespace plat::sdl {
// The button answered (AnswerOk, AnswerDiscard or AnswerCancel), or 0 when
// no box could be shown.
int DesktopBox(const char* text, const char* caption, int buttons, int icon);
}  // namespace plat::sdl
