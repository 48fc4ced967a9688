// The 24 stones: pebbles, slabs and chipped rocks in a few mineral colours,
// shaded as domes lit from the upper left, with a little grain.
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
struct Mineral {
    int dark, base, light, fleck;
};

const Mineral kMinerals[6] = {
    {Cube(1, 1, 1), Cube(2, 2, 2), Cube(3, 3, 3), Cube(4, 4, 4)},  // granite grey
    {Cube(2, 1, 0), Cube(3, 2, 1), Cube(4, 3, 2), Cube(2, 1, 1)},  // brown pebble
    {Cube(3, 2, 1), Cube(4, 4, 2), Cube(5, 4, 3), Cube(3, 3, 1)},  // sandstone
    {Cube(0, 1, 1), Cube(1, 2, 2), Cube(2, 3, 3), Cube(1, 1, 2)},  // slate
    {Cube(1, 1, 0), Cube(2, 3, 1), Cube(3, 4, 2), Cube(1, 2, 1)},  // mossy
    {Cube(2, 0, 0), Cube(3, 1, 1), Cube(4, 2, 2), Cube(2, 1, 0)},  // red jasper
};

Image Stone(int n) {
    Lcg rng(uint32_t(n) * 7919u + 17u);
    const Mineral& m = kMinerals[(n * 5 + n / 6) % 6];
    // The outline as a radius per angle: an ellipse, a few lumps, and for the
    // chipped ones a polygon of flat faces.
    const double elong = 0.55 + 0.45 * rng.Unit(), tilt = rng.Unit() * M_PI;
    const double size = 11.0 + 3.5 * rng.Unit();
    const int lumps = 2 + rng.Below(3);
    double amp[4], phase[4];
    for (int k = 0; k < 4; ++k) amp[k] = 0.05 + 0.09 * rng.Unit(), phase[k] = rng.Unit() * 2 * M_PI;
    const bool chipped = n % 3 == 1;
    const int faces = 5 + rng.Below(4);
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
    Image im(32, 32);
    const double cx = 16 + (rng.Unit() - 0.5) * 2, cy = 16.5 + (rng.Unit() - 0.5) * 2;
    auto height = [&](double x, double y) {
        double dx = x - cx, dy = y - cy;
        double ca = std::cos(tilt), sa = std::sin(tilt);
        double u = (dx * ca + dy * sa), v = (-dx * sa + dy * ca) / elong;
        double a = std::atan2(v, u), d = std::sqrt(u * u + v * v) / (size * radius(a));
        return d >= 1.0 ? -1.0 : std::sqrt(1.0 - d * d) * (chipped ? 0.8 : 0.55);
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double h = height(x + 0.5, y + 0.5);
            if (h < 0) continue;
            double hx = height(x + 1.5, y + 0.5), hy = height(x + 0.5, y + 1.5);
            double gx = (hx < 0 ? -0.6 : hx - h), gy = (hy < 0 ? -0.6 : hy - h);
            double nx = -gx * 3, ny = -gy * 3, nz = 1.0, len = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= len, ny /= len, nz /= len;
            double lit = -nx * 0.5 - ny * 0.62 + nz * 0.6;
            int c = m.base;
            if (lit > 0.86) c = m.light;
            else if (lit < 0.45) c = m.dark;
            if (rng.Below(100) < 7) c = m.fleck;
            im.Set(x, y, c);
        }
    // A dark contact edge along the bottom keeps the stone seated.
    Image before = im;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (before.Get(x, y) && (!before.Get(x, y + 1) || !before.Get(x + 1, y))) im.Set(x, y, m.dark);
    return im;
}
}  // namespace

void DrawStones(Entries& e) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) e[469 + 24 * r + c].image = Stone(6 * r + c);
}

}  // namespace art
