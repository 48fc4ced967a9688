// The program's boxes and dialogs on the real display. Confirmations and
// messages are drawn by us: SDL's own box needs the X server's core fonts (on
// a bare X server it does not open at all, and the question would answer
// itself), has no caption without a window manager and opens where it likes.
// Error reports go to SDL's box first, because they may be in Japanese, which
// the program's font cannot show; ours serves when that box cannot open.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_desktop_box.h"
#include "platform/sdl/sdl_modal_dialog.h"

namespace plat {

int MessageBox(const char* text, const char* caption, int buttons, int icon) {
    // An error is told on stderr as well: a box may not show (no display) or
    // may go unseen, and a failed start must still say why.
    if (icon == IconError) {
        const bool captioned = caption && *caption;
        std::fprintf(stderr, "kelvora: %s%s%s\n", captioned ? caption : "", captioned ? ": " : "", text ? text : "");
        if (int answer = sdl::DesktopBox(text, caption, buttons, icon)) return answer;
    }
    DialogView view;
    view.caption = caption ? caption : "";
    view.text = text ? text : "";
    view.icon = icon;
    view.buttons = buttons == BoxOkCancel || buttons == BoxSaveDiscardCancel ? buttons : BoxOk;
    if (int answer = sdl::RunDrawnDialog(view, nullptr)) return answer;
    if (icon != IconError)
        if (int answer = sdl::DesktopBox(text, caption, buttons, icon)) return answer;
    // No box could be shown: the answer that changes nothing.
    return view.buttons == BoxOk ? AnswerOk : AnswerCancel;
}

bool TextDialog(const char* caption, const char* label, char* text, size_t capacity) {
    const int answer = sdl::AskText(caption, label, text, capacity);
    if (answer == 0) std::fprintf(stderr, "kelvora: the dialog \"%s\" cannot be shown\n", caption ? caption : "");
    return answer == AnswerOk;
}

int FormDialog(const char* caption, const char* text, FormField* fields, int count, const char* okLabel,
               const char* discardLabel) {
    const int answer = sdl::AskForm(caption, text, fields, count, okLabel, discardLabel);
    if (answer == 0) std::fprintf(stderr, "kelvora: the dialog \"%s\" cannot be shown\n", caption ? caption : "");
    return answer == 0 ? AnswerCancel : answer;
}

void AboutDialog(const char* caption, const char* text) {
    DialogView view;
    view.kind = DialogAbout;
    view.caption = caption ? caption : "";
    view.text = text ? text : "";
    view.icon = IconInfo;
    if (!sdl::RunDrawnDialog(view, nullptr)) sdl::DesktopBox(text, caption, BoxOk, IconInfo);
}

}  // namespace plat
