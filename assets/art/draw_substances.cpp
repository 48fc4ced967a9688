// The ten substances: an icon each (particles in the water, food-mix icons),
// and an empty and a filled place for the food composer and the pages. Ten
// colours and ten shapes, so that two substances are never confused.
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
// Whether (u, v), both -1..1 across the shape's box, lies inside shape s.
bool InShape(int s, double u, double v) {
    double r = std::sqrt(u * u + v * v);
    switch (s) {
        case 0: return r <= 0.95;                                    // disc
        case 1: return std::fabs(u) <= 0.8 && std::fabs(v) <= 0.8;  // square
        case 2: return v <= 0.78 && std::fabs(u) <= (v + 0.98) * 0.55;  // triangle
        case 3: return std::fabs(u) + std::fabs(v) <= 1.0;           // diamond
        case 4: return std::fabs(v) <= 0.84 && std::fabs(u) * 0.84 + std::fabs(v) * 0.5 <= 0.86;  // hexagon
        case 5: {                                                    // five-pointed star
            double a = std::atan2(u, -v);
            double k = std::fmod(std::fabs(a), 2 * M_PI / 5) - M_PI / 5;
            double edge = 0.45 / std::cos(std::fabs(k) * 0.98) * (1.0 + 1.15 * (1 - std::fabs(k) / (M_PI / 5)));
            return r <= std::min(1.0, edge);
        }
        case 6: return (std::fabs(u) <= 0.32 && std::fabs(v) <= 0.95) || (std::fabs(v) <= 0.32 && std::fabs(u) <= 0.95);
        case 7: {                                                    // heart
            double x = u * 1.22, y = -v * 1.22 + 0.28;
            double q = x * x + y * y - 1;
            return q * q * q - x * x * y * y * y <= 0;
        }
        case 8: return r <= 0.95 && r >= 0.48;                        // ring
        default: {                                                   // crescent
            double du = u - 0.42, dv = v + 0.3;
            return r <= 0.95 && std::sqrt(du * du + dv * dv) >= 0.72;
        }
    }
}

const int kColour[10] = {Cube(5, 1, 1), Cube(5, 3, 0), Cube(5, 5, 1), Cube(1, 5, 1), Cube(0, 5, 5),
                         Cube(1, 2, 5), Cube(3, 1, 5), Cube(5, 2, 4), Cube(5, 5, 5), Cube(3, 2, 1)};

// The shape centred at (cx, cy), `radius` half its box, shaded and outlined.
void PaintShape(Image& im, int s, double cx, double cy, double radius, int colour, int outline) {
    Image mask(im.width, im.height);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (InShape(s, (x + 0.5 - cx) / radius, (y + 0.5 - cy) / radius)) mask.Set(x, y, 1);
    int light = CubeShift(colour, 1), dark = CubeShift(colour, -1);
    if (light == colour) light = pal::kWhite;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            if (mask.Get(x, y)) {
                int c = colour;
                if (!mask.Get(x - 1, y - 1) || !mask.Get(x - 2, y - 2)) c = light;
                else if (!mask.Get(x + 1, y + 1) || !mask.Get(x + 2, y + 2)) c = dark;
                im.Set(x, y, c);
            } else if (outline && (mask.Get(x - 1, y) || mask.Get(x + 1, y) || mask.Get(x, y - 1) || mask.Get(x, y + 1) ||
                                   mask.Get(x - 1, y - 1) || mask.Get(x + 1, y + 1) || mask.Get(x - 1, y + 1) ||
                                   mask.Get(x + 1, y - 1))) {
                im.Set(x, y, outline);
            }
        }
}

// The shape's outline only, for an empty place.
void PaintShapeOutline(Image& im, int s, double cx, double cy, double radius, int colour) {
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            auto in = [&](int px, int py) { return InShape(s, (px + 0.5 - cx) / radius, (py + 0.5 - cy) / radius); };
            if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) im.Set(x, y, colour);
        }
}

// A place: a 16-row strip (rows 8..23) so that places 12 rows apart, drawn at
// three quarters of their size, do not run into each other.
void PlaceBody(Image& im, bool filled) {
    FillRoundRect(im, 1, 8, 30, 16, 4, pal::kInk);
    FillRoundRect(im, 2, 9, 28, 14, 3, filled ? pal::kPanelLift : pal::kPanelShadow);
    for (int x = 4; x < 28; ++x) im.Set(x, filled ? 9 : 22, pal::kPanelRim);
}
}  // namespace

void DrawSubstances(Entries& e) {
    for (int s = 0; s < 10; ++s) {
        Image icon(32, 32);
        PaintShape(icon, s, 16, 16, 13.0, kColour[s], pal::kBlack);
        e[sprite::SubstanceIcon(s)].image = icon;

        Image empty(32, 32);
        PlaceBody(empty, false);
        PaintShapeOutline(empty, s, 16, 16, 6.0, CubeShift(kColour[s], -1));
        e[sprite::EmptyPlace(s)].image = empty;

        Image filled(32, 32);
        PlaceBody(filled, true);
        PaintShape(filled, s, 16, 16, 6.4, kColour[s], 0);
        e[sprite::FilledPlace(s)].image = filled;
    }
}

}  // namespace art
