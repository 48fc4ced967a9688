// The 24 stones: pebbles, slabs and chipped rocks in a few mineral colours,
// shaded as domes lit from the upper left, with a little grain.
#include <algorithm>
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
struct Mineral {
    int dark, base, light, high;
};

const Mineral kMinerals[6] = {
    {Cube(1, 1, 1), Cube(2, 2, 2), Cube(3, 3, 3), Cube(4, 4, 4)},  // granite grey
    {Cube(2, 1, 0), Cube(3, 2, 1), Cube(4, 3, 2), Cube(5, 4, 3)},  // brown pebble
    {Cube(3, 2, 1), Cube(4, 3, 2), Cube(4, 4, 3), Cube(5, 5, 4)},  // sandstone
    {Cube(0, 1, 1), Cube(1, 2, 2), Cube(2, 3, 3), Cube(3, 4, 4)},  // slate
    {Cube(1, 1, 0), Cube(2, 2, 1), Cube(3, 3, 1), Cube(4, 4, 2)},  // olive
    {Cube(2, 0, 0), Cube(3, 1, 1), Cube(4, 2, 2), Cube(5, 3, 3)},  // red jasper
};

Image Stone(int n) {
    Lcg rng(uint32_t(n) * 7919u + 17u);
    const Mineral& m = kMinerals[(n * 5 + n / 6) % 6];
    // The outline as a radius per angle: an ellipse with a few gentle lumps,
    // and for the chipped ones a polygon of flat faces.
    const double elong = 0.6 + 0.4 * rng.Unit(), tilt = rng.Unit() * M_PI;
    const double size = 11.5 + 3.0 * rng.Unit();
    const int lumps = 2 + rng.Below(2);
    double amp[4], phase[4];
    for (int k = 0; k < 4; ++k) amp[k] = 0.03 + 0.06 * rng.Unit(), phase[k] = rng.Unit() * 2 * M_PI;
    const bool chipped = n % 3 == 1;
    const int faces = 6 + rng.Below(3);
    auto radius = [&](double a) {
        double r = 1.0;
        for (int k = 0; k < lumps; ++k) r += amp[k] * std::sin((k + 2) * a + phase[k]);
        if (chipped) {
            double sector = 2 * M_PI / faces;
            double off = std::fmod(a + phase[0] + 8 * M_PI, sector) - sector / 2;
            r *= std::cos(sector / 2) / std::cos(off);
        }
        return r;
    };
    const double cx = 16 + (rng.Unit() - 0.5) * 2, cy = 16.5 + (rng.Unit() - 0.5) * 2;
    // Height of the dome at (x, y), or -1 outside the stone.
    auto height = [&](double x, double y) {
        double dx = x - cx, dy = y - cy;
        double ca = std::cos(tilt), sa = std::sin(tilt);
        double u = (dx * ca + dy * sa), v = (-dx * sa + dy * ca) / elong;
        double a = std::atan2(v, u), d = std::sqrt(u * u + v * v) / (size * radius(a));
        if (d >= 1.0) return -1.0;
        double dome = std::sqrt(1.0 - d * d);
        return chipped ? std::min(dome, 0.75) * 14 : dome * 9;
    };
    Image im(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double h = height(x + 0.5, y + 0.5);
            if (h < 0) continue;
            double l = height(x - 0.5, y + 0.5), r = height(x + 1.5, y + 0.5);
            double t = height(x + 0.5, y - 0.5), b = height(x + 0.5, y + 1.5);
            double gx = ((r < 0 ? 0 : r) - (l < 0 ? 0 : l)) / 2, gy = ((b < 0 ? 0 : b) - (t < 0 ? 0 : t)) / 2;
            double nx = -gx, ny = -gy, nz = 1.0, len = std::sqrt(nx * nx + ny * ny + nz * nz);
            double lit = (-nx * 0.5 - ny * 0.62 + nz * 0.6) / len;
            int dither = Bayer4(x, y);
            int c;
            if (lit < 0.30) c = m.dark;
            else if (lit < 0.45) c = dither < 8 ? m.dark : m.base;
            else if (lit < 0.80) c = m.base;
            else if (lit < 0.90) c = dither < 8 ? m.light : m.base;
            else if (lit < 0.97) c = m.light;
            else c = m.high;
            if (c == m.base && rng.Below(100) < 4) c = m.dark;  // a little grain
            im.Set(x, y, c);
        }
    // A dark contact edge along the bottom keeps the stone seated.
    Image before = im;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (before.Get(x, y) && !before.Get(x, y + 1)) im.Set(x, y, m.dark);
    return im;
}
}  // namespace

void DrawStones(Entries& e) {
    for (int r = 0; r < sprite::kStoneRows; ++r)
        for (int c = 0; c < sprite::kStoneColumns; ++c)
            e[sprite::Stone(r, c)].image = Stone(sprite::kStoneColumns * r + c);
}

}  // namespace art
