#include "platform/sdl/sdl_modal_dialog.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_pixels.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_x11.h"

namespace plat::sdl {
namespace {
// One drawn dialog at a time: one asked for while another is open or being
// painted (an error reported by the painter itself) gets the desktop's box.
bool underWay = false;

// A dialog is enlarged as the main window is: its window has `scale` window
// pixels a picture pixel each way, and the mouse is read back in picture pixels.
struct Enlarged {
    int scale = 1;
    DialogRect caption;   // in picture pixels
    int Picture(int windowPixels) const { return windowPixels / scale; }
    // The mouse's position in a pointer event of the dialog's own window.
    void ToPicture(SDL_Event& e, Uint32 window) const {
        if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.windowID == window) {
            e.button.x = Picture(e.button.x);
            e.button.y = Picture(e.button.y);
        } else if (e.type == SDL_MOUSEMOTION && e.motion.windowID == window) {
            e.motion.x = Picture(e.motion.x);
            e.motion.y = Picture(e.motion.y);
        }
    }
};

void Show(SDL_Window* window, const DialogPicture& picture, int scale) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    RowWriter writeRow = surface ? RowWriterFor(surface->format->BytesPerPixel) : nullptr;
    if (!writeRow) return;
    uint32_t mapped[256];
    MapPalette(surface->format, picture.palette, mapped);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const int columns = std::min(picture.width * scale, surface->w);
    for (int y = 0; y < picture.height; ++y)
        WriteRows(surface, writeRow, 0, y * scale, scale, picture.pixels + (size_t)y * picture.width, 0, columns, scale,
                  mapped);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

SDL_HitTestResult DragByCaption(SDL_Window*, const SDL_Point* at, void* data) {
    const Enlarged& e = *static_cast<const Enlarged*>(data);
    return e.caption.Contains(e.Picture(at->x), e.Picture(at->y)) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

// The box's buttons from left to right, as Tab and the arrows go through them.
int Buttons(const DialogView& view, int (&order)[3]) {
    order[0] = AnswerOk;
    if (view.buttons == BoxOk) return 1;
    if (view.buttons == BoxOkCancel) {
        order[1] = AnswerCancel;
        return 2;
    }
    order[1] = AnswerDiscard;
    order[2] = AnswerCancel;
    return 3;
}

int ButtonAt(const DialogPicture& picture, const DialogView& view, int x, int y) {
    int order[3];
    const int count = Buttons(view, order);
    for (int i = 0; i < count; ++i) {
        const DialogRect& r = order[i] == AnswerOk ? picture.ok : order[i] == AnswerCancel ? picture.cancel : picture.discard;
        if (r.Contains(x, y)) return order[i];
    }
    return 0;
}

void MoveFocus(DialogView& view, int by) {
    int order[3];
    const int count = Buttons(view, order);
    int at = 0;
    while (at < count && order[at] != view.focused) ++at;
    view.focused = order[((at + by) % count + count) % count];
}

void ShowEditor(DialogView& view, const LineEditor& editor) {
    view.field = editor.Text().c_str();
    view.cursor = editor.Cursor();
    view.anchor = editor.Anchor();
}

// A form's Tab goes through its fields, then its buttons, and round again.
void MoveFormFocus(DialogView& view, int by) {
    int order[3];
    const int buttons = Buttons(view, order);
    int at = view.focusedField;
    if (at < 0) {
        at = view.fieldCount;
        while (at < view.fieldCount + buttons && order[at - view.fieldCount] != view.focused) ++at;
    }
    const int stops = view.fieldCount + buttons;
    at = ((at + by) % stops + stops) % stops;
    view.focusedField = at < view.fieldCount ? at : -1;
    view.focused = at < view.fieldCount ? AnswerOk : order[at - view.fieldCount];
}

int FieldAt(const DialogPicture& picture, const DialogView& view, int x, int y) {
    for (int i = 0; i < view.fieldCount; ++i)
        if (picture.fields[i].Contains(x, y)) return i;
    return -1;
}

// The editor the keys go to: the text dialog's, a form's focused field's, or
// none while a button has the focus.
LineEditor* Editing(const DialogView& view, LineEditor* editors) {
    if (!editors) return nullptr;
    if (view.kind != DialogForm) return editors;
    return view.focusedField >= 0 ? &editors[view.focusedField] : nullptr;
}

void ShowEditors(DialogView& view, LineEditor* editors) {
    if (!editors) return;
    if (view.kind != DialogForm) return ShowEditor(view, *editors);
    for (int i = 0; i < view.fieldCount; ++i) view.fieldTexts[i] = editors[i].Text().c_str();
    if (const LineEditor* e = Editing(view, editors)) {
        view.cursor = e->Cursor();
        view.anchor = e->Anchor();
    }
}

// Escape, and a close of the dialog's own window, answer as Cancel does; a box
// with OK alone has only OK to answer with.
int Dismissed(const DialogView& view) { return view.buttons == BoxOk ? AnswerOk : AnswerCancel; }

// The keys of a text field, as the desktop's own fields take them; the
// clipboard is the desktop's, through SDL.
void EditKey(const SDL_KeyboardEvent& key, LineEditor& editor) {
    const bool shift = key.keysym.mod & KMOD_SHIFT, control = key.keysym.mod & KMOD_CTRL;
    const auto copy = [&] {
        if (editor.Cursor() != editor.Anchor()) SDL_SetClipboardText(editor.Selected().c_str());
    };
    const auto paste = [&] {
        if (!SDL_HasClipboardText()) return;
        char* text = SDL_GetClipboardText();
        // The editor leaves out the line ends and tabs of what was copied.
        if (text) editor.Insert(text);
        SDL_free(text);
    };
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: editor.Backspace(control); break;
        case SDLK_DELETE:
            if (shift) copy(), editor.Cut();
            else editor.Delete(control);
            break;
        case SDLK_INSERT:
            if (shift) paste();
            else if (control) copy();
            break;
        case SDLK_LEFT: editor.Left(shift, control); break;
        case SDLK_RIGHT: editor.Right(shift, control); break;
        case SDLK_HOME: case SDLK_UP: editor.Home(shift); break;
        case SDLK_END: case SDLK_DOWN: editor.End(shift); break;
        case SDLK_a: if (control) editor.SelectAll(); break;
        case SDLK_c: if (control) copy(); break;
        case SDLK_x: if (control) copy(), editor.Cut(); break;
        case SDLK_v: if (control) paste(); break;
        default: break;
    }
}

// The character boundary of the field nearest to x in the picture.
size_t FieldOffsetAt(const DialogPicture& picture, const std::string& text, int x) {
    if (!picture.fieldStops) return text.size();
    size_t best = 0;
    int bestDistance = 1 << 30;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && ((unsigned char)text[at] & 0xC0) == 0x80) continue;
        const int distance = std::abs(picture.fieldStops[at] - x);
        if (distance < bestDistance) best = at, bestDistance = distance;
    }
    return best;
}

// A key of the dialog: its answer, or 0 when the dialog stays open.
int OnKey(const SDL_KeyboardEvent& key, DialogView& view, LineEditor* editor) {
    const bool first = !key.repeat;   // a held Enter must not answer the next dialog too
    switch (key.keysym.sym) {
        case SDLK_RETURN: case SDLK_KP_ENTER:
            if (!first) return 0;
            return view.kind == DialogForm && view.focusedField < 0 ? view.focused : AnswerOk;
        case SDLK_ESCAPE: return first ? Dismissed(view) : 0;
        case SDLK_TAB:
            if (view.kind == DialogForm) MoveFormFocus(view, (key.keysym.mod & KMOD_SHIFT) ? -1 : 1);
            else MoveFocus(view, (key.keysym.mod & KMOD_SHIFT) ? -1 : 1);
            return 0;
        case SDLK_UP: case SDLK_DOWN:
            if (view.kind == DialogForm && view.focusedField >= 0) {
                const int by = key.keysym.sym == SDLK_UP ? -1 : 1;
                view.focusedField = std::clamp(view.focusedField + by, 0, view.fieldCount - 1);
                return 0;
            }
            break;
        default: break;
    }
    if (!editor) {
        switch (key.keysym.sym) {
            case SDLK_SPACE: return first ? view.focused : 0;
            case SDLK_LEFT: MoveFocus(view, -1); return 0;
            case SDLK_RIGHT: MoveFocus(view, 1); return 0;
            default: return 0;
        }
    }
    EditKey(key, *editor);
    return 0;
}

void PlaceOverMainWindow(int width, int height, int* x, int* y) {
    SDL_Window* main = MainWindow();
    *x = *y = (int)SDL_WINDOWPOS_CENTERED;
    // With no main window the centred position set above stands. Otherwise half the difference in
    // size is added: a 300 wide dialog over an 800 wide window at x 100 goes to 100 + 250 = 350.
    if (!main) return;
    int mx = 0, my = 0, mw = 0, mh = 0;
    SDL_GetWindowPosition(main, &mx, &my);
    SDL_GetWindowSize(main, &mw, &mh);
    *x = mx + (mw - width) / 2;
    *y = my + (mh - height) / 2;
}

// The loop of an open dialog; its answer.
int Answer(SDL_Window* window, DialogPainter paint, DialogView& view, DialogPicture& picture, LineEditor* editor,
           const Enlarged& enlarged) {
    const int scale = enlarged.scale;
    const Uint32 id = SDL_GetWindowID(window);
    int held = 0;           // the button the mouse went down on
    bool selecting = false; // the mouse went down in the field and drags a selection
    bool dirty = false;
    for (;;) {
        if (dirty) {
            ShowEditors(view, editor);
            if (paint(view, &picture)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                if (w != picture.width * scale || h != picture.height * scale)
                    SDL_SetWindowSize(window, picture.width * scale, picture.height * scale);
                Show(window, picture, scale);
            }
            dirty = false;
        }
        // Told to end: the box gives way as Escape would, and the program
        // goes on to end without asking anything more.
        if (EndRequested()) return Dismissed(view);
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 250)) {
            if (ModalEvent(nullptr)) return Dismissed(view);
            continue;
        }
        enlarged.ToPicture(e, id);
        int answer = 0;
        switch (e.type) {
            case SDL_KEYDOWN:
                // Whichever window has the keyboard, the keys are the dialog's.
                answer = OnKey(e.key, view, Editing(view, editor));
                dirty = true;
                break;
            case SDL_TEXTINPUT:
                if (LineEditor* typing = Editing(view, editor)) dirty = typing->Insert(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
                if (editor && picture.field.Contains(e.button.x, e.button.y)) {
                    const size_t at = FieldOffsetAt(picture, editor->Text(), e.button.x);
                    if (e.button.clicks >= 3) editor->SelectAll();
                    else if (e.button.clicks == 2) editor->SelectWord(at);
                    else editor->Place(at, SDL_GetModState() & KMOD_SHIFT);
                    selecting = e.button.clicks == 1;
                    dirty = true;
                    break;
                }
                held = ButtonAt(picture, view, e.button.x, e.button.y);
                if (held) view.focused = held;
                if (held && view.kind == DialogForm) view.focusedField = -1;
                if (const int field = FieldAt(picture, view, e.button.x, e.button.y); field >= 0) {
                    view.focusedField = field;
                    view.focused = AnswerOk;
                }
                view.pressed = held;
                dirty = true;
                break;
            case SDL_MOUSEMOTION:
                if (selecting && e.motion.windowID == id) {
                    editor->Place(FieldOffsetAt(picture, editor->Text(), e.motion.x), true);
                    dirty = true;
                    break;
                }
                if (e.motion.windowID != id || !held) break;
                {
                    const int pressed = ButtonAt(picture, view, e.motion.x, e.motion.y) == held ? held : 0;
                    dirty = pressed != view.pressed;
                    view.pressed = pressed;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) selecting = false;
                if (e.button.button != SDL_BUTTON_LEFT || !held) break;
                if (e.button.windowID == id && ButtonAt(picture, view, e.button.x, e.button.y) == held) answer = held;
                held = view.pressed = 0;
                dirty = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID == id) {
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) answer = Dismissed(view);
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Show(window, picture, scale);
                    break;
                }
                if (ModalEvent(&e)) answer = Dismissed(view);
                break;
            default:
                if (ModalEvent(&e)) answer = Dismissed(view);
                break;
        }
        if (answer) return answer;
    }
}
}  // namespace

int RunDrawnDialog(DialogView view, LineEditor* editor) {
    DialogPainter paint = CurrentDialogPainter();
    if (!paint || underWay || !VideoReady()) return 0;
    underWay = true;
    ShowEditors(view, editor);
    DialogPicture picture;
    if (!paint(view, &picture) || picture.width <= 0 || picture.height <= 0 || !picture.pixels || !picture.palette) {
        underWay = false;
        return 0;
    }
    Enlarged enlarged;
    enlarged.scale = std::max(MainWindowScale(), 1);
    enlarged.caption = picture.caption;
    const int width = picture.width * enlarged.scale, height = picture.height * enlarged.scale;
    int x = 0, y = 0;
    PlaceOverMainWindow(width, height, &x, &y);
    SDL_Window* window = SDL_CreateWindow(view.caption ? view.caption : "", x, y, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    if (!window) {
        underWay = false;
        return 0;
    }
    KnowAsOurs(window);
    SDL_Window* main = MainWindow();
    if (main) SDL_SetWindowModalFor(window, main);
    SDL_SetWindowHitTest(window, DragByCaption, &enlarged);
    const bool typing = SDL_IsTextInputActive();
    if (editor) SDL_StartTextInput();
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    Show(window, picture, enlarged.scale);
    // What was typed before the dialog opened belongs to the main window.
    SDL_FlushEvent(SDL_TEXTINPUT);

    const int answer = Answer(window, paint, view, picture, editor, enlarged);

    // The main window gets the keyboard back while the dialog is still
    // there, so nothing the desktop sends about the focus names a window
    // that is gone; the dialog's window stays known as ours after that, and
    // late errors about it are not fatal.
    if (editor && !typing) SDL_StopTextInput();
    main = MainWindow();
    if (main) {
        SDL_RaiseWindow(main);
        SDL_SetWindowInputFocus(main);
    }
    SDL_DestroyWindow(window);
    underWay = false;
    return answer;
}

int AskText(const char* caption, const char* label, char* text, size_t capacity) {
    if (!text || capacity == 0) return 0;
    LineEditor editor(std::string(text, strnlen(text, capacity - 1)).c_str(), capacity);
    DialogView view;
    view.kind = DialogText;
    view.caption = caption ? caption : "";
    view.label = label ? label : "";
    view.buttons = BoxOkCancel;
    const int answer = RunDrawnDialog(view, &editor);
    // OK on a text left as it opened keeps the bytes it came with: a Latin-1
    // name stays as its file has it until it is edited.
    if (answer == AnswerOk && editor.Edited()) std::memcpy(text, editor.Text().c_str(), editor.Text().size() + 1);
    return answer;
}
int AskForm(const char* caption, const char* text, FormField* fields, int count, const char* okLabel,
            const char* discardLabel) {
    if (!fields || count <= 0 || count > kMostFormFields) return 0;
    std::vector<LineEditor> editors;
    editors.reserve(count);
    DialogView view;
    view.kind = DialogForm;
    view.caption = caption ? caption : "";
    view.text = text ? text : "";
    view.buttons = BoxSaveDiscardCancel;
    view.okLabel = okLabel;
    view.discardLabel = discardLabel;
    view.fieldCount = count;
    for (int i = 0; i < count; ++i) {
        if (!fields[i].text || fields[i].capacity == 0) return 0;
        editors.emplace_back(std::string(fields[i].text, strnlen(fields[i].text, fields[i].capacity - 1)).c_str(),
                             fields[i].capacity);
        view.fieldLabels[i] = fields[i].label ? fields[i].label : "";
    }
    const int answer = RunDrawnDialog(view, editors.data());
    if (answer == AnswerOk)
        for (int i = 0; i < count; ++i)
            std::memcpy(fields[i].text, editors[i].Text().c_str(), editors[i].Text().size() + 1);
    return answer;
}
}  // namespace plat::sdl
