/*
 * Sets up held keys, sticks and a clock in the headless platform, then checks what JoyRead makes
 * of them for a user: the returned bits and the offsets and ranges in JoyState. A range of 1 marks
 * a keyboard reading and 32767 a stick's, which is how the tests tell the source of an answer. The
 * fixture clears both the headless state and the global joyTables, so no test sees what an earlier
 * one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/joystick.h"

namespace {
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        joyTables = JoyTables{};
    }
    // A stick reporting 0 to 65535 on every axis (centre 32767, half 32767).
    void PlugStick(int index, plat::JoyPos pos, bool readable = true) {
        // The count reaches just past index, so plugging stick 0 leaves the second stick missing.
        headless::SetJoysticks(index + 1);
        headless::SetJoystick(index, {0, 65535, 0, 65535, 0, 65535, 0, 65535, 4, 4}, pos, readable);
    }
};

// Integer division makes the zone 8191, so x may fall to 24576 with no direction bit; 24575 is the
// first value that reads as left.
const int kCentre = 32767, kZone = 32767 / 4;
}  // namespace

TEST_F(JoystickTest, KeysWithoutAJoystick) {
    // Up, down, left and right are bits 1, 2, 4 and 8, and buttons start at 0x10. Opposite keys
    // set both bits but cancel in the offset: Left with Right gives 0xC and dx 0. Escape gives
    // 0x8000 even to user 5, whose Z does nothing.
    struct Case { int user; std::vector<int> keys; int bits, dx, dy; };
    const Case cases[] = {
        {0, {plat::KeyLeft}, 0x4, -1, 0},
        {0, {plat::KeyLeft, plat::KeyRight}, 0xC, 0, 0},
        {0, {'K', plat::KeyNumpad0 + 2}, 0x3, 0, 0},
        {0, {plat::KeyNumpad0 + 6, plat::KeyUp}, 0x9, 1, -1},
        {0, {'Z', plat::KeyReturn, plat::KeyShift, 'Q'}, 0xF0, 0, 0},
        {0, {plat::KeyF1 + 1}, 0x1000, 0, 0},
        {1, {plat::KeyF1 + 1}, 0, 0, 0},
        {0, {plat::KeyNumpad0}, 0, 0, 0},
        {1, {plat::KeyNumpad0, plat::KeyNumpad0 + 5}, 0x30, 0, 0},
        {2, {'E', 'F'}, 0x9, 1, -1},
        {2, {plat::KeyUp, 'D'}, 0x20, 0, 0},
        {0, {plat::KeyEscape}, 0x8000, 0, 0},
        {1, {plat::KeyEscape, 'H'}, 0x8004, -1, 0},
        {2, {plat::KeyEscape}, 0x8000, 0, 0},
        {5, {plat::KeyEscape, 'Z'}, 0x8000, 0, 0},
    };
    for (const Case& c : cases) {
        headless::Reset();
        for (int k : c.keys) headless::SetKeyHeld(k, true);
        JoyState s;
        EXPECT_EQ(JoyRead(c.user, &s), c.bits) << "user " << c.user << " first key " << c.keys[0];
        EXPECT_EQ(s.bits, c.bits);
        EXPECT_EQ(s.dx, c.dx);
        EXPECT_EQ(s.dy, c.dy);
        EXPECT_EQ(s.rangeX, 1);
        EXPECT_EQ(s.rangeY, 1);
        EXPECT_EQ(s.rangeZ, 0);
    }
    EXPECT_EQ(JoyRead(8, nullptr), 0) << "no such user";
}

TEST_F(JoystickTest, TheDeadZoneHidesSmallDeflectionsButReportsThem) {
    struct Case { int x, y, bits; };
    const Case cases[] = {
        {kCentre, kCentre, 0},
        {kCentre - kZone, kCentre + kZone, 0},
        {kCentre - kZone - 1, kCentre, 0x4},
        {kCentre + kZone + 1, kCentre - kZone - 1, 0x9},
        {0, 65535, 0x6},
    };
    for (const Case& c : cases) {
        PlugStick(0, {c.x, c.y, 100, 40000, 0});
        JoyState s;
        EXPECT_EQ(JoyRead(0, &s), c.bits) << c.x << "," << c.y;
        // The offsets are measured from the centre whether or not a bit is set: x at 24576 gives
        // bits 0 but dx -8191.
        EXPECT_EQ(s.dx, c.x - kCentre);
        EXPECT_EQ(s.dy, c.y - kCentre);
        EXPECT_EQ(s.dz, 100 - kCentre);
        EXPECT_EQ(s.dr, 40000 - kCentre);
        EXPECT_EQ(s.rangeX, 32767);
        EXPECT_EQ(s.rangeR, 32767);
    }
}

TEST_F(JoystickTest, ButtonsAndKeysShareTheBits) {
    // Button 1 lands on 0x10, so button 12 would land on 0x8000, the bit Escape sets, if it were
    // let through.
    PlugStick(0, {kCentre, kCentre, 0, 0, 0x803});  // buttons 1, 2 and 12
    headless::SetKeyHeld('Q', true);
    EXPECT_EQ(JoyRead(0, nullptr), 0x30 | 0x80) << "buttons beyond the tenth are not seen";
    EXPECT_EQ(JoyRead(2, nullptr), 0x80) << "user 2 reads the second stick, which is missing";
}

TEST_F(JoystickTest, AFailedReadUsesTheKeyboardOnlyForThreeSeconds) {
    // The stick is held fully left but cannot be read, so bits of 0 show that its position is not
    // used.
    PlugStick(0, {0, kCentre, 0, 0, 0}, false);
    headless::SetMilliseconds(1000);
    JoyState s;
    EXPECT_EQ(JoyRead(0, &s), 0);
    EXPECT_EQ(s.rangeX, 1);
    PlugStick(0, {0, kCentre, 0, 0, 0}, true);  // plugged back in, pushed left
    headless::SetMilliseconds(3999);
    headless::SetKeyHeld(plat::KeyRight, true);
    EXPECT_EQ(JoyRead(0, &s), 0x8);
    EXPECT_EQ(s.dx, 1) << "keyboard only, the stick is not asked";
    headless::SetMilliseconds(4000);
    // Three seconds after the failure at 1000 the stick counts again. Its left (0x4) joins the
    // held Right key (0x8), while dx comes from the stick alone.
    EXPECT_EQ(JoyRead(0, &s), 0xC);
    EXPECT_EQ(s.dx, -kCentre);
    EXPECT_EQ(s.rangeX, 32767);
}
