// The water behind every view (entry 1) and the tank seen from the front
// (entry 696): a box converging on the 200 x 200 back wall, lit from the
// surface above and fading into the blue toward the back and the bottom.
#include <algorithm>
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
// A value 0..1 on the water ramp, dithered to a tint.
int WaterTint(double v, int x, int y) {
    v = std::clamp(v, 0.0, 1.0) * (pal::kWaterTints - 1);
    int low = int(v);
    double frac = v - low;
    int step = (frac * 16 > Bayer4(x, y) + 0.5) ? 1 : 0;
    return pal::kWater + std::min(low + step, pal::kWaterTints - 1);
}

// Brightness of the water at tank depth y (0 surface, 400 floor) and distance
// z from the front glass (0 to 400): light falls off with depth and the far
// side is hazier.
double WaterLight(double y, double z) {
    double fromSurface = 0.78 - 0.55 * (y / 400.0);
    double haze = 0.36;
    double t = 0.55 * (z / 400.0);
    return fromSurface * (1 - t) + haze * t;
}

// Soft shafts of light falling from the surface.
double Shafts(double x, double y) {
    double s = std::sin(x * 0.045 + y * 0.012) + 0.6 * std::sin(x * 0.11 - 1.3);
    double fade = std::max(0.0, 1.0 - y / 330.0);
    return s > 0.9 ? 0.07 * fade : 0.0;
}
}  // namespace

void DrawTankPictures(Entries& e) {
    // Entry 1 is stretched 12.5 x 17 times over the buffer, so it is plain
    // horizontal bands: lit near the top, deep blue below.
    Image water(32, 32);
    for (int y = 0; y < 32; ++y) {
        int tint = pal::kWater + std::max(0, 7 - (y * 8) / 30);
        for (int x = 0; x < 32; ++x) water.Set(x, y, tint);
    }
    e[sprite::kWater].image = water;

    Image tank(400, 400);
    for (int sy = 0; sy < 400; ++sy)
        for (int sx = 0; sx < 400; ++sx) {
            double px = sx + 0.5, py = sy + 0.5;
            double dx = px - 200, dy = py - 200;
            double v;
            if (std::fabs(dx) <= 100 && std::fabs(dy) <= 100) {
                // The back wall.
                double ty = 200 + dy * 2;
                v = WaterLight(ty, 400) + Shafts(200 + dx * 2, ty) - 0.03;
            } else if (std::fabs(dy) >= std::fabs(dx)) {
                double p = std::fabs(dy) / 200.0, z = 800 - 800 * p;
                double tx = 200 + dx / p;
                if (dy < 0) {
                    // The surface seen from below: a bright band with ripples.
                    double ripple = std::sin(tx * 0.09 + z * 0.05) * std::sin(z * 0.13 - tx * 0.02);
                    v = 0.70 - 0.25 * (z / 400.0) + (ripple > 0.55 ? 0.09 : 0.0);
                } else {
                    // The bottom: dark, with a faint sandy grain.
                    v = 0.16 - 0.06 * (z / 400.0) + ((Bayer4(sx * 5, sy * 3) < 2) ? 0.05 : 0.0);
                }
            } else {
                double p = std::fabs(dx) / 200.0, z = 800 - 800 * p;
                double ty = 200 + dy / p;
                double tx = dx < 0 ? 0 : 400;
                v = WaterLight(ty, z) * 0.92 + Shafts(tx + z, ty);
            }
            tank.Set(sx, sy, WaterTint(v, sx, sy));
        }
    // The glass edges of the box, catching the light more near the top.
    auto edge = [&](int x0, int y0, int x1, int y1) {
        Image line(400, 400);
        Line(line, x0, y0, x1, y1, 1);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (line.Get(x, y)) tank.Set(x, y, pal::kWater + (y < 200 ? 9 : 7));
    };
    edge(0, 0, 100, 100);
    edge(399, 0, 300, 100);
    edge(0, 399, 100, 300);
    edge(399, 399, 300, 300);
    edge(100, 100, 300, 100);
    edge(100, 300, 300, 300);
    edge(100, 100, 100, 300);
    edge(300, 100, 300, 300);
    e[sprite::kTank].image = tank;
    e[sprite::kTank].key = -1;
    e[sprite::kTank].name = "BACKGROUND";
}

}  // namespace art
