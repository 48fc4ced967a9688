// The remaining single pictures: the palette emblem, the pointers and editor
// marks, the start-up grid, the portrait, and quiet bubbles for the entries
// nothing draws.
#include <cmath>

#include "art_entries.h"

namespace art {
namespace {
// The layers go from back to front: a disc, a smaller darker disc that leaves a ring 1.5 wide,
// then the fish facing left. Its body reaches x = 21 and the tail starts at 19, so the two join
// without a gap.
Image Emblem() {
    Image im(32, 32);
    FillEllipse(im, 16, 16, 14, 14, Cube(0, 2, 3));
    FillEllipse(im, 16, 16, 12.5, 12.5, Cube(0, 1, 2));
    FillEllipse(im, 14.5, 16, 6.5, 4.5, Cube(5, 3, 0));
    const double tail[6] = {19, 16, 25, 11.5, 25, 20.5};
    FillPolygon(im, tail, 3, Cube(5, 3, 0));
    FillEllipse(im, 13, 14.5, 3, 1.5, Cube(5, 4, 2));
    im.Set(11, 15, pal::kBlack);
    FillEllipse(im, 10, 8, 1.5, 1.5, Cube(2, 4, 5));
    FillEllipse(im, 13, 6.5, 1, 1, Cube(2, 4, 5));
    // The rim light needs a mask of its own, because in the picture the fish and the water are
    // both filled. A disc pixel whose neighbour up and to the left falls outside the mask lies on
    // the upper-left edge and is lit.
    Image rim(32, 32);
    FillEllipse(rim, 16, 16, 14, 14, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (rim.Get(x, y) && (!rim.Get(x - 1, y - 1) || !rim.Get(x - 2, y - 1))) im.Set(x, y, Cube(2, 4, 5));
    return im;
}

Image Pointer() {
    Image im(32, 32);
    // White inside a black edge; the edge's corner is the tip at (0, 0).
    const double arrow[14] = {1, 1.4, 1, 16.5, 4.6, 13.2, 7.4, 19, 9.8, 17.9, 7.2, 12, 11.8, 12};
    FillPolygon(im, arrow, 7, pal::kWhite);
    Outline(im, pal::kBlack);
    // The arrow itself starts at (1, 1.4), so the tip pixel is set outright and does not depend on
    // which neighbours the outline reaches.
    im.Set(0, 0, pal::kBlack);
    return im;
}

Image FloorPointer() {
    Image im(32, 32);
    const int c = Cube(5, 5, 2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Here r is the squared distance, so 0.62 means about 0.79 of the radius. The ring is
            // therefore nearly 3 pixels thick at the sides but little more than 1 at top and
            // bottom, like a circle lying on the floor.
            double u = (x + 0.5 - 16) / 13.0, v = (y + 0.5 - 20) / 5.5, r = u * u + v * v;
            if (r <= 1.0 && r >= 0.62) im.Set(x, y, c);
        }
    Line(im, 16, 12, 16, 27, c);
    Line(im, 6, 20, 26, 20, c);
    Line(im, 16, 4, 16, 10, c);  // the stem up to the pointer
    // The outline comes last so that it runs around ring, cross and stem together.
    Outline(im, pal::kInk);
    return im;
}

Image DragRing() {
    Image im(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::sqrt(dx * dx + dy * dy);
            if (d <= 15.6 && d >= 13.4) {
                double a = std::atan2(dy, dx);
                // The angle maps to 0..32, giving 32 sectors of 11.25 degrees in alternating
                // colours. An angle of 0.1 gives 16.5, sector 16, which is even and takes the
                // darker yellow.
                im.Set(x, y, (int(std::floor(a * 16 / M_PI + 16)) % 2) ? Cube(5, 5, 3) : Cube(4, 4, 1));
            }
        }
    return im;
}

Image NearestMarker() {
    Image im(32, 32);
    const int c = Cube(2, 5, 5);
    // Bit 0 of k picks the right side and bit 1 the bottom; sx and sy point inward. For k = 1 the
    // horizontal arm runs from x = 30 back to 23, two rows thick.
    for (int k = 0; k < 4; ++k) {
        int x = (k & 1) ? 30 : 1, y = (k & 2) ? 30 : 1;
        int sx = (k & 1) ? -1 : 1, sy = (k & 2) ? -1 : 1;
        for (int i = 0; i < 8; ++i) {
            im.Set(x + sx * i, y, c);
            im.Set(x + sx * i, y + sy, c);
            im.Set(x, y + sy * i, c);
            im.Set(x + sx, y + sy * i, c);
        }
    }
    return im;
}

Image GridPiece(bool second) {
    Image im(32, 32);
    const int line = second ? Cube(3, 1, 5) : Cube(1, 3, 5), dot = second ? Cube(5, 3, 5) : Cube(3, 5, 5);
    // Only the top and left edges are drawn, so pieces laid side by side share single lines
    // instead of doubling them.
    for (int i = 0; i < 32; ++i) {
        im.Set(i, 0, line);
        im.Set(0, i, line);
    }
    if (second) {
        for (int i = 6; i < 26; ++i) im.Set(i, i, line), im.Set(31 - i, i, line);
    } else {
        FillEllipse(im, 16, 16, 4, 4, line);
        FillEllipse(im, 16, 16, 2.5, 2.5, 0);
    }
    FillRect(im, 0, 0, 2, 2, dot);
    return im;
}

// "brio Solvane": a person with glasses and headphones on a warm backdrop.
Image Portrait() {
    Image im(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // v runs from 0 to 3 down the picture, plus a dither below 1. Row 5 gives 0.48, so
            // dither values up to 8 stay in the first colour and higher ones take the second; from
            // row 21 down the third is solid.
            double v = y / 31.0 * 3 + (Bayer4(x, y) / 16.0);
            im.Set(x, y, v < 1 ? Cube(4, 2, 1) : v < 2 ? Cube(3, 1, 1) : Cube(2, 1, 1));
        }
    const int skin = Cube(5, 4, 3), skinShade = Cube(4, 3, 2), hair = Cube(1, 0, 0);
    FillEllipse(im, 16, 32, 12, 7, Cube(1, 2, 3));  // shoulders
    FillRect(im, 13, 22, 6, 5, skinShade);           // neck
    FillEllipse(im, 16, 15, 8, 9.5, skin);
    FillEllipse(im, 20, 17, 4, 7, skinShade);
    // The slightly smaller second face covers most of the shade, leaving a thin shadow along the
    // right cheek.
    FillEllipse(im, 16, 15, 7.2, 9, skin);
    FillEllipse(im, 16, 8, 9, 5, hair);  // hair
    FillRect(im, 8, 8, 3, 6, hair);
    // Glasses.
    FillRect(im, 10, 14, 5, 3, pal::kBlack);
    FillRect(im, 17, 14, 5, 3, pal::kBlack);
    FillRect(im, 11, 15, 3, 1, Cube(3, 4, 5));
    FillRect(im, 18, 15, 3, 1, Cube(3, 4, 5));
    im.Set(15, 14, pal::kBlack), im.Set(16, 14, pal::kBlack);
    // Smile.
    im.Set(14, 20, Cube(3, 1, 1)), im.Set(15, 21, Cube(3, 1, 1)), im.Set(16, 21, Cube(3, 1, 1)), im.Set(17, 20, Cube(3, 1, 1));
    // Headphones: a band over the head and two cups.
    for (int x = 6; x <= 26; ++x) {
        double t = (x - 16) / 10.5;
        // The band is the upper part of a circle around (16, 14): row 4 at the middle, row 11 at
        // both ends. The cups start at row 12 and are drawn afterwards, so they cover its ends.
        int y = int(std::round(14 - 10.5 * std::sqrt(std::max(0.0, 1 - t * t))));
        im.Set(x, y, Cube(1, 1, 1));
        im.Set(x, y + 1, Cube(2, 2, 2));
    }
    FillRoundRect(im, 4, 12, 5, 8, 2, Cube(4, 0, 1));
    FillRoundRect(im, 23, 12, 5, 8, 2, Cube(4, 0, 1));
    FillRect(im, 5, 13, 1, 5, Cube(5, 2, 2));
    // A frame, so that it also tiles as wallpaper.
    for (int i = 0; i < 32; ++i) {
        im.Set(i, 0, Cube(5, 4, 2)), im.Set(0, i, Cube(5, 4, 2));
        im.Set(i, 31, Cube(2, 1, 0)), im.Set(31, i, Cube(2, 1, 0));
    }
    return im;
}

// A few small bubbles, placed from the entry number.
Image Bubbles(int n) {
    Image im(32, 32);
    // Seeding from the entry number gives an entry the same bubbles on every run, whatever else is
    // drawn. Adding or reordering random calls changes these pictures.
    Lcg rng(uint32_t(n) * 131u + 7u);
    int count = 2 + rng.Below(2);
    for (int k = 0; k < count; ++k) {
        // The largest outer radius is 4.5 and centres lie between 6 and 25, so a bubble stays
        // inside the tile.
        double x = 6 + rng.Below(20), y = 6 + rng.Below(20), r = 1.5 + rng.Below(3);
        FillEllipse(im, x, y, r + 1, r + 1, Cube(1, 3, 4));
        // Filling with 0 hollows the disc into a ring, and also clears any part of an earlier
        // bubble beneath it.
        FillEllipse(im, x, y, r, r, 0);
        im.Set(int(x - r / 2), int(y - r / 2), Cube(3, 5, 5));
    }
    return im;
}
}  // namespace

void DrawSmallPictures(Entries& e) {
    const int unused[] = {2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 549, 628, 629, 656, 657};
    for (int n : unused) e[n].image = Bubbles(n);
    for (int n = 600; n <= 623; ++n) e[n].image = Bubbles(n);
    for (int n = 660; n <= 694; ++n) e[n].image = Bubbles(n);

    // The real pictures are assigned after the fillers, so an entry number found in both keeps the
    // real one.
    e[sprite::kPalette].image = Emblem();
    e[sprite::kPalette].name = "PALETTE";
    e[sprite::kFloorPointer].image = FloorPointer();
    e[sprite::kPointer].image = Pointer();
    e[sprite::kDragRing].image = DragRing();
    e[sprite::kNearestMarker].image = NearestMarker();
    e[sprite::kGridLeftPiece].image = GridPiece(false);
    e[sprite::kGridRightPiece].image = GridPiece(true);
    e[sprite::kPortrait].image = Portrait();
}

}  // namespace art
