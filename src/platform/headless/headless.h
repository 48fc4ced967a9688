// Controls of the headless backend: tests script the messages, the clock, the
// answers of dialogs and the input, and read back what the program did.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace headless {

// Forget everything: empty queue, clock at 0, no window, no recorded calls.
void Reset();

// Messages: queued at once, or delivered once the virtual clock reaches `at`.
void Queue(const plat::Message& m);
void QueueAt(uint32_t at, const plat::Message& m);
// Called when the program waits on an empty queue with nothing scheduled;
// without one, the wait ends the run with a quit message carrying -1.
void OnWait(void (*callback)(void* user), void* user);
int WaitCount();

// The virtual clock: sleeping advances it; tests may move it themselves.
void SetMilliseconds(uint32_t now);
void Advance(uint32_t ms);
void SetWallSeconds(int64_t seconds);   // the wall clock at virtual time 0
uint32_t SleptMilliseconds();           // total slept so far

// Dialog answers, taken in order; with none left a box answers OK and a text
// dialog or file chooser answers Cancel.
void AnswerBox(int answer);
// A text answer is typed over the field's old text, as a user would type it:
// cut on a whole character where the field is full, controls left out.
void AnswerText(bool ok, const std::string& text);
void AnswerFile(bool ok, const std::string& path);
// A form's answer (AnswerOk, AnswerDiscard or AnswerCancel) with the texts
// its fields take on OK; with none left a form answers Cancel.
void AnswerForm(int answer, const std::vector<std::string>& texts);
// Every form shown, with its fields' labels and the texts they opened with.
struct FormCall { std::string caption, text, okLabel, discardLabel; std::vector<std::string> labels, texts; };
const std::vector<FormCall>& FormCalls();
// Each box and chooser records whether the window was there when it asked.
struct BoxCall { std::string text, caption; int buttons, icon; bool windowShown; };
const std::vector<BoxCall>& Boxes();
// Every text dialog shown, with the text it opened with.
struct TextCall { std::string caption, label, text; size_t capacity; };
const std::vector<TextCall>& TextCalls();
// Every file chooser asked for, with its filter split at the zero bytes.
struct FileCall {
    bool save;
    std::string title;
    std::vector<std::string> filter;
    std::string defaultExt;
    bool windowShown;
};
const std::vector<FileCall>& FileCalls();
// Without a chooser every one fails (ChooseFileFailed) and takes no answer.
void SetFileChooserMissing(bool missing);

// What happened to the window.
struct WindowState {
    bool exists, shown, caption, cursorShown;
    int arrowTipX, arrowTipY;              // the system arrow's tip from the reported position
    int clientWidth, clientHeight;
    int scale;                             // as WindowSetScale took it; 0 before any
    std::string title;
    std::string icon;                      // the icon resource set last
    std::vector<std::string> titles;       // every title set, in order
    std::vector<std::string> menuItems;
    int invalidations, presents;
};
const WindowState& Window();
void SetPointer(int x, int y);
// The display's answers about scales: what a first start takes, and the
// largest whose window the work area holds (1 and 3 unless set).
void SetDisplayScales(int forDisplay, int largestFitting);

// The last presented picture, kept as palette indices with their palette.
struct Frame { int width = 0, height = 0; std::vector<uint8_t> pixels; std::vector<uint32_t> palette; };
const Frame& LastFrame();
bool WriteLastFramePng(const char* path, std::string* why = nullptr);

// Input.
void SetKeyHeld(int key, bool held);
void SetJoysticks(int count);
void SetJoystick(int index, const plat::JoyCaps& caps, const plat::JoyPos& pos, bool readable);

// Full screen: the display's modes, the steps it refuses, and what it did.
void SetDisplayModes(const std::vector<plat::DisplayMode>& modes);
void RefuseFullScreen(bool enter, bool displayMemory, bool systemMemory);
struct FullScreenRecord {
    bool active = false;
    int width = 0, height = 0;              // the mode taken
    int cursorX = 0, cursorY = 0, cursorWidth = 0, cursorHeight = 0;   // width 0: free
    std::vector<int> surfaceRequests;       // the memory of every surface asked for, in order
    int liveSurfaces = 0;
};
const FullScreenRecord& FullScreen();
// What a display does to its own memory while another program has it.
void SpoilDisplayMemory(uint8_t value);

// Clipboard.
const std::vector<uint8_t>& Clipboard();

// Audio: the device pulls `frames` of mixed stereo into the capture buffer.
void SetAudioAvailable(bool available);
bool AudioIsOpen();
void AudioRender(int frames);
const std::vector<int16_t>& AudioCapture();
void AudioClearCapture();
// The channel mixer sits on the same device; without it MixerOpen fails.
void SetMixerAvailable(bool available);
bool MixerAvailable();

}  // namespace headless
