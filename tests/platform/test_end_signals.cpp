// Logout, shut-down, kill and Ctrl+C: each signal becomes one message to the
// loop, distinct from a close of the window, and never ends the process.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {
TEST(EndSignals, EachEndSignalBecomesOneEndMessage) {
    plat::WatchEndSignals();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        headless::Reset();
        headless::Queue({plat::MsgKeyDown, plat::KeyA, 0});
        EXPECT_FALSE(plat::EndRequested());
        ASSERT_EQ(raise(signal), 0);   // the process lives on
        EXPECT_TRUE(plat::EndRequested());
        plat::Message m;
        ASSERT_TRUE(plat::PeekMessage(&m));
        EXPECT_EQ(m.code, plat::MsgEndSession) << "before what was queued: nothing else should wait for it";
        ASSERT_TRUE(plat::PeekMessage(&m));
        EXPECT_EQ(m.code, plat::MsgKeyDown);
        EXPECT_FALSE(plat::PeekMessage(&m)) << "delivered once";
        EXPECT_TRUE(plat::EndRequested()) << "still known to the waits that must give way";
    }
    headless::Reset();
    EXPECT_FALSE(plat::EndRequested());
}
}  // namespace
