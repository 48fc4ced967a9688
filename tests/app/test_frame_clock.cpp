// The frame clock on the virtual clock: due times, late frames, run states.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame_window.h"
#include "app/simple_app.h"
#include "platform/headless/headless.h"

namespace {
// Notes the virtual time and the lateness of every frame drawn. The tests call IdleFrame by hand
// in place of the message loop, so each call is one turn of the clock.
struct TestWindow : FrameWindow {
    TestWindow() : FrameWindow("SimpleWindow", "", StyleCaption, 0, 0, 400, 550, nullptr, "Kelvora Ver. 1.0") {}
    int OnFrame(DeviceContext, unsigned behind) override {
        // Noted before any work is done, so this is the time at which the frame starts.
        frames.push_back({(int)plat::Milliseconds(), (int)behind});
        if (work) plat::Sleep(work);  // a frame that takes time
        work = 0;
        return 1;
    }
    struct Frame { int at, behind; };
    std::vector<Frame> frames;
    uint32_t work = 0;
};

struct FrameClock : ::testing::Test {
    // Resets the headless platform, so that times and sleep totals count from 0 in each test.
    void SetUp() override { headless::Reset(); }
    SimpleApp app{nullptr, nullptr};
};

TEST_F(FrameClock, FramesRunOnePeriodApartBySleeping) {
    TestWindow w;
    ASSERT_TRUE(w.StartFrameClock(10, 0, 0));
    for (int i = 0; i < 5; ++i) IdleFrame(&w);
    ASSERT_EQ(w.frames.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.frames[i].at, 10 * i);
        EXPECT_EQ(w.frames[i].behind, 0);
    }
    // The first frame is due at once, so five frames need only four waits of 10 ms.
    EXPECT_EQ(headless::SleptMilliseconds(), 40u);
}

TEST_F(FrameClock, ALateFrameIsToldHowLateAndTheClockMovesOn) {
    TestWindow w;
    w.StartFrameClock(10, 0, 0);
    IdleFrame(&w);                  // at 0, due becomes 10
    headless::Advance(35);          // now 35: three periods and a half late
    IdleFrame(&w);
    ASSERT_EQ(w.frames.size(), 2u);
    EXPECT_EQ(w.frames[1].behind, 2);   // (35 - 10) / 10
    // due = 10 + 10 + 2 x (10 - 1) = 38: one period after now, less the part
    // already gone and 1 ms per late period; no catch-up frames follow.
    EXPECT_EQ(w.nextDue, 38u);
    IdleFrame(&w);
    EXPECT_EQ(w.frames[2].at, 38);
    EXPECT_EQ(w.frames[2].behind, 0);
}

TEST_F(FrameClock, PeriodZeroDrawsEveryTimeWithNothingBehind) {
    TestWindow w;
    // A period of 0 is accepted as long as the second argument is 0 too; the refused case further
    // down passes 5 there.
    ASSERT_TRUE(w.StartFrameClock(0, 0, 0));
    for (int i = 0; i < 3; ++i) IdleFrame(&w);
    EXPECT_EQ(w.frames.size(), 3u);
    EXPECT_EQ(headless::SleptMilliseconds(), 0u);
    for (auto& f : w.frames) EXPECT_EQ(f.behind, 0);
}

TEST_F(FrameClock, StoppedFramesStillWaitOutAPeriod) {
    TestWindow w;
    w.StartFrameClock(10, 0, 0);
    w.SetRunState(1, 1);  // paused
    for (int i = 0; i < 3; ++i) IdleFrame(&w);
    EXPECT_TRUE(w.frames.empty());
    // The first call is already due and does not wait; the other two sleep 10 ms each, though no
    // frame is drawn.
    EXPECT_EQ(headless::SleptMilliseconds(), 20u);  // it does not spin
}

TEST_F(FrameClock, StartingRefusesATimerWithoutPeriodAndStopRemovesTheTask) {
    TestWindow w;
    // Refused, so no idle task is added; the count of 1 below comes from the next call alone.
    EXPECT_FALSE(w.StartFrameClock(0, 5, 0));
    EXPECT_TRUE(w.StartFrameClock(10, 0, 0));
    EXPECT_EQ(app.IdleTaskCount(), 1);
    EXPECT_TRUE(w.StartFrameClock(10, 0, 0));  // restarting does not add a second task
    EXPECT_EQ(app.IdleTaskCount(), 1);
    w.StopFrameClock();
    EXPECT_EQ(app.IdleTaskCount(), 0);
}

TEST_F(FrameClock, TitlesFollowTheRunStateWithPauseWinningOverSleep) {
    TestWindow w;
    // A reference, so title and cursor are read afresh after every message.
    auto& win = headless::Window();
    EXPECT_EQ(win.title, "Kelvora Ver. 1.0");   // the constructor unpaused it
    EXPECT_FALSE(win.cursorShown);              // running: no system cursor
    // Minimising sets the sleeping part of the run state, which has the value 1.
    WindowProc({plat::MsgSize, plat::SizeMinimized, 0});
    EXPECT_EQ(win.title, "Kelvora Ver. 1.0 (Sleep)");
    EXPECT_TRUE(win.cursorShown);
    EXPECT_EQ(w.RunState(), 1);
    WindowProc({plat::MsgActivateApp, 1, 0});   // activating the minimised window does not wake it
    EXPECT_EQ(w.RunState(), 1);
    w.SetRunState(1, 1);
    EXPECT_EQ(win.title, "Kelvora Ver. 1.0 (Pause)");
    // Sleeping is 1 and paused is 2, so both together give 3. Any value but 0 stops the frames,
    // and the title shows the pause first.
    EXPECT_EQ(w.RunState(), 3);
    // Lifts the pause only; the window still sleeps until it is restored by the next message.
    w.SetRunState(0, 1);
    WindowProc({plat::MsgSize, plat::SizeRestored, 0});
    EXPECT_EQ(w.RunState(), 0);
    EXPECT_EQ(win.title, "Kelvora Ver. 1.0");
    EXPECT_FALSE(win.cursorShown);
    // Losing the activation puts the window to sleep even though it is not minimised.
    WindowProc({plat::MsgActivateApp, 0, 0});
    EXPECT_EQ(win.title, "Kelvora Ver. 1.0 (Sleep)");
}

TEST_F(FrameClock, RestoringResumesWithoutABurstOfCatchUpFrames) {
    TestWindow w;
    w.StartFrameClock(10, 0, 0);
    IdleFrame(&w);
    WindowProc({plat::MsgSize, plat::SizeMinimized, 0});
    // Each call waits out a period without drawing, so the clock moves on by about 100 * 10 ms.
    for (int i = 0; i < 100; ++i) IdleFrame(&w);   // a second asleep
    WindowProc({plat::MsgSize, plat::SizeRestored, 0});
    // Counted after restoring, so the checks cover only the frames drawn from here on.
    size_t before = w.frames.size();
    IdleFrame(&w);
    IdleFrame(&w);
    ASSERT_EQ(w.frames.size(), before + 2);
    EXPECT_EQ(w.frames[before].behind, 0);
    // The second frame comes a full period after the first, which shows that the time asleep is
    // not made up.
    EXPECT_EQ(w.frames[before + 1].at - w.frames[before].at, 10);
}
}  // namespace

// The platform clock wraps after 49 days and a program left running passes
// the middle of that range after 24.8; frames must go on evenly through both.
TEST_F(FrameClock, FramesGoOnEvenlyWhereTheClockPassesHalfItsRangeAndWraps) {
    for (const uint32_t start : {0x7fffffe0u, 0xffffffe0u}) {
        headless::Reset();
        headless::SetMilliseconds(start);
        TestWindow w;
        ASSERT_TRUE(w.StartFrameClock(10, 0, 0));
        for (int i = 0; i < 8; ++i) IdleFrame(&w);
        ASSERT_EQ(w.frames.size(), 8u) << start;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ((uint32_t)w.frames[i].at, start + 10u * (uint32_t)i) << start;
            EXPECT_EQ(w.frames[i].behind, 0) << start;
        }
        EXPECT_EQ(headless::SleptMilliseconds(), 70u) << start;
    }
}
