/*
 * Drives a window's frames from an idle task and holds them back while the window sleeps or is
 * paused. StartFrameClock registers IdleFrame, which waits for the due time, calls OnFrame and
 * sets the next due time. Activation, resizing and the background setting all go through
 * SetRunState, which keeps the two flags, the title and the cursor in step. The task holds a bare
 * pointer to the window, so the clock must be stopped before the window goes, as OnDestroy does.
 */
#include "app/frame_window.h"

#include <cstdio>

#include "app/simple_app.h"
#include "gfx/screen_state.h"
#include "gfx/vexel_activate.h"

FrameWindow::FrameWindow(const char* className, const char* title, uint32_t windowStyle, int x, int y, int width,
                         int height, SimpleWindow* parent, const char* titleText_)
    : SimpleWindow(className, title, windowStyle, x, y, width, height, parent, nullptr, nullptr) {
    stoppedCursor = appState.cursorWhileStopped;
    runningCursor = appState.cursorWhileRunning;
    // Only the pointer is kept, so the caller's text must outlive the window. It and the cursors
    // are set before SetRunState, which uses them.
    titleText = titleText_;
    // The pause flag starts at 1, so a window that could not be made stays paused. Called from the
    // constructor, this reaches FrameWindow's own OnRunStateChanged, not a derived class's.
    if (handle) SetRunState(0, 1);
}

void FrameWindow::OnDestroy() { StopFrameClock(); }

void FrameWindow::ShowCursor(int cursor) {
    int previous = appState.currentCursor;
    SetCursor(cursor);
    if (previous != cursor) OnCursorChanged();
}

int FrameWindow::OnActivateApp(int activated) {
    focused = activated != 0;
    // Activating a minimised window leaves it asleep; OnSize wakes it once it is restored. Losing
    // the focus puts it to sleep unless it runs in the background and is not minimised.
    if (!(minimised && activated)) SetRunState(!activated && !(runInBackground && !minimised), 0);
    return VexelActivate(activated);
}

void FrameWindow::SetRunInBackground(int on) {
    runInBackground = on != 0;
    // Only the sleep of the background follows the setting at once.
    if (!focused && !minimised) SetRunState(!runInBackground, 0);
    UpdateTitle();
}

int FrameWindow::OnSize() {
    if (wParam == plat::SizeMinimized) {
        minimised = 1;
        SetRunState(1, 0);
    } else if (minimised) {
        minimised = 0;
        SetRunState(0, 0);
    }
    return SimpleWindow::OnSize();
}

void FrameWindow::OnSetCursor() {
    int x = 0, y = 0;
    plat::PointerPos(&x, &y);
    ShowCursor(RunState() != 0 || y < 0 ? stoppedCursor : runningCursor);
    SimpleWindow::OnSetCursor();
}

void FrameWindow::UpdateTitle() {
    char text[256];
    // The first that applies wins: a window both paused and asleep shows "(Pause)".
    const char* format = pauseFlag         ? "%s (Pause)"
                         : sleepFlag       ? "%s (Sleep)"
                         : runInBackground ? "%s (Runs in background)"
                                           : "%s";
    std::snprintf(text, sizeof text, format, titleText ? titleText : "");
    SetText(text);
}

void FrameWindow::OnRunStateChanged(int) {}

int FrameWindow::OnFrame(DeviceContext, unsigned) { return 1; }

bool FrameWindow::StartFrameClock(unsigned period, unsigned interval, int runInactive) {
    // Stopping first keeps the idle task from being registered twice; a refused start therefore
    // also ends the old clock.
    StopFrameClock();
    if (period == 0 && interval != 0) return false;
    runWhenInactive = runInactive;
    framePeriod = period;
    if (interval == 0 && appState.theApp) {
        timerInterval = 0;
        nextDue = plat::Milliseconds();
        if (appState.theApp->AddIdleTask(IdleFrame, this)) return true;
    }
    // The timer mode is not built: the program only runs the clock as an idle
    // task, so a full idle list (or a timer asked for) starts no clock.
    return false;
}

void FrameWindow::StopFrameClock() {
    timerId = 0;
    if (appState.theApp) appState.theApp->RemoveIdleTask(IdleFrame, this);
    framePeriod = 0;
}

void FrameWindow::SetRunState(int value, int which) {
    int newSleep = which == 0 ? (value != 0) : sleepFlag;
    int newPause = which != 0 ? (value != 0) : pauseFlag;
    // A call that changes neither flag stops here, without touching the title or cursor. Below,
    // the old state must be read before the flags are written, and the flags written before the
    // title is built from them.
    if (newSleep == sleepFlag && newPause == pauseFlag) return;
    int old = RunState();
    sleepFlag = newSleep;
    pauseFlag = newPause;
    UpdateTitle();
    ShowCursor(pauseFlag || sleepFlag ? stoppedCursor : runningCursor);
    OnRunStateChanged(old);
}

void IdleFrame(void* argument) {
    FrameWindow* w = (FrameWindow*)argument;
    uint32_t now = plat::Milliseconds();
    if (MillisecondsFrom(now, w->nextDue) > 0) {
        plat::Flush();
        now = plat::Milliseconds();
        // Flushing takes time, so the clock is read again and only what remains is slept.
        if (MillisecondsFrom(now, w->nextDue) > 0) {
            plat::Sleep((uint32_t)MillisecondsFrom(now, w->nextDue));
            now = plat::Milliseconds();
        }
    }
    if (MillisecondsFrom(now, w->nextDue) > 0) return;
    if (!w->runWhenInactive && w->RunState() != 0) {
        // While stopped, the due time still moves on by a period, so no backlog of frames waits
        // for the restart.
        w->nextDue += w->framePeriod;
        return;
    }
    DeviceContext dc = w->GetDC();
    if (w->palette && !FullScreenIsActive()) w->RealisePalette();
    unsigned behind = 0;
    if (w->framePeriod != 0) {
        // Whole periods missed: with a period of 40 and a frame 100 ms late, behind is 2.
        behind = (unsigned)MillisecondsFrom(w->nextDue, now) / w->framePeriod;
        w->nextDue += w->framePeriod;
    }
    // A nonzero result gives up the missed frames: in that example the due time moves 40 + 2 * 39
    // = 118 ms in all, past the present. On 0 it moves one period only, and the late frames follow
    // in the next calls.
    if (w->OnFrame(dc, behind)) w->nextDue += behind * (w->framePeriod - 1);
    w->ReleaseDC(dc);
}
