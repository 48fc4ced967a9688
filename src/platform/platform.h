// The only door to the operating system. Everything the program needs from the
// desktop (one window, its messages, the clock, dialogs, audio, input, files of
// resources) is a plain function here. Two backends implement it: sdl/ for the
// real program and headless/ for tests and batch runs; the executable picks one
// at link time.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

// ---- Messages -------------------------------------------------------------
// What the backends report, and nothing else: the window, the keys, the left
// button (the one button the program answers), the close and the end.
enum MsgCode : uint32_t {
    MsgNone, MsgDestroy, MsgNcDestroy, MsgSize, MsgPaint, MsgActivateApp, MsgSetCursor, MsgNcActivate,
    MsgKeyDown, MsgKeyUp, MsgSysCommand, MsgLButtonDown, MsgClose, MsgQuit, MsgEndSession,
};
struct Message {
    uint32_t code = MsgNone;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};
// wParam of MsgSize
enum { SizeRestored = 0, SizeMinimized = 1 };
// System commands from 0xF000 up are the desktop's own (close, move, ...).
enum { SysCommandFirst = 0xF000, SysCommandClose = 0xF060 };
// MsgLButtonDown's lParam packs client x in the low and y in the high 16 bits.
inline intptr_t PackXY(int x, int y) { return (intptr_t)(uint32_t)((x & 0xFFFF) | ((y & 0xFFFF) << 16)); }

bool PeekMessage(Message* out);   // takes the next message off the queue
void WaitMessage();               // blocks until a message is queued
void PostMessage(const Message& m);
void PostQuit(int exitCode);      // queues MsgQuit carrying the exit code

// ---- Being told to end ----------------------------------------------------
// SIGTERM, SIGINT and SIGHUP (logout, shut-down, kill, Ctrl+C) ask the
// program to end. The handler only notes it; the next PeekMessage delivers
// MsgEndSession once, distinct from a close of the window, and waiting for
// messages, boxes, dialogs and helper programs all give way to it.
void WatchEndSignals();
bool EndRequested();
void ForgetEndRequest();          // for tests: as if no signal had come

// ---- Virtual keys (the classic numbering, so stored key maps stay valid) ---
enum Key : int {
    KeyBack = 0x08, KeyTab = 0x09, KeyReturn = 0x0D, KeyShift = 0x10, KeyControl = 0x11,
    KeyEscape = 0x1B, KeySpace = 0x20, KeyPrior = 0x21, KeyNext = 0x22, KeyEnd = 0x23,
    KeyHome = 0x24, KeyLeft = 0x25, KeyUp = 0x26, KeyRight = 0x27, KeyDown = 0x28,
    KeySnapshot = 0x2C, KeyInsert = 0x2D, KeyDelete = 0x2E,
    Key0 = 0x30, KeyA = 0x41, KeyNumpad0 = 0x60, KeyMultiply = 0x6A, KeyAdd = 0x6B,
    KeySubtract = 0x6D, KeyDecimal = 0x6E, KeyDivide = 0x6F, KeyF1 = 0x70,
};
bool KeyHeld(int key);            // is the key down at this moment

// ---- The main window ------------------------------------------------------
// One window whose client area is width x height. Creation queues nothing.
bool WindowCreate(const char* title, int clientWidth, int clientHeight, bool caption);
void WindowDestroy();             // delivers MsgDestroy, then MsgNcDestroy, through the queue
bool WindowExists();
void WindowShow();
void WindowSetTitle(const char* text);
void WindowSetCaption(bool caption);
void WindowSetClientSize(int width, int height);
// The picture the desktop shows for the window (task bar, switcher): the
// embedded resource of type "ICON" with that name. False when there is none.
bool WindowSetIcon(const char* name);
void WindowInvalidate(bool erase); // queues one MsgPaint
// Items appended to the system menu are offered as F1, F2, ...: pressing the key
// sends MsgSysCommand with the item's id.
void WindowAppendMenuItem(int id, const char* text);

// The window enlarged: each picture pixel a square of scale x scale window
// pixels (1 to 3). Present enlarges by it and pointer positions come back
// divided by it, so all above works in picture pixels. A scale whose window
// the desktop's work area cannot hold falls back to the largest that fits;
// the scale taken is returned. Full screen shows the display's own pixels.
int WindowSetScale(int scale);
int WindowScale();
// The scale a first start takes: 2 on a display of 144 dpi or more, else 1.
int WindowScaleForDisplay();

void CursorShow(bool shown);
// The system pointer over the window: an arrow whose tip lies (tipX, tipY)
// client pixels right of and below the position PointerPos reports.
void CursorSetArrowTip(int tipX, int tipY);
void PointerPos(int* x, int* y);  // client coordinates

// Shows an 8-bit picture: row0 points at picture row 0, rowStep is the signed
// byte distance to the next row, palette holds 256 entries 0x00RRGGBB. The
// picture lands at (x, y) of the client area, enlarged by scale (1 = 1:1,
// 2 = doubled, 0 = halved).
void Present(const uint8_t* row0, int rowStep, int width, int height,
             const uint32_t* palette, int x, int y, int scale);

// ---- Full screen ----------------------------------------------------------
// The display taken exclusively in one of its modes; Present then draws on it.
struct DisplayMode { int width, height, bitsPerPixel; };
int DisplayModeCount();
bool DisplayModeGet(int index, DisplayMode* out);
bool FullScreenEnter(int width, int height);
void FullScreenLeave();
// 8-bit pictures kept while in full screen: zeroed, top row first, each row
// (width + 3) & ~3 bytes. Display memory is the display's own: it may be
// refused, and the display may spoil it while the program is in the
// background. Null when refused.
enum SurfaceMemory { SurfaceDisplayMemory = 0, SurfaceSystemMemory = 1 };
uint8_t* SurfaceCreate(int width, int height, int memory);
void SurfaceRelease(uint8_t* pixels);
// Keeps the pointer inside a rectangle of the client area; width 0 frees it.
void CursorConfine(int x, int y, int width, int height);

// ---- Time -----------------------------------------------------------------
uint32_t Milliseconds();          // steady, since start, wraps after 49 days
void Sleep(uint32_t ms);
int64_t WallSeconds();            // seconds since 1970
void Flush();                     // hand pending drawing to the display

// ---- Dialogs --------------------------------------------------------------
// BoxSaveDiscardCancel offers Save (answered as OK), Don't Save and Cancel.
enum { BoxOk = 0, BoxOkCancel = 1, BoxSaveDiscardCancel = 2 };
enum { IconNone = 0, IconError = 1, IconWarning = 2, IconInfo = 3, IconQuestion = 4 };
enum { AnswerOk = 1, AnswerCancel = 2, AnswerDiscard = 3 };
// A box with the error icon is also written to stderr by the real backend.
int MessageBox(const char* text, const char* caption, int buttons, int icon);
// A modal dialog with a caption, a label and an edit field of up to capacity-1
// characters (prefilled from text); true on OK, with text replaced.
bool TextDialog(const char* caption, const char* label, char* text, size_t capacity);
// A modal box showing a title picture and lines of text, closed by OK.
void AboutDialog(const char* caption, const char* text);
// A modal form: lines of text over labelled one-line fields, each of up to
// capacity-1 characters and prefilled from its text, and three buttons: the
// two labelled here and Cancel. Tab goes through the fields and the buttons,
// Up and Down through the fields, and a click picks a field. AnswerOk (first
// button, also Enter in a field) with every field's text replaced,
// AnswerDiscard (second button) or AnswerCancel with the texts as they were.
constexpr int kMostFormFields = 6;
struct FormField {
    const char* label;
    char* text;
    size_t capacity;
};
int FormDialog(const char* caption, const char* text, FormField* fields, int count, const char* okLabel,
               const char* discardLabel);
// A file chooser; returns false on cancel. filter is "Label\0*.ext\0...\0\0".
bool ChooseFile(bool save, const char* title, const char* filter, const char* defaultExt,
                char* path, size_t capacity);
// After a ChooseFile that returned false: true when no chooser could be shown
// or it failed, false when the user cancelled.
bool ChooseFileFailed();

// ---- Drawn dialogs --------------------------------------------------------
// The real backend's boxes and dialogs are small windows of its own, drawn
// with the program's pictures and text: the backend keeps the dialog's state,
// its window and its event loop, and a painter that an upper layer registers
// turns that state into an 8-bit picture.
enum DialogKind { DialogMessage, DialogText, DialogAbout, DialogForm };
struct DialogView {
    int kind = DialogMessage;
    const char* caption = "";
    const char* text = "";        // lines parted by '\n', shown as they stand
    int icon = IconNone;
    const char* label = "";       // the text dialog's field: its label,
    const char* field = "";       // its text
    size_t cursor = 0;            // and the cursor, a byte offset into it,
    size_t anchor = 0;            // with the selection's other end (the cursor when none)
    int buttons = BoxOk;          // BoxOk, BoxOkCancel or BoxSaveDiscardCancel
    int focused = AnswerOk;       // the button Space would press
    int pressed = 0;              // the button held down under the pointer, or 0
    // The form's fields; the keys edit field focusedField (its cursor is
    // `cursor`), or a button when it is -1.
    int fieldCount = 0;
    const char* fieldLabels[kMostFormFields] = {};
    const char* fieldTexts[kMostFormFields] = {};
    int focusedField = 0;
    const char* okLabel = nullptr;        // in place of "OK" (or "Save"), when given
    const char* discardLabel = nullptr;   // in place of "Don't Save", when given
};
struct DialogRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};
struct DialogPicture {
    int width = 0, height = 0;
    const uint8_t* pixels = nullptr;    // top row first, width bytes a row; the painter's until its next call
    const uint32_t* palette = nullptr;  // 256 entries 0x00RRGGBB
    DialogRect ok, cancel, discard;     // where the buttons answer the mouse (empty for a box without one)
    DialogRect caption;                 // the strip by which the window can be dragged
    DialogRect field;                   // the text dialog's field, where the pointer edits
    const int* fieldStops = nullptr;    // for each byte offset of the field's text (its length too),
                                        // the x at which the cursor stands before that byte
    DialogRect fields[kMostFormFields]; // a form's fields, where a click picks one
};
// Paints the view into the painter's own picture; false when it cannot (its
// pictures are not there yet), and the backend falls back to the desktop's box.
using DialogPainter = bool (*)(const DialogView& view, DialogPicture* out);
void SetDialogPainter(DialogPainter painter);
DialogPainter CurrentDialogPainter();

// ---- The user's files -----------------------------------------------------
// The program's own folder among the user's data ($XDG_DATA_HOME/kelvora, else
// $HOME/.local/share/kelvora), made (mode 0700) when missing. False when
// there is no home, the folder cannot be made or its name does not fit.
bool DataFolder(char* path, size_t capacity);
bool PathExists(const char* path);

// ---- Clipboard ------------------------------------------------------------
bool ClipboardPutDib(const uint8_t* dib, size_t size);

// ---- Audio device ---------------------------------------------------------
// Mixed 16-bit stereo is pulled from the callback on the audio thread; the
// lock keeps the callback out while the caller changes what it reads.
typedef void (*AudioCallback)(void* user, int16_t* stereo, int frames);
bool AudioOpen(int rate, AudioCallback callback, void* user);
void AudioClose();
void AudioLock();
void AudioUnlock();

// ---- Channel mixer --------------------------------------------------------
// A mixing library with its own hold on the audio device: waves are loaded
// once and played on eight channels, each channel one wave at a time.
enum { MixerChannelCount = 8 };
bool MixerOpen();                 // false when the library or the device is missing
void MixerClose();                // halts every channel and frees every wave
// Loads interleaved little-endian PCM (8 or 16 bits, 1 or 2 channels); a wave
// handle >= 0, or -1 when the format is not playable.
int MixerLoadWave(const uint8_t* pcm, size_t bytes, int rate, int channels, int bits);
bool MixerFreeWave(int wave);
bool MixerPlay(int channel, int wave, bool loop);
bool MixerHalt(int channel);      // -1 halts all; false when the mixer is closed
bool MixerPlaying(int channel);

// ---- Joysticks ------------------------------------------------------------
struct JoyCaps { int xMin, xMax, yMin, yMax, zMin, zMax, rMin, rMax, buttons, axes; };
struct JoyPos { int x, y, z, r; uint32_t buttons; };
int JoyCount();
bool JoyGetCaps(int index, JoyCaps* out);
bool JoyGetPos(int index, JoyPos* out);

// ---- Named lock between processes -----------------------------------------
// Released by the system when the holder dies, so a crash never blocks a start.
// A lock held elsewhere is waited for about a second at most; -1 means no
// lock, and the caller carries on without it.
int NamedLockAcquire(const char* name);   // handle >= 0, or -1
void NamedLockRelease(int handle);

// ---- Embedded resources ---------------------------------------------------
// Read-only bytes compiled into the program, found by type and name.
const uint8_t* ResourceFind(const char* type, const char* name, size_t* size);
// Lets the pages wholly inside an embedded resource's bytes leave memory until
// they are read again, when they come back from the program file as they
// were. Bytes that are not an embedded resource's are left alone.
void ResourceSetAside(const uint8_t* data, size_t size);

}  // namespace plat
