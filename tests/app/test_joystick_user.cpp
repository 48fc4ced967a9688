// The window's joystick user: the last one to go unloads the extended read.
#include <gtest/gtest.h>

#include "app/joystick_user.h"
#include "platform/headless/headless.h"

namespace {
// Two JoystickUser objects share one scripted stick, so R reads 50000 - 32767 = 17233 until the
// second of them is deleted.
const int kCentre = 32767;

TEST(JoystickUser, TheLastUserUnloadsTheExtendedRead) {
    headless::Reset();
    joyTables = JoyTables{};
    headless::SetJoysticks(1);
    headless::SetJoystick(0, {0, 65535, 0, 65535, 0, 65535, 0, 65535, 4, 4}, {kCentre, kCentre, kCentre, 50000, 0}, true);
    auto* first = new JoystickUser(0);
    auto* second = new JoystickUser(0);
    JoyState s;
    first->Read(&s);
    EXPECT_EQ(s.dr, 50000 - kCentre);
    delete first;
    second->Read(&s);
    EXPECT_EQ(s.dr, 50000 - kCentre) << "one user is left";
    delete second;
    EXPECT_EQ(JoystickUser::Count(), 0);
    JoyRead(0, &s);
    // The result matches a raw R of 0 less the centre; X was scripted at the centre, so it stays
    // 0.
    EXPECT_EQ(s.dr, -kCentre) << "the basic read has no R axis";
    EXPECT_EQ(s.dx, 0);
}
}  // namespace
