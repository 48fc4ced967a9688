// A window with a frame clock: OnFrame runs at a fixed period while the
// program is running, and stops while it is asleep (in the background,
// minimised) or paused by the user.
#pragma once
#include <cstdint>
#include "app/simple_window.h"

// Milliseconds from one reading of the wrapping platform clock to a later
// one (negative when `to` is earlier), right across the wrap.
inline int32_t MillisecondsFrom(uint32_t from, uint32_t to) { return (int32_t)(to - from); }

class FrameWindow : public SimpleWindow {
public:
    FrameWindow(const char* className, const char* title, uint32_t style, int x, int y, int width, int height,
                SimpleWindow* parent, const char* titleText);

    void OnDestroy() override;
    int OnActivateApp(int activated) override;
    int OnSize() override;
    void OnSetCursor() override;
    virtual void OnRunStateChanged(int oldState);
    virtual int OnFrame(DeviceContext dc, unsigned behind);
    // The title with the run state: "(Pause)", "(Sleep)" or "(Runs in
    // background)" after the text.
    void UpdateTitle();

    bool StartFrameClock(unsigned period, unsigned timerInterval, int runWhenInactive);
    void StopFrameClock();
    void SetRunState(int value, int which);   // which 0: sleep flag, else pause flag
    int RunState() const { return 2 * pauseFlag + sleepFlag; }
    // Sets the cursor and tells OnCursorChanged when it is a different one.
    void ShowCursor(int cursor);
    // Frames go on while another window has the focus (a minimised window
    // still sleeps); the title says so.
    void SetRunInBackground(int on);

    int sleepFlag = 0;
    int pauseFlag = 1;
    int timerId = 0;
    int runWhenInactive = 0;
    unsigned framePeriod = 0;
    unsigned timerInterval = 0;
    // Milliseconds of the platform clock, which wraps after 49 days: due
    // times are compared by their difference, never by their order.
    uint32_t nextDue = 0;
    int minimised = 0;
    int runInBackground = 0;
    int focused = 1;   // the window has the focus, as the last activation said
    int stoppedCursor = CursorArrow;
    int runningCursor = CursorNone;
    const char* titleText = "";
};

// The idle task of the frame clock.
void IdleFrame(void* window);
