/*
 * Shows a message box through SDL and translates its result into the program's answer codes. The
 * button list starts as OK and Cancel and is adapted to the kind of box asked for.
 */
#include "platform/sdl/sdl_desktop_box.h"

#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace plat::sdl {
int DesktopBox(const char* text, const char* caption, int buttons, int icon) {
    // SDL lays the buttons out in the order given: OK (or Save) first.
    SDL_MessageBoxButtonData list[3] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, AnswerOk, "OK"},
                                        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, AnswerCancel, "Cancel"},
                                        {0, 0, nullptr}};
    int count = 2;
    if (buttons == BoxOk) {
        // The single button answers both Return and Escape.
        list[0].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        count = 1;
    } else if (buttons == BoxSaveDiscardCancel) {
        list[0].text = "Save";
        // Cancel moves to the last place before its old slot is overwritten.
        list[2] = list[1];
        list[1] = {0, AnswerDiscard, "Don't Save"};
        count = 3;
    }
    const Uint32 flags = icon == IconError     ? SDL_MESSAGEBOX_ERROR
                         : icon == IconWarning ? SDL_MESSAGEBOX_WARNING
                                               : SDL_MESSAGEBOX_INFORMATION;
    const SDL_MessageBoxData data{flags, MainWindow(), caption ? caption : "", text ? text : "", count, list, nullptr};
    int answer = -1;
    // 0 is none of the answer codes (1 to 3), so a caller can tell that no box was shown.
    if (SDL_ShowMessageBox(&data, &answer) != 0) return 0;
    for (int i = 0; i < count; ++i)
        if (answer == list[i].buttonid) return answer;
    // Closed without a button: the answer of Escape.
    return buttons == BoxOk ? AnswerOk : AnswerCancel;
}
}  // namespace plat::sdl
