/*
 * Works out which pixels a shape covers and writes them through Set, which ignores positions
 * outside the picture, so shapes may hang over an edge without clipping. Reads go through Get,
 * which answers 0 out there, so cutting or outlining at the border sees transparent pixels.
 */
#include "art_image.h"

#include <algorithm>
#include <cmath>

namespace art {

Image Image::Cut(int fx, int fy, int w, int h) const {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, Get(fx + x, fy + y));
    return out;
}

void Image::Paste(const Image& from, int x, int y) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i)
            if (int c = from.Get(i, j)) Set(x + i, y + j, c);
}

void FillRect(Image& im, int x, int y, int w, int h, int c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) im.Set(i, j, c);
}

void FillEllipse(Image& im, double cx, double cy, double rx, double ry, int c) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) im.Set(x, y, c);
        }
}

void FillPolygon(Image& im, const double* xy, int points, int c) {
    for (int y = 0; y < im.height; ++y) {
        double py = y + 0.5;
        for (int x = 0; x < im.width; ++x) {
            double px = x + 0.5;
            bool inside = false;
            for (int i = 0, j = points - 1; i < points; j = i++) {
                double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                // Even-odd rule: each edge crossed to the right of the pixel centre flips
                // `inside`. The first test holds only when the edge's ends lie on different sides
                // of py, so a horizontal edge never reaches the division by yj - yi.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) im.Set(x, y, c);
        }
    }
}

void Capsule(Image& im, double x0, double y0, double x1, double y1, double radius, int c) {
    int left = int(std::floor(std::min(x0, x1) - radius)), right = int(std::ceil(std::max(x0, x1) + radius));
    int top = int(std::floor(std::min(y0, y1) - radius)), bottom = int(std::ceil(std::max(y0, y1) + radius));
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // t is the nearest place on the segment, 0 at the start and 1 at the end; clamping it
            // makes the round ends. Equal end points give t = 0 and so a plain disc, without
            // dividing by zero.
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius) im.Set(x, y, c);
        }
}

void Line(Image& im, int x0, int y0, int x1, int y1, int c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        im.Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use this one value, taken before either step changes err, so a single turn
        // can move in x and y together, as a diagonal needs.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

bool InRoundRect(int px, int py, int x, int y, int w, int h, int radius) {
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    // The nearest point of the rectangle shrunk by `radius`, so only corner pixels are far from it
    // in both directions. w and h must be at least 2 * radius + 1, or clamp gets a low bound above
    // its high one.
    int cx = std::clamp(px, x + radius, x + w - 1 - radius);
    int cy = std::clamp(py, y + radius, y + h - 1 - radius);
    double dx = px - cx, dy = py - cy;
    // The extra 0.3 fills out the corners: with radius 3 the offset (3, 1) gives 10, which passes
    // against 10.89 but would fail against 9.
    return dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3);
}

void FillRoundRect(Image& im, int x, int y, int w, int h, int radius, int c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (InRoundRect(i, j, x, y, w, h, radius)) im.Set(i, j, c);
}

void Outline(Image& im, int c) {
    // Neighbours are read from this copy; testing `im` itself would let fresh outline pixels count
    // as painted and spread further.
    Image before = im;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (!before.Get(x, y) && (before.Get(x - 1, y) || before.Get(x + 1, y) || before.Get(x, y - 1) ||
                                      before.Get(x, y + 1)))
                im.Set(x, y, c);
}

void Recolour(Image& im, int from, int to) {
    for (auto& p : im.pixels)
        if (p == from) p = uint8_t(to);
}

int Bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3];
}

}  // namespace art
