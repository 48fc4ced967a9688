// A drawn dialog in a window of its own, run modally: the call returns when
// the user has answered, and the main window shows no frame meanwhile.
#pragma once
#include <cstddef>

#include "platform/line_editor.h"
#include "platform/platform.h"

namespace plat::sdl {
// Shows the view (with the editor's field for a text dialog) centred over the
// main window until it is answered: AnswerOk or AnswerCancel. 0 when it cannot
// be drawn: no painter ready, no display, or another drawn dialog under way.
// A form passes an editor for each of its view.fieldCount fields.
int RunDrawnDialog(DialogView view, LineEditor* editor);

// A text dialog on `text` (capacity bytes): AnswerOk with the text replaced,
// AnswerCancel, or 0 when it cannot be shown.
int AskText(const char* caption, const char* label, char* text, size_t capacity);

// A form over `fields`: AnswerOk with their texts replaced, AnswerDiscard,
// AnswerCancel, or 0 when it cannot be shown.
int AskForm(const char* caption, const char* text, FormField* fields, int count, const char* okLabel,
            const char* discardLabel);
}  // namespace plat::sdl
