/*
 * Asks through SDL's message box, with OK alone or with OK and Cancel; the buttons carry the
 * answer codes as their ids, so SDL's result is returned without translation.
 */
#include "platform/sdl/sdl_desktop_box.h"

#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace plat::sdl {
int DesktopBox(const char* text, const char* caption, int buttons, int icon) {
    SDL_MessageBoxButtonData list[2] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, AnswerOk, "OK"},
                                        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, AnswerCancel, "Cancel"}};
    // With OK as the only button, Escape has to press it as well as Return.
    if (buttons == BoxOk) list[0].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const Uint32 flags = icon == IconError     ? SDL_MESSAGEBOX_ERROR
                         : icon == IconWarning ? SDL_MESSAGEBOX_WARNING
                                               : SDL_MESSAGEBOX_INFORMATION;
    // Both buttons are filled in above; the count decides whether Cancel is shown.
    const SDL_MessageBoxData data{flags, MainWindow(), caption ? caption : "", text ? text : "",
                                  buttons == BoxOkCancel ? 2 : 1, list, nullptr};
    int answer = -1;
    if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
    // Closed without a button: the answer of Escape.
    return answer == AnswerOk || answer == AnswerCancel ? answer : (buttons == BoxOkCancel ? AnswerCancel : AnswerOk);
}
}  // namespace plat::sdl
