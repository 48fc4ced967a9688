// Doors to the six neighbouring tanks: closed ones are shuttered with a red
// lamp, open ones show a lit tunnel, an arrow out and a green lamp. Each is
// drawn as it would sit on its wall, so left and right, top and bottom lean.
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
struct Quad {
    double x[4], y[4];
};

Quad Shrink(const Quad& q, double t) {
    double cx = (q.x[0] + q.x[1] + q.x[2] + q.x[3]) / 4, cy = (q.y[0] + q.y[1] + q.y[2] + q.y[3]) / 4;
    Quad out;
    for (int i = 0; i < 4; ++i) out.x[i] = cx + (q.x[i] - cx) * t, out.y[i] = cy + (q.y[i] - cy) * t;
    return out;
}

void Fill(Image& im, const Quad& q, int c) {
    const double p[8] = {q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3]};
    FillPolygon(im, p, 4, c);
}

Image Door(const Quad& outer, double ax, double ay, bool open, bool front) {
    Image im(32, 32);
    Fill(im, outer, pal::kInk);
    Fill(im, Shrink(outer, 0.93), pal::kButtonLight);
    Fill(im, Shrink(outer, 0.84), pal::kButtonDark);
    Quad inner = Shrink(outer, 0.76);
    if (open) {
        // A tunnel: rings growing lighter toward the far end.
        const int rings[5] = {Cube(0, 1, 2), Cube(0, 2, 3), Cube(1, 3, 4), Cube(2, 4, 5), Cube(3, 5, 5)};
        for (int k = 0; k < 5; ++k) Fill(im, Shrink(inner, 1.0 - 0.19 * k), rings[k]);
        if (front) {
            // The front door must not hide the tank: keep only its rim and the glow.
            Fill(im, Shrink(inner, 0.62), 0);
        }
        if (ax || ay) {
            double cx = (inner.x[0] + inner.x[2]) / 2, cy = (inner.y[0] + inner.y[2]) / 2;
            double nx = -ay, ny = ax;
            const double head[6] = {cx + ax * 6, cy + ay * 6, cx - ax * 1 + nx * 5, cy - ay * 1 + ny * 5,
                                    cx - ax * 1 - nx * 5, cy - ay * 1 - ny * 5};
            Image arrow(32, 32);
            FillPolygon(arrow, head, 3, pal::kWhite);
            Capsule(arrow, cx - ax * 6, cy - ay * 6, cx, cy, 1.6, pal::kWhite);
            Outline(arrow, Cube(0, 1, 2));
            im.Paste(arrow, 0, 0);
        }
    } else {
        Fill(im, inner, pal::kPanelShadow);
        // Shutter slats across the opening.
        Image slats(32, 32);
        Fill(slats, inner, 1);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (slats.Get(x, y)) {
                    int phase = y % 4;
                    if (front && phase >= 2) im.Set(x, y, 0);
                    else im.Set(x, y, phase == 0 ? pal::kPanelRim : phase == 1 ? pal::kButton : pal::kButtonDark);
                }
    }
    // The lamp on the frame.
    int lx = int(outer.x[0] + (outer.x[1] - outer.x[0]) * 0.5), ly = int(outer.y[0] + (outer.y[1] - outer.y[0]) * 0.5) + 1;
    FillRect(im, lx - 2, ly - 1, 4, 3, pal::kInk);
    FillRect(im, lx - 1, ly, 2, 1, open ? pal::kLime : pal::kRed);
    return im;
}
}  // namespace

void DrawDoors(Entries& e) {
    const Quad left = {{2, 27, 27, 2}, {1, 7, 24, 30}};
    const Quad right = {{4, 29, 29, 4}, {7, 1, 30, 24}};
    // The top and bottom doors are smaller than the picture: the top one
    // stands between the statistics' right column, which begins 28 pixels
    // right of the door's corner at the size the tank draws it, and the care
    // line 24 pixels below that corner.
    const Quad top = {{6, 24, 21, 9}, {3, 3, 21, 21}};
    const Quad bottom = {{9, 21, 24, 6}, {9, 9, 27, 27}};
    const Quad back = {{6, 26, 26, 6}, {5, 5, 27, 27}};
    const Quad front = {{1, 31, 31, 1}, {1, 1, 31, 31}};
    struct Wall { Quad q; double ax, ay; bool front; };
    const Wall walls[6] = {{left, -1, 0, false}, {right, 1, 0, false}, {top, 0, -1, false},
                           {bottom, 0, 1, false}, {back, 0, 0, false}, {front, 0, 0, true}};
    for (int w = 0; w < 6; ++w) {
        e[sprite::Door(w, false)].image = Door(walls[w].q, walls[w].ax, walls[w].ay, false, walls[w].front);
        e[sprite::Door(w, true)].image = Door(walls[w].q, walls[w].ax, walls[w].ay, true, walls[w].front);
    }
}

}  // namespace art
