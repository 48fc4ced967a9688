// The title "kelvora": round, thick letters filled with a water gradient, a
// white lit edge, a dark outline and a drop shadow, with a few bubbles.
#include <algorithm>
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
constexpr int kWidth = 368, kHeight = 99;
constexpr double kStroke = 6.5;         // half the stroke width
constexpr double kMid = 61, kRound = 16.5;  // round letters: centre row, stroke radius

// Paints the part of a ring between two angles (degrees, screen orientation:
// 0 right, 90 down); a full ring when from == to.
void Arc(Image& m, double cx, double cy, double r, double from, double to) {
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
            if (std::fabs(d - r) > kStroke) continue;
            if (from != to) {
                double a = std::atan2(dy, dx) * 180 / M_PI;
                if (a < 0) a += 360;
                bool in = from < to ? (a >= from && a <= to) : (a >= from || a <= to);
                if (!in) continue;
            }
            m.Set(x, y, 1);
        }
}

void Stroke(Image& m, double x0, double y0, double x1, double y1, double r = kStroke) {
    Capsule(m, x0, y0, x1, y1, r, 1);
}

Image Letters() {
    Image m(kWidth, kHeight);
    const double top = 8 + kStroke, base = 84 - kStroke, xtop = 38 + kStroke;
    double x = 26;
    // k
    Stroke(m, x + 7, top, x + 7, base);
    Stroke(m, x + 13, 63, x + 33, xtop);
    Stroke(m, x + 19, 59, x + 34, base);
    x += 40 + 8;
    // e: a ring open at the lower right, with a bar
    Arc(m, x + 23, kMid, kRound, 58, 12);
    Stroke(m, x + 9, kMid + 1, x + 37, kMid + 1, 3.6);
    x += 46 + 8;
    // l
    Stroke(m, x + 7, top, x + 7, base);
    x += 14 + 8;
    // v
    Stroke(m, x + 6.5, xtop, x + 22, base);
    Stroke(m, x + 22, base, x + 37.5, xtop);
    x += 44 + 8;
    // o
    Arc(m, x + 23, kMid, kRound, 0, 0);
    x += 46 + 8;
    // r
    Stroke(m, x + 7, xtop, x + 7, base);
    Arc(m, x + 23.5, kMid, kRound, 182, 302);
    x += 34 + 8;
    // a
    Arc(m, x + 21, kMid, kRound, 0, 0);
    Stroke(m, x + 37.5, xtop, x + 37.5, base);
    return m;
}
}  // namespace

void DrawTitle(Entries& e) {
    Image mask = Letters();
    Image im(kWidth, kHeight);
    const int shadow = pal::kInk, outline = Cube(0, 0, 1);
    // Drop shadow, then the outline, then the fill.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (mask.Get(x - 4, y - 4) || mask.Get(x - 3, y - 4) || mask.Get(x - 4, y - 3)) im.Set(x, y, shadow);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            bool near = false;
            for (int j = -2; j <= 2 && !near; ++j)
                for (int i = -2; i <= 2 && !near; ++i)
                    if (i * i + j * j <= 5 && mask.Get(x + i, y + j)) near = true;
            if (near) im.Set(x, y, outline);
        }
    const int ramp[5] = {Cube(4, 5, 5), Cube(2, 5, 5), Cube(1, 4, 5), Cube(0, 3, 5), Cube(0, 2, 4)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!mask.Get(x, y)) continue;
            double v = std::clamp((y - 8) / 76.0, 0.0, 1.0) * 4;
            int low = int(v);
            int k = std::min(4, low + ((v - low) * 16 > Bayer4(x, y) + 0.5 ? 1 : 0));
            int c = ramp[k];
            if (!mask.Get(x - 1, y - 1) || !mask.Get(x - 2, y - 2)) c = pal::kWhite;
            else if (!mask.Get(x + 1, y + 1)) c = Cube(0, 1, 3);
            im.Set(x, y, c);
        }
    // Bubbles rising past the letters.
    const double bubbles[][3] = {{18, 24, 4}, {12, 40, 2.5}, {357, 20, 3.5}, {350, 36, 2}, {122, 12, 2.5},
                                 {268, 16, 3}, {202, 8, 2}};
    for (auto& b : bubbles) {
        Image ring(kWidth, kHeight);
        FillEllipse(ring, b[0], b[1], b[2] + 1, b[2] + 1, 1);
        FillEllipse(ring, b[0], b[1], b[2], b[2], 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (ring.Get(x, y) && !im.Get(x, y)) im.Set(x, y, Cube(2, 4, 5));
        im.Set(int(b[0] - b[2] / 2), int(b[1] - b[2] / 2), pal::kWhite);
    }
    e[sprite::kTitle].image = im;
    e[sprite::kTitle].name = "TITLE";
}

}  // namespace art
