/*
 * Works out how much to enlarge a window and where to put it, from plain numbers and without
 * calling the desktop. XftDpiIn takes the dots per inch from resource text, ScaleForDisplay turns
 * that or a measured value into a scale of 1 or 2, LargestScaleThatFits lowers a wanted scale to
 * the work area, and PlaceInWorkArea moves the window inside it.
 */
#include "platform/window_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {
// Screens between a projector and a phone: a measurement outside this is a
// wrong answer from the monitor, not a screen.
constexpr double kLeastDpi = 50, kMostDpi = 600;

// Only the client area grows with the scale; the frame's borders are added at their own size.
bool Fits(int scale, int clientWidth, int clientHeight, const FrameSizes& f, const ScreenRect& area) {
    return (long)clientWidth * scale + f.left + f.right <= area.width &&
           (long)clientHeight * scale + f.top + f.bottom <= area.height;
}

int Clamp(int at, int lowest, int highest) { return std::max(lowest, std::min(at, highest)); }
}  // namespace

double XftDpiIn(const char* resources) {
    if (!resources) return 0;
    static const char kName[] = "Xft.dpi:";
    for (const char* line = resources; *line;) {
        const char* end = std::strchr(line, '\n');
        if (!end) end = line + std::strlen(line);
        // The length must be greater than the name's, so a line with nothing after the colon is
        // passed over and strtod does not run on into the next line.
        if ((size_t)(end - line) > sizeof kName - 1 && std::strncmp(line, kName, sizeof kName - 1) == 0) {
            const char* value = line + sizeof kName - 1;
            char* after = nullptr;
            const double dpi = std::strtod(value, &after);
            if (after != value && dpi > 0 && dpi < 10000) return dpi;
        }
        // At the end of the text `line` stays on the NUL, which stops the loop; one step more
        // would read past it.
        line = *end ? end + 1 : end;
    }
    return 0;
}

int ScaleForDisplay(double xftDpi, double measuredDpi) {
    const bool plausible = measuredDpi >= kLeastDpi && measuredDpi <= kMostDpi;
    // The desktop's own setting wins whatever its size. With none, a measured 700 is not
    // plausible, so 0 is used and the scale is 1.
    const double dpi = xftDpi > 0 ? xftDpi : plausible ? measuredDpi : 0;
    return dpi >= kDoubledFromDpi ? 2 : 1;
}

int LargestScaleThatFits(int wanted, int clientWidth, int clientHeight, const FrameSizes& frame,
                         const ScreenRect& workArea) {
    // The loop stops at 1 even when that does not fit either.
    int scale = Clamp(wanted, 1, kLargestWindowScale);
    while (scale > 1 && !Fits(scale, clientWidth, clientHeight, frame, workArea)) --scale;
    return scale;
}

void PlaceInWorkArea(int* x, int* y, int clientWidth, int clientHeight, const FrameSizes& frame,
                     const ScreenRect& area) {
    // The outer rectangle is kept inside; where it cannot be, Clamp lets the
    // top-left corner win over the bottom-right.
    const int outerWidth = clientWidth + frame.left + frame.right;
    const int outerHeight = clientHeight + frame.top + frame.bottom;
    // With an area 1000 wide at 0 and an outer width of 1200, the highest place is -200 and Clamp
    // gives 0.
    const int left = Clamp(*x - frame.left, area.x, area.x + area.width - outerWidth);
    const int top = Clamp(*y - frame.top, area.y, area.y + area.height - outerHeight);
    *x = left + frame.left;
    *y = top + frame.top;
}
}  // namespace plat
