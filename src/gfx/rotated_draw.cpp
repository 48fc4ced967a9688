#include "gfx/rotated_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/vexel.h"

namespace {

void BuildSineQuarter() {
    for (int i = 0; i <= 64; ++i)
        gfx.sineQuarter.entries[i] = static_cast<int32_t>(std::sin(i * std::numbers::pi / 128) * 524288 + 1.0) / 2;
    gfx.sineQuarter.built = true;
}

// a * b / c in 64 bits, rounded to nearest (halves away from zero).
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
    int64_t p = a * b;
    if (c < 0) p = -p, c = -c;
    return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}

// One of the two strips whose intersection is the rotated rectangle: per row a
// left edge (1/1024 pixel), its movement per row, and a width.
struct Strip {
    int64_t left, step, width;
    void Normalise() {
        if (width < 0) left += width, width = -width;
    }
};

}  // namespace

int32_t RotationSine(int angle) {
    if (!gfx.sineQuarter.built) BuildSineQuarter();
    const int h = angle & 63;
    const int32_t s = gfx.sineQuarter.entries[(angle & 0x40) ? 64 - h : h];
    return (angle & 0x80) ? -s : s;
}

void VexelPatDrawRotated(VEXEL* v, int x, int y, int pattern, int hx, int hy, int angle, int n) {
    DrawTarget src;
    if (n <= 0 || !v || pattern < 0 || pattern >= kPatternSlots || !PatOpen(&src, pattern)) return;
    const int64_t W = src.width, H = src.height;
    const int key = gfx.patterns.slots[pattern].key;
    const int64_t kc = RotationSine(angle + 64), ks = RotationSine(angle);

    // Corners in 1/1024 pixel: the source's top-left lands at p0, its width
    // edge is u and its height edge is vv.
    const int64_t p0x = int64_t(x) * 1024 - (kc * hx - ks * hy) / n;
    const int64_t p0y = int64_t(y) * 1024 - (ks * hx + kc * hy) / n;
    const int64_t ux = W * kc / n, uy = W * ks / n;
    const int64_t vx = (H * -ks) / n, vy = H * kc / n;
    const int64_t y0 = p0y, y1 = p0y + uy, y2 = p0y + vy, y3 = p0y + uy + vy;

    int64_t top = std::min(std::min({y1, y2, y3}) + 1, y0);
    top = std::max(top, int64_t(v->bounds.clipTop) * 1024);
    top = (top + 1023) & ~int64_t(1023);
    const int64_t firstRow = top / 1024;
    const int64_t lastRow = std::min<int64_t>(std::max(std::max({y1, y2, y3}) - 1, y0) >> 10, v->bounds.clipBottom - 1);
    if (lastRow < firstRow) return;

    Strip s1, s2;
    if (uy == 0 || vy == 0) {
        s1 = {p0x, 0, uy == 0 ? ux : vx};
        s2 = s1;
    } else {
        const int64_t d = top - p0y;
        s1 = {p0x + MulDiv(kc, d, ks), MulDiv(kc, 1024, ks), vx + MulDiv(kc, -vy, ks)};
        s2 = {p0x + MulDiv(-ks, d, kc), MulDiv(-ks, 1024, kc), ux + MulDiv(-ks, -uy, kc)};
    }
    s1.Normalise();
    s2.Normalise();

    DrawTarget dst;
    if (!VexelTarget(&dst, v)) return;
    // Source steps per destination pixel, 2^18 units, and the source position
    // of destination column 0 on the first row.
    const int64_t cs = MulDiv(kc, n, 256), ss = MulDiv(ks, n, 256);
    const int64_t ty = top - int64_t(y) * 1024;
    int64_t rowU = MulDiv(ss, ty, 1024) - cs * x + (int64_t(hx) << 18);
    int64_t rowV = MulDiv(cs, ty, 1024) + ss * x + (int64_t(hy) << 18);
    // Kept in locals: the stores below may alias anything reached through memory.
    const int transparent = key >= 0 && key <= 255 ? key : -1;   // -1 matches no pixel
    const uint8_t* const pixels = src.base + src.offset;
    const int64_t srcStep = src.step;
    uint8_t* const dstRow0 = dst.base + dst.offset;
    const int64_t dstStep = dst.step, dstWidth = dst.width;
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        const int64_t from = std::max(s1.left, s2.left), to = std::min(s1.left + s1.width, s2.left + s2.width);
        const int64_t firstColumn = std::max<int64_t>((from + 1023) >> 10, 0);
        const int64_t endColumn = std::min<int64_t>(to >> 10, dstWidth);
        uint8_t* out = dstRow0 + row * dstStep;
        int64_t u = rowU + firstColumn * cs, w = rowV - firstColumn * ss;
        for (int64_t column = firstColumn; column < endColumn; ++column, u += cs, w -= ss) {
            // The rounding of the steps can land one row or column beyond the
            // pattern at the rectangle's edges; such a pixel is left out.
            const int64_t sc = u >> 18, sr = w >> 18;
            if (sc < 0 || sc >= W || sr < 0 || sr >= H) continue;
            const uint8_t pixel = pixels[sr * srcStep + sc];
            if (pixel == transparent) continue;
            out[column] = pixel;
        }
        rowU += ss;
        rowV += cs;
        s1.left += s1.step;
        s2.left += s2.step;
    }
    ScreenUnlock(v);
}
