// The scripted backend: nothing here touches a display, a sound card or the
// real clock, so a test replays exactly.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "platform/end_signals.h"
#include "platform/line_editor.h"
#include "platform/png_file.h"

namespace headless {
namespace {
// `order` is the running number QueueAt gives, which decides between messages scheduled for the
// same millisecond.
struct Scheduled { uint32_t at; uint64_t order; plat::Message m; };
struct Joystick { plat::JoyCaps caps; plat::JoyPos pos; bool readable; };

// Everything a test can script or inspect, in one object, so that Reset can replace it whole. The
// answer deques are used up from the front, one per dialog; the call lists only grow and record
// what the program asked for.
struct State {
    std::deque<plat::Message> queue;
    std::vector<Scheduled> scheduled;
    uint64_t scheduleOrder = 0;
    void (*onWait)(void*) = nullptr;
    void* onWaitUser = nullptr;
    int waitCount = 0;
    uint32_t now = 0;
    uint32_t slept = 0;
    int64_t wallBase = 946684800;  // 2000-01-01, a fixed start for replays
    std::deque<int> boxAnswers;
    std::deque<std::pair<bool, std::string>> textAnswers, fileAnswers;
    std::vector<BoxCall> boxes;
    std::vector<TextCall> textCalls;
    std::deque<std::pair<int, std::vector<std::string>>> formAnswers;
    std::vector<FormCall> formCalls;
    std::vector<FileCall> fileCalls;
    bool fileChooserMissing = false, fileChooserFailed = false;
    WindowState window{};
    int pointerX = 0, pointerY = 0;
    Frame frame;
    bool keys[256] = {};
    int joyCount = 0;
    Joystick joys[16] = {};
    std::vector<uint8_t> clipboard;
    std::vector<plat::DisplayMode> modes;
    bool refuseEnter = false, refuseDisplayMemory = false, refuseSystemMemory = false;
    FullScreenRecord fullScreen;
    std::map<uint8_t*, std::pair<size_t, int>> surfaces;   // bytes and memory
    int windowedWidth = 0, windowedHeight = 0;
    int displayScale = 1, largestFittingScale = 3;
    bool audioAvailable = true, audioOpen = false, mixerAvailable = true;
    plat::AudioCallback audioCallback = nullptr;
    void* audioUser = nullptr;
    std::vector<int16_t> capture;
    // Whether each name is held now. A handle from NamedLockAcquire is an index into lockNames,
    // which gains an entry with every success: taking, releasing and taking "a" again gives
    // handles 0 and 1.
    std::map<std::string, bool> locks;
    std::vector<std::string> lockNames;
};
State* s = new State;  // never freed: the program may call in during static teardown

// Run by PeekMessage and WaitMessage before they look at the queue; moving the clock alone
// delivers nothing.
void MoveDueScheduled() {
    // Scheduled messages whose time has come join the queue in time order.
    std::stable_sort(s->scheduled.begin(), s->scheduled.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    size_t n = 0;
    // The list is sorted, so the scan stops at the first message still ahead: one at 1000 with the
    // clock at 900 gives 100 and stays, at 1200 it gives -200 and moves.
    while (n < s->scheduled.size() && (int32_t)(s->scheduled[n].at - s->now) <= 0) {
        s->queue.push_back(s->scheduled[n].m);
        ++n;
    }
    s->scheduled.erase(s->scheduled.begin(), s->scheduled.begin() + n);
}
}  // namespace

// The end request lives outside State and has to be cleared separately. The surfaces are freed
// first because State holds bare pointers to them. References handed out earlier, such as those
// from Boxes or LastFrame, are invalid afterwards.
void Reset() {
    plat::ForgetEndRequest();
    for (auto& kept : s->surfaces) std::free(kept.first);
    delete s;
    s = new State;
}
void Queue(const plat::Message& m) { s->queue.push_back(m); }
// `at` is a time on the scripted clock, not a delay from now.
void QueueAt(uint32_t at, const plat::Message& m) { s->scheduled.push_back({at, s->scheduleOrder++, m}); }
// The callback runs from WaitMessage, and only when nothing is queued or scheduled; it is the
// test's chance to supply the next input.
void OnWait(void (*callback)(void*), void* user) { s->onWait = callback; s->onWaitUser = user; }
int WaitCount() { return s->waitCount; }
void SetMilliseconds(uint32_t now) { s->now = now; }
void Advance(uint32_t ms) { s->now += ms; }
void SetWallSeconds(int64_t seconds) { s->wallBase = seconds; }
// Counts only the time spent in Sleep, not Advance or the jumps WaitMessage makes.
uint32_t SleptMilliseconds() { return s->slept; }
// Each MessageBox takes one answer, in the order given here.
void AnswerBox(int answer) { s->boxAnswers.push_back(answer); }
void AnswerText(bool ok, const std::string& text) { s->textAnswers.push_back({ok, text}); }
void AnswerFile(bool ok, const std::string& path) { s->fileAnswers.push_back({ok, path}); }
const std::vector<BoxCall>& Boxes() { return s->boxes; }
const std::vector<TextCall>& TextCalls() { return s->textCalls; }
void AnswerForm(int answer, const std::vector<std::string>& texts) { s->formAnswers.push_back({answer, texts}); }
const std::vector<FormCall>& FormCalls() { return s->formCalls; }
const std::vector<FileCall>& FileCalls() { return s->fileCalls; }
void SetFileChooserMissing(bool missing) { s->fileChooserMissing = missing; }
const WindowState& Window() { return s->window; }
void SetPointer(int x, int y) { s->pointerX = x; s->pointerY = y; }
// `forDisplay` is merely reported by WindowScaleForDisplay; `largestFitting` is the upper bound
// WindowSetScale applies.
void SetDisplayScales(int forDisplay, int largestFitting) {
    s->displayScale = forDisplay;
    s->largestFittingScale = largestFitting;
}
const Frame& LastFrame() { return s->frame; }
bool WriteLastFramePng(const char* path, std::string* why) {
    if (s->frame.width == 0) {
        if (why) *why = "no frame was drawn";
        return false;
    }
    return plat::WritePng(path, s->frame.pixels.data(), s->frame.width, s->frame.height, s->frame.palette.data(), why);
}
void SetKeyHeld(int key, bool held) { s->keys[key & 0xFF] = held; }
// The limit of 16 is the size of `joys`, so the readers need only compare an index with joyCount.
void SetJoysticks(int count) { s->joyCount = std::clamp(count, 0, 16); }
// This does not change the count: a stick is visible only when SetJoysticks has set a count above
// its index. With `readable` false its caps can still be read, but its position cannot.
void SetJoystick(int index, const plat::JoyCaps& caps, const plat::JoyPos& pos, bool readable) {
    if (index >= 0 && index < 16) s->joys[index] = {caps, pos, readable};
}
const std::vector<uint8_t>& Clipboard() { return s->clipboard; }
void SetDisplayModes(const std::vector<plat::DisplayMode>& modes) { s->modes = modes; }
// `systemMemory` refuses every surface not asked for as SurfaceDisplayMemory.
void RefuseFullScreen(bool enter, bool displayMemory, bool systemMemory) {
    s->refuseEnter = enter;
    s->refuseDisplayMemory = displayMemory;
    s->refuseSystemMemory = systemMemory;
}
const FullScreenRecord& FullScreen() { return s->fullScreen; }
// Overwrites each live display memory surface, row padding included, and leaves the other surfaces
// as they are.
void SpoilDisplayMemory(uint8_t value) {
    for (auto& [pixels, kept] : s->surfaces)
        if (kept.second == plat::SurfaceDisplayMemory) std::memset(pixels, value, kept.first);
}
void SetAudioAvailable(bool available) { s->audioAvailable = available; }
bool AudioIsOpen() { return s->audioOpen; }
// Stands in for the sound device: the callback runs here, on the caller's thread, and writes
// straight into the capture. It must therefore not clear the capture or render again itself.
void AudioRender(int frames) {
    if (!s->audioOpen || frames <= 0) return;
    size_t at = s->capture.size();
    // Two samples per frame, so 100 frames add 200. They start at zero, so whatever the callback
    // leaves unwritten is silence. The pointer is taken after the resize, which may move the
    // buffer.
    s->capture.resize(at + (size_t)frames * 2, 0);
    s->audioCallback(s->audioUser, s->capture.data() + at, frames);
}
const std::vector<int16_t>& AudioCapture() { return s->capture; }
void AudioClearCapture() { s->capture.clear(); }
void SetMixerAvailable(bool available) { s->mixerAvailable = available; }
bool MixerAvailable() { return s->mixerAvailable; }
}  // namespace headless

namespace plat {
using headless::s;

// An end request overtakes everything queued, and TakeEndRequest lets it through once. Otherwise
// due scheduled messages join the queue before its front is taken.
bool PeekMessage(Message* out) {
    if (TakeEndRequest()) {
        *out = {MsgEndSession, 0, 0};
        return true;
    }
    headless::MoveDueScheduled();
    if (s->queue.empty()) return false;
    *out = s->queue.front();
    s->queue.pop_front();
    return true;
}
// Does not block. With the queue empty, the clock jumps to the earliest scheduled message: at
// 1000, with messages at 1500 and 1200, it becomes 1200 and only the second is queued.
void WaitMessage() {
    ++s->waitCount;
    headless::MoveDueScheduled();
    if (!s->queue.empty()) return;
    if (!s->scheduled.empty()) {
        uint32_t next = s->scheduled.front().at;
        for (auto& e : s->scheduled)
            if ((int32_t)(e.at - next) < 0) next = e.at;
        if ((int32_t)(next - s->now) > 0) s->now = next;
        headless::MoveDueScheduled();
        return;
    }
    if (s->onWait) s->onWait(s->onWaitUser);
    // If the callback supplied nothing either, no message would ever come; a quit with code -1
    // lets the message loop end instead of waiting on.
    if (s->queue.empty() && s->scheduled.empty()) PostQuit(-1);
}
void PostMessage(const Message& m) { s->queue.push_back(m); }
// Going through intptr_t keeps a negative code's sign, so -1 can be recovered from the message.
// The quit waits its turn behind messages already queued.
void PostQuit(int exitCode) { s->queue.push_back({MsgQuit, (uintptr_t)(intptr_t)exitCode, 0}); }
bool KeyHeld(int key) { return key >= 0 && key < 256 && s->keys[key]; }

// A window created again starts hidden, with no icon, but the scale, the recorded titles, the menu
// items and the counters carry over. The first title is not added to `titles`.
bool WindowCreate(const char* title, int clientWidth, int clientHeight, bool caption) {
    auto& w = s->window;
    w.exists = true;
    w.shown = false;
    w.caption = caption;
    w.cursorShown = true;
    w.clientWidth = clientWidth;
    w.clientHeight = clientHeight;
    w.title = title ? title : "";
    w.icon.clear();
    return true;
}
// The exists check makes a second call harmless: the two messages are queued once per window,
// MsgDestroy first.
void WindowDestroy() {
    if (!s->window.exists) return;
    s->window.exists = false;
    s->queue.push_back({MsgDestroy, 0, 0});
    s->queue.push_back({MsgNcDestroy, 0, 0});
}
bool WindowExists() { return s->window.exists; }
void WindowShow() { s->window.shown = true; }
void WindowSetTitle(const char* text) {
    s->window.title = text ? text : "";
    s->window.titles.push_back(s->window.title);
}
void WindowSetCaption(bool caption) { s->window.caption = caption; }
// A name the resources do not hold is refused and leaves the earlier icon in place.
bool WindowSetIcon(const char* name) {
    if (!s->window.exists || !name || !ResourceFind("ICON", name, nullptr)) return false;
    s->window.icon = name;
    return true;
}
void WindowSetClientSize(int width, int height) {
    s->window.clientWidth = width;
    s->window.clientHeight = height;
}
// Every call is counted, but a paint already waiting serves them all: three calls before the queue
// is read give three invalidations and one MsgPaint.
void WindowInvalidate(bool) {
    ++s->window.invalidations;
    for (auto& m : s->queue)
        if (m.code == MsgPaint) return;
    s->queue.push_back({MsgPaint, 0, 0});
}
void WindowAppendMenuItem(int, const char* text) { s->window.menuItems.push_back(text ? text : ""); }
// Returns the scale really taken: with a largest fitting scale of 3, asking for 5 gives 3 and
// asking for 0 gives 1.
int WindowSetScale(int scale) {
    s->window.scale = std::max(1, std::min(scale, s->largestFittingScale));
    return s->window.scale;
}
int WindowScale() { return std::max(s->window.scale, 1); }
int WindowScaleForDisplay() { return s->displayScale; }
void CursorShow(bool shown) { s->window.cursorShown = shown; }
void CursorSetArrowTip(int tipX, int tipY) {
    s->window.arrowTipX = tipX;
    s->window.arrowTipY = tipY;
}
void PointerPos(int* x, int* y) { *x = s->pointerX; *y = s->pointerY; }

// The call is counted even when there is nothing to show, in which case the last frame stays.
// Pixels and palette are copied, so the caller may reuse its buffers; the palette must have 256
// entries.
void Present(const uint8_t* row0, int rowStep, int width, int height, const uint32_t* palette, int, int, int) {
    auto& f = s->frame;
    ++s->window.presents;
    if (!row0 || width <= 0 || height <= 0) return;
    f.width = width;
    f.height = height;
    f.pixels.resize((size_t)width * height);
    // rowStep is signed, so an image stored bottom up works too: with -640, row 2 is read 1280
    // bytes before row0.
    for (int y = 0; y < height; ++y) std::memcpy(&f.pixels[(size_t)y * width], row0 + (ptrdiff_t)y * rowStep, width);
    f.palette.assign(palette, palette + 256);
}

int DisplayModeCount() { return (int)s->modes.size(); }
bool DisplayModeGet(int index, DisplayMode* out) {
    if (index < 0 || index >= (int)s->modes.size()) return false;
    *out = s->modes[index];
    return true;
}
// Like a real display, the window takes the mode's size and gets its own back.
bool FullScreenEnter(int width, int height) {
    auto& f = s->fullScreen;
    bool listed = false;
    for (const DisplayMode& m : s->modes) listed = listed || (m.width == width && m.height == height);
    if (!s->window.exists || s->refuseEnter || !listed) return false;
    // The window's size is saved only on the way in from windowed mode. Saving it on a change from
    // one mode to another would make FullScreenLeave restore the first mode's size.
    if (!f.active) {
        s->windowedWidth = s->window.clientWidth;
        s->windowedHeight = s->window.clientHeight;
    }
    f.active = true;
    f.width = width;
    f.height = height;
    s->window.clientWidth = width;
    s->window.clientHeight = height;
    return true;
}
void FullScreenLeave() {
    auto& f = s->fullScreen;
    // Without this check a call in windowed mode would overwrite the window's size with a stale or
    // zero one.
    if (!f.active) return;
    f.active = false;
    s->window.clientWidth = s->windowedWidth;
    s->window.clientHeight = s->windowedHeight;
}
// The request is recorded before it can be refused, so a test sees failed attempts as well.
uint8_t* SurfaceCreate(int width, int height, int memory) {
    auto& f = s->fullScreen;
    f.surfaceRequests.push_back(memory);
    const bool refused = memory == SurfaceDisplayMemory ? s->refuseDisplayMemory : s->refuseSystemMemory;
    if (refused || width <= 0 || height <= 0) return nullptr;
    // Rows are padded to a multiple of 4 bytes: a width of 637 takes 640 bytes per row.
    const size_t bytes = (size_t)((width + 3) & ~3) * height;
    uint8_t* pixels = (uint8_t*)std::calloc(bytes, 1);
    if (!pixels) return nullptr;
    s->surfaces[pixels] = {bytes, memory};
    ++f.liveSurfaces;
    return pixels;
}
void SurfaceRelease(uint8_t* pixels) {
    auto it = s->surfaces.find(pixels);
    // Null, or a pointer that is not a live surface, is ignored.
    if (it == s->surfaces.end()) return;
    std::free(pixels);
    s->surfaces.erase(it);
    --s->fullScreen.liveSurfaces;
}
void CursorConfine(int x, int y, int width, int height) {
    auto& f = s->fullScreen;
    // An empty rectangle frees the cursor, which is recorded as four zeros.
    const bool free = width <= 0 || height <= 0;
    f.cursorX = free ? 0 : x;
    f.cursorY = free ? 0 : y;
    f.cursorWidth = free ? 0 : width;
    f.cursorHeight = free ? 0 : height;
}

uint32_t Milliseconds() { return s->now; }
// Returns at once; the time passes on the scripted clock only.
void Sleep(uint32_t ms) { s->now += ms; s->slept += ms; }
// Whole seconds of the scripted clock are added to the base: at 2500 ms it is 2 seconds later.
int64_t WallSeconds() { return s->wallBase + s->now / 1000; }
void Flush() {}

int MessageBox(const char* text, const char* caption, int buttons, int icon) {
    s->boxes.push_back({text ? text : "", caption ? caption : "", buttons, icon, s->window.exists});
    // An unscripted box is answered with OK, whatever buttons it has.
    if (s->boxAnswers.empty()) return AnswerOk;
    int a = s->boxAnswers.front();
    s->boxAnswers.pop_front();
    return a;
}
// False both when no answer is left and when the scripted one is a cancel; the cancel is still
// used up. In both cases `text` is untouched; an accepted answer is cut to `capacity`.
static bool TakeAnswer(std::deque<std::pair<bool, std::string>>& answers, char* text, size_t capacity) {
    if (answers.empty()) return false;
    auto a = answers.front();
    answers.pop_front();
    if (!a.first) return false;
    std::snprintf(text, capacity, "%s", a.second.c_str());
    return true;
}
// The answer is typed into the field as the real dialog's is: over the old
// text, which the field opens with selected, and cut to the field on a whole
// character. OK on the text as it opened leaves the bytes as they came.
bool TextDialog(const char* caption, const char* label, char* text, size_t capacity) {
    s->textCalls.push_back({caption ? caption : "", label ? label : "", text ? text : "", capacity});
    if (!text || capacity == 0 || s->textAnswers.empty()) return false;
    const auto answer = s->textAnswers.front();
    s->textAnswers.pop_front();
    if (!answer.first) return false;
    // strnlen bounds the read, so old text without a terminator is not read past the field.
    plat::LineEditor editor(std::string(text, strnlen(text, capacity - 1)).c_str(), capacity);
    // Removes the selected old text, so that the answer replaces it instead of being added to it.
    editor.Delete();
    editor.Insert(answer.second.c_str());
    if (editor.Edited()) std::memcpy(text, editor.Text().c_str(), editor.Text().size() + 1);
    return true;
}
// Without a scripted answer the form is cancelled, unlike MessageBox. Only AnswerOk writes to the
// fields; when it brings fewer texts than there are fields, the rest keep theirs.
int FormDialog(const char* caption, const char* text, FormField* fields, int count, const char* okLabel,
               const char* discardLabel) {
    headless::FormCall call{caption ? caption : "", text ? text : "", okLabel ? okLabel : "",
                            discardLabel ? discardLabel : "", {}, {}};
    for (int i = 0; i < count; ++i) {
        call.labels.push_back(fields[i].label ? fields[i].label : "");
        // Copied before any answer is written, so the record shows the form as it opened.
        call.texts.push_back(fields[i].text ? fields[i].text : "");
    }
    s->formCalls.push_back(call);
    if (s->formAnswers.empty()) return AnswerCancel;
    const auto a = s->formAnswers.front();
    s->formAnswers.pop_front();
    if (a.first == AnswerOk)
        for (int i = 0; i < count && i < (int)a.second.size(); ++i)
            std::snprintf(fields[i].text, fields[i].capacity, "%s", a.second[i].c_str());
    return a.first;
}
// Recorded among the message boxes, but takes no scripted answer.
void AboutDialog(const char* caption, const char* text) {
    s->boxes.push_back({text ? text : "", caption ? caption : "", BoxOk, IconInfo, s->window.exists});
}
bool ChooseFile(bool save, const char* title, const char* filter, const char* defaultExt, char* path,
                size_t capacity) {
    headless::FileCall call{save, title ? title : "", {}, defaultExt ? defaultExt : "", s->window.exists};
    // The filter is a run of terminated strings closed by an empty one: "Worlds\0*.dat\0\0" is
    // recorded as two entries.
    for (const char* f = filter; f && *f; f += std::strlen(f) + 1) call.filter.push_back(f);
    s->fileCalls.push_back(call);
    // Set on every call, so ChooseFileFailed speaks of the latest one and tells a missing chooser
    // from a cancel.
    s->fileChooserFailed = s->fileChooserMissing;
    // A missing chooser leaves the scripted answers in the queue for later calls.
    return !s->fileChooserMissing && TakeAnswer(s->fileAnswers, path, capacity);
}
bool ChooseFileFailed() { return s->fileChooserFailed; }

bool ClipboardPutDib(const uint8_t* dib, size_t size) {
    s->clipboard.assign(dib, dib + size);
    return true;
}

bool AudioOpen(int, AudioCallback callback, void* user) {
    // Refusing a null callback here lets AudioRender call it with no check beyond audioOpen.
    if (!s->audioAvailable || !callback) return false;
    s->audioOpen = true;
    s->audioCallback = callback;
    s->audioUser = user;
    return true;
}
// What was captured stays readable after closing.
void AudioClose() { s->audioOpen = false; s->audioCallback = nullptr; }
// Nothing to lock: the callback runs only inside AudioRender, not on a thread of its own.
void AudioLock() {}
void AudioUnlock() {}

int JoyCount() { return s->joyCount; }
bool JoyGetCaps(int index, JoyCaps* out) {
    if (index < 0 || index >= s->joyCount) return false;
    *out = s->joys[index].caps;
    return true;
}
bool JoyGetPos(int index, JoyPos* out) {
    if (index < 0 || index >= s->joyCount || !s->joys[index].readable) return false;
    *out = s->joys[index].pos;
    return true;
}

// In-process: one holder per name at a time.
int NamedLockAcquire(const char* name) {
    std::string key = name ? name : "";
    // A name not seen before is entered as free by this lookup. A null name counts as the empty
    // name.
    if (s->locks[key]) return -1;
    s->locks[key] = true;
    s->lockNames.push_back(key);
    return (int)s->lockNames.size() - 1;
}
void NamedLockRelease(int handle) {
    // The -1 of a failed acquire falls outside the range and releases nothing.
    if (handle >= 0 && handle < (int)s->lockNames.size()) s->locks[s->lockNames[handle]] = false;
}
}  // namespace plat
