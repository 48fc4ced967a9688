// The enlarged window's arithmetic: the scale a display asks for, the one a
// work area holds, where the window goes, and window pixels back to picture
// pixels.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace {
using plat::FrameSizes;
using plat::ScreenRect;

// Every window pixel of a picture pixel's square maps back to it, and the
// first pixel past the square to the next one; points left of or above the
// window stay outside (a truncating division would put x = -1 at 2x on
// picture pixel 0, inside the window).
TEST(WindowScale, WindowPixelsMapBackToThePicturePixelWhoseSquareHoldsThem) {
    struct Case { int window, scale, picture; } cases[] = {
        {0, 1, 0},     {399, 1, 399}, {-1, 1, -1},
        {0, 2, 0},     {1, 2, 0},     {2, 2, 1},     {799, 2, 399}, {800, 2, 400},
        {-1, 2, -1},   {-2, 2, -1},   {-3, 2, -2},
        {0, 3, 0},     {2, 3, 0},     {3, 3, 1},     {1199, 3, 399}, {1649, 3, 549},
        {-1, 3, -1},   {-3, 3, -1},   {-4, 3, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::WindowToPicture(c.window, c.scale), c.picture) << c.window << " at " << c.scale << "x";
    // Exact both ways over the whole picture: a click on picture pixel p at
    // any of its window pixels acts at p.
    for (int scale = 1; scale <= plat::kLargestWindowScale; ++scale)
        for (int p = 0; p < 550; ++p)
            for (int k = 0; k < scale; ++k) ASSERT_EQ(plat::WindowToPicture(p * scale + k, scale), p) << scale;
}

TEST(WindowScale, AFirstStartDoublesFrom144DotsPerInchAndTheDesktopsSettingWins) {
    struct Case { double xft, measured; int scale; } cases[] = {
        {0, 0, 1},        // nothing known
        {0, 96, 1},       {0, 143.9, 1},   {0, 144, 2},   {0, 192, 2},   {0, 288, 2},
        {96, 192, 1},     // the desktop asks for 96 on a fine screen: its choice
        {192, 96, 2},     {144, 0, 2},     {120, 0, 1},
        {0, 2000, 1},     // a size the monitor got wrong (16 x 9 mm) is not believed
        {0, 20, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::ScaleForDisplay(c.xft, c.measured), c.scale) << c.xft << " / " << c.measured;
}

TEST(WindowScale, XftDpiIsReadFromTheResourceList) {
    struct Case { const char* resources; double dpi; } cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144.5\nXft.hinting:\t1\n", 144.5},
        {"Xft.dpi: 96", 96},              // no line break at the end
        {"Xft.dpi:\n", 0},                // no value
        {"Xft.dpi:\tlarge\n", 0},
        {"Xft.dpi:\t-5\n", 0},
        {"Xft.dpix:\t192\n", 0},          // another resource
        {"MyXft.dpi:\t192\n", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(plat::XftDpiIn(c.resources), c.dpi) << (c.resources ? c.resources : "null");
}

// The client area is 400 x 550; a frame of 30 on top and 2 elsewhere.
const FrameSizes kFrame{30, 2, 2, 2};

TEST(WindowScale, TheLargestScaleTheWorkAreaHoldsIsTaken) {
    struct Case { int wanted; ScreenRect area; FrameSizes frame; int taken; } cases[] = {
        {2, {0, 0, 1920, 1200}, kFrame, 2},    // 804 x 1132
        {2, {0, 0, 1920, 1080}, kFrame, 1},    // 1132 rows do not fit in 1080
        {2, {0, 0, 1920, 1131}, kFrame, 1},    // one short
        {2, {0, 0, 1920, 1132}, kFrame, 2},    // exactly
        {2, {0, 0, 1920, 1100}, {}, 2},        // no frame (none yet, or none at all)
        {3, {0, 0, 3840, 2160}, kFrame, 3},
        {3, {0, 27, 2560, 1413}, kFrame, 2},   // 3x needs 1682 rows: the largest that fits
        {3, {0, 0, 1203, 2000}, kFrame, 2},    // too narrow for 3x
        {2, {0, 0, 640, 480}, kFrame, 1},      // not even 1x fits: 1 all the same
        {1, {0, 0, 3840, 2160}, kFrame, 1},
        {0, {0, 0, 3840, 2160}, kFrame, 1},    // out of range asks: 1 to 3
        {7, {0, 0, 3840, 2160}, kFrame, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::LargestScaleThatFits(c.wanted, 400, 550, c.frame, c.area), c.taken)
            << c.wanted << "x in " << c.area.width << " x " << c.area.height;
}

// (x, y) is the client area's top-left; the frame lies around it.
TEST(WindowScale, TheWindowIsPlacedInsideTheWorkAreaWithItsTitleBarOnScreen) {
    struct Case { const char* what; int x, y, width, height; ScreenRect area; int placedX, placedY; } cases[] = {
        {"inside already: left where it is", 100, 100, 400, 550, {0, 0, 1920, 1080}, 100, 100},
        {"centred on the display, above its top", 120, -35, 400, 550, {0, 0, 640, 480}, 120, 30},
        {"below a panel at the top", 0, 0, 400, 550, {0, 27, 1920, 1053}, 2, 57},
        {"beyond the right and bottom edges", 1800, 900, 400, 550, {0, 0, 1920, 1080}, 1518, 528},
        {"a work area off the origin (a second monitor)", 0, 0, 800, 1100, {1920, 40, 2560, 1400}, 1922, 70},
        {"taller than the work area: the top stays", 300, 200, 800, 1100, {0, 27, 1366, 741}, 300, 57},
        {"wider and taller: the top-left stays", -50, -50, 1200, 1650, {100, 50, 1024, 768}, 102, 80},
        {"left of a work area that starts further right", -400, 300, 400, 550, {64, 0, 1856, 1080}, 66, 300},
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        plat::PlaceInWorkArea(&x, &y, c.width, c.height, kFrame, c.area);
        EXPECT_EQ(x, c.placedX) << c.what;
        EXPECT_EQ(y, c.placedY) << c.what;
        EXPECT_GE(y - kFrame.top, c.area.y) << c.what << ": the title bar is above the work area";
    }
}
}  // namespace
