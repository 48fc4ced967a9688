// The blobs bodies, plants, the floor and the gauges are built from: a shaded
// sphere (first style) and a shaded ring (second style) in every cube colour.
#include <algorithm>
#include <cmath>

#include "art_entries.h"

namespace art {

int ShadeLevel(double nx, double ny, double nz) {
    // Light from the upper left, a little in front.
    const double lx = -0.42, ly = -0.55, lz = 0.72;
    double d = nx * lx + ny * ly + nz * lz;
    if (d > 0.993) return 3;
    if (d > 0.91) return 2;
    if (d > 0.12) return 1;
    return 0;
}

namespace {
struct Tones {
    int shadow, base, light, glint;
};

Tones TonesOf(int c) {
    Tones t{CubeShift(c, -1), c, CubeShift(c, 1), CubeShift(c, 2)};
    if (t.shadow == c) t.shadow = pal::kInk;
    if (t.light == c) t.light = pal::kCream;
    if (t.glint == t.light || t.glint == c) t.glint = pal::kWhite;
    return t;
}

int Pick(const Tones& t, int level) {
    const int tones[4] = {t.shadow, t.base, t.light, t.glint};
    return tones[level];
}

Image Sphere(int c) {
    Image im(32, 32);
    Tones t = TonesOf(c);
    const double cx = 16.0, cy = 16.0, r = 14.6;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r, q = nx * nx + ny * ny;
            if (q > 1.0) continue;
            int level = ShadeLevel(nx, ny, std::sqrt(1.0 - q));
            // A darker rim on the side away from the light keeps the edge round.
            if (q > 0.80 && nx + ny > 0.35) level = 0;
            im.Set(x, y, Pick(t, level));
        }
    return im;
}

Image Ring(int c) {
    Image im(32, 32);
    Tones t = TonesOf(c);
    const double cx = 16.0, cy = 16.0, outer = 14.6, inner = 5.8;
    const double tube = (outer - inner) / 2, mid = (outer + inner) / 2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d > outer || d < inner) continue;
            double u = (d - mid) / tube;
            double nx = u * dx / d, ny = u * dy / d, nz = std::sqrt(std::max(0.0, 1.0 - u * u));
            int level = ShadeLevel(nx, ny, nz);
            im.Set(x, y, Pick(t, level));
        }
    return im;
}
}  // namespace

void DrawBlobs(Entries& e) {
    for (int c = sprite::kFirstBlob; c < sprite::kFirstBlob + sprite::kBlobColours; ++c) {
        e[c].image = Sphere(c);
        e[c + sprite::kBlobSecondStyle].image = Ring(c);
    }
}

}  // namespace art
