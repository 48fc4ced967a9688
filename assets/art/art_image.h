// An 8-bit palettised picture being drawn by the archive generator, with the
// few shape primitives the entries are made of. Index 0 is transparent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // top row first

    Image() = default;
    Image(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t Get(int x, int y) const { return Inside(x, y) ? pixels[size_t(y) * width + x] : 0; }
    void Set(int x, int y, int c) {
        if (Inside(x, y)) pixels[size_t(y) * width + x] = uint8_t(c);
    }
    // Copies the w x h part of `from` at (fx, fy) into a new picture.
    Image Cut(int fx, int fy, int w, int h) const;
    // Draws the opaque pixels of `from` with its top-left at (x, y).
    void Paste(const Image& from, int x, int y);
};

// Filled shapes; every pixel whose centre lies inside is painted.
void FillRect(Image& im, int x, int y, int w, int h, int c);
void FillEllipse(Image& im, double cx, double cy, double rx, double ry, int c);
void FillPolygon(Image& im, const double* xy, int points, int c);
// A line with round ends, `radius` half its thickness.
void Capsule(Image& im, double x0, double y0, double x1, double y1, double radius, int c);
// 1-pixel line (Bresenham).
void Line(Image& im, int x0, int y0, int x1, int y1, int c);
// Rounded rectangle; `radius` rounds the corners.
void FillRoundRect(Image& im, int x, int y, int w, int h, int radius, int c);
bool InRoundRect(int px, int py, int x, int y, int w, int h, int radius);
// Pixels next to a painted pixel (4-neighbourhood) become `c`: an outline.
void Outline(Image& im, int c);
// Replaces colour `from` by `to` wherever it stands.
void Recolour(Image& im, int from, int to);

// 4 x 4 ordered-dither threshold, 0..15, for blending two colours smoothly.
int Bayer4(int x, int y);

// A small deterministic generator so that the art does not depend on the
// program's own random numbers.
struct Lcg {
    uint32_t state;
    explicit Lcg(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t Next() { state = state * 1664525u + 1013904223u; return state >> 8; }
    int Below(int n) { return int(Next() % uint32_t(n)); }
    double Unit() { return double(Next() & 0xFFFF) / 65536.0; }
};

}  // namespace art
