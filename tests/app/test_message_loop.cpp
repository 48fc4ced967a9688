// The message loop runs one idle task per empty moment of the queue, in turn.
#include <gtest/gtest.h>

#include <vector>

#include "app/simple_app.h"
#include "platform/headless/headless.h"

namespace {
std::vector<int> ran;
SimpleApp* loopApp = nullptr;

// The argument is a small number carried in the pointer, never an address to follow. The seventh
// run posts the quit, which bounds the test below.
void Record(void* arg) {
    ran.push_back((int)(intptr_t)arg);
    if (ran.size() >= 7) plat::PostQuit(7);
}
// Removes itself while the loop is running it. Two tasks share this function, so the argument is
// needed to tell which one goes.
void RemoveSelf(void* arg) {
    ran.push_back((int)(intptr_t)arg);
    loopApp->RemoveIdleTask(RemoveSelf, arg);
}
// Posts no quit of its own: it notes 99 and leaves the list empty, and the quit comes from the
// wait that follows.
void QuitTask(void*) {
    ran.push_back(99);
    loopApp->RemoveIdleTask(QuitTask, nullptr);
}

struct MessageLoop : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        ran.clear();
        // The tasks are plain functions without access to the fixture, so they reach the current
        // test's app through this pointer.
        loopApp = &app;
    }
    SimpleApp app{nullptr, nullptr};
};

TEST_F(MessageLoop, IdleTasksRunInTurnAndTheQuitCodeIsReturned) {
    ASSERT_TRUE(app.AddIdleTask(Record, (void*)1));
    ASSERT_TRUE(app.AddIdleTask(Record, (void*)2));
    ASSERT_TRUE(app.AddIdleTask(Record, (void*)3));
    EXPECT_EQ(app.RunMessageLoop(), 7);
    EXPECT_EQ(app.exitCode, 7);
    // Two full rounds of three and one more make the seven runs.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

TEST_F(MessageLoop, ANinthTaskIsRefused) {
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(app.AddIdleTask(Record, (void*)(intptr_t)i));
    EXPECT_FALSE(app.AddIdleTask(Record, (void*)8));
    EXPECT_EQ(app.IdleTaskCount(), 8);
    EXPECT_FALSE(app.RemoveIdleTask(Record, (void*)8));
}

TEST_F(MessageLoop, RemovalMovesTheNextIndexBack) {
    for (int i = 0; i < 4; ++i) app.AddIdleTask(Record, (void*)(intptr_t)i);
    // Set by hand to stand before task 2. Removing 1 leaves 0, 2, 3 and index 1, still task 2;
    // removing 3 leaves 0, 2.
    app.nextIdleTask = 2;
    EXPECT_TRUE(app.RemoveIdleTask(Record, (void*)1));  // before the next one
    EXPECT_EQ(app.NextIdleTask(), 1);
    EXPECT_TRUE(app.RemoveIdleTask(Record, (void*)3));  // after it: unchanged
    EXPECT_EQ(app.NextIdleTask(), 1);
    EXPECT_TRUE(app.RemoveIdleTask(Record, (void*)2));  // the next one itself
    EXPECT_EQ(app.NextIdleTask(), 0);
    EXPECT_EQ(app.IdleTaskCount(), 1);
    EXPECT_EQ(app.idleTasks[0].argument, (void*)0);
}

TEST_F(MessageLoop, TasksThatRemoveThemselvesLeaveNoneSkippedThenTheLoopWaits) {
    app.AddIdleTask(RemoveSelf, (void*)1);
    app.AddIdleTask(RemoveSelf, (void*)2);
    app.AddIdleTask(QuitTask, nullptr);
    // With no task left the loop waits; the headless backend ends a wait on an
    // empty script with a quit carrying -1.
    EXPECT_EQ(app.RunMessageLoop(), -1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 99}));
    EXPECT_EQ(headless::WaitCount(), 1);
}

TEST_F(MessageLoop, MessagesGoFirstAndTheLoopWaitsWithoutTasks) {
    headless::Queue({plat::MsgPaint, 0, 0});
    headless::QueueAt(500, {plat::MsgQuit, 3, 0});
    EXPECT_EQ(app.RunMessageLoop(), 3);
    EXPECT_GE(headless::WaitCount(), 1);
    // The quit is due at 500, and the scripted clock stands exactly there once the loop has
    // returned.
    EXPECT_EQ(plat::Milliseconds(), 500u);
}
}  // namespace
