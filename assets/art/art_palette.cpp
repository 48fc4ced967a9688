/*
 * Builds the 256-colour table and does arithmetic on the colour cube inside it. A cube index is 24
 * + 36 r + 6 g + b with levels 0 to 5, so 24 is black and 239 is white. CubeLevel takes that sum
 * apart again, and CubeShift moves the three levels and lets Cube clamp and rejoin them.
 */
#include "art_palette.h"

#include <algorithm>

namespace art {
namespace {
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

Palette Build() {
    Palette p{};
    // The twenty colours every desktop of the time reserved.
    const uint32_t low[10] = {Rgb(0, 0, 0),       Rgb(128, 0, 0),     Rgb(0, 128, 0),   Rgb(128, 128, 0),
                              Rgb(0, 0, 128),     Rgb(128, 0, 128),   Rgb(0, 128, 128), Rgb(192, 192, 192),
                              Rgb(192, 220, 192), Rgb(166, 202, 240)};
    const uint32_t high[10] = {Rgb(255, 251, 240), Rgb(160, 160, 164), Rgb(128, 128, 128), Rgb(255, 0, 0),
                               Rgb(0, 255, 0),     Rgb(255, 255, 0),   Rgb(0, 0, 255),     Rgb(255, 0, 255),
                               Rgb(0, 255, 255),   Rgb(255, 255, 255)};
    for (int i = 0; i < 10; ++i) {
        p[i] = low[i];
        p[246 + i] = high[i];
    }
    // Steps of 51 spread six levels evenly over 0 to 255. The index sum must match the one in
    // Cube.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p[24 + 36 * r + 6 * g + b] = Rgb(51 * r, 51 * g, 51 * b);
    // Water, from the deep to the lit surface: blue-green, never so light that
    // the light-blue and steel-blue labels drawn over it stop reading.
    const uint32_t water[pal::kWaterTints] = {Rgb(3, 12, 26),   Rgb(5, 18, 36),   Rgb(7, 25, 47),
                                              Rgb(9, 32, 58),   Rgb(12, 40, 69),  Rgb(15, 49, 81),
                                              Rgb(19, 58, 93),  Rgb(24, 69, 106), Rgb(31, 82, 121),
                                              Rgb(42, 99, 139)};
    for (int i = 0; i < pal::kWaterTints; ++i) p[pal::kWater + i] = water[i];
    // The panel: a calm blue-grey slate; buttons a little bluer and lighter.
    p[pal::kInk] = Rgb(8, 10, 16);
    p[pal::kPanelShadow] = Rgb(15, 19, 28);
    p[pal::kPanel] = Rgb(27, 33, 46);
    p[pal::kPanelLift] = Rgb(38, 46, 62);
    p[pal::kPanelRim] = Rgb(58, 70, 92);
    p[pal::kButtonDark] = Rgb(34, 52, 80);
    p[pal::kButton] = Rgb(52, 78, 114);
    p[pal::kButtonLight] = Rgb(80, 114, 158);
    p[pal::kGlint] = Rgb(150, 186, 222);
    p[pal::kPaper] = Rgb(226, 234, 242);
    return p;
}
}  // namespace

const Palette& ArchivePalette() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Palette palette = Build();
    return palette;
}

int Cube(int r, int g, int b) {
    r = std::clamp(r, 0, 5), g = std::clamp(g, 0, 5), b = std::clamp(b, 0, 5);
    return 24 + 36 * r + 6 * g + b;
}

int CubeLevel(int index, int channel) {
    int v = index - 24;
    // Meaningful only for cube indexes, 24 to 239. For example 83 gives v = 59: red 59 / 36 = 1,
    // green 9 % 6 = 3, blue 59 % 6 = 5.
    return channel == 0 ? v / 36 : channel == 1 ? (v / 6) % 6 : v % 6;
}

int CubeShift(int index, int steps) {
    // Each channel clamps by itself, so the hue can drift at the ends: 83 (levels 1, 3, 5) shifted
    // by 1 becomes 2, 4, 5, which is 125. White shifted up comes back unchanged.
    return Cube(CubeLevel(index, 0) + steps, CubeLevel(index, 1) + steps, CubeLevel(index, 2) + steps);
}

}  // namespace art
