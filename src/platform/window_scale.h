// The arithmetic of a window shown enlarged: which scale a display asks for,
// which one the desktop's work area holds, where the window goes in it, and
// how window pixels map back to picture pixels. Nothing here talks to the
// desktop; the backend brings the figures.
#pragma once

namespace plat {
constexpr int kLargestWindowScale = 3;
// From this many dots per inch on, a picture pixel is drawn as 2 x 2.
constexpr double kDoubledFromDpi = 144;

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// What the window manager adds around the client area (title bar on top).
struct FrameSizes {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The dots per inch that an X resource list (the RESOURCE_MANAGER text, one
// "name:\tvalue" a line) gives as Xft.dpi; 0 when it gives none.
double XftDpiIn(const char* resources);
// The scale a first start takes: 2 from kDoubledFromDpi on, else 1. The
// desktop's own setting (Xft.dpi) wins over the dpi measured from the
// screen's size in millimetres, which is believed only when it makes sense
// for a screen (a monitor may report its aspect ratio, 16 x 9 mm, as its
// size); 0 means unknown.
int ScaleForDisplay(double xftDpi, double measuredDpi);

// The largest scale up to `wanted` (1 to kLargestWindowScale) at which the
// client area with its frame lies inside the work area; 1 when none does.
int LargestScaleThatFits(int wanted, int clientWidth, int clientHeight, const FrameSizes& frame,
                         const ScreenRect& workArea);
// Where the client area's top-left goes: as near to (x, y) as keeps the
// window, frame included, inside the work area. A window larger than the
// work area keeps its top-left corner there, so its title bar stays on screen.
void PlaceInWorkArea(int* x, int* y, int clientWidth, int clientHeight, const FrameSizes& frame,
                     const ScreenRect& workArea);

// A window coordinate as a picture coordinate: the picture pixel whose square
// holds it, rounding toward minus infinity, so that a point left of or above
// the window stays outside the picture.
inline int WindowToPicture(int value, int scale) {
    if (scale <= 1) return value;
    return value >= 0 ? value / scale : -((-value + scale - 1) / scale);
}
}  // namespace plat
