/*
 * Puts pictures, labels and gauges on palette-indexed images, and grows creature bodies from blob
 * pictures. Gauges and blobs both end in DrawScaled, which skips index 0, so drawing order alone
 * decides what covers what. BuildBody starts a recursive Node that paints one blob or a Limb trail
 * and then places its children from the genes. Sines stand in for random numbers there, so equal
 * genes give equal bodies. RandomBodyGenes fills the gene array, and its index layout must match
 * what Node reads.
 */
#include "scene_canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace art {

void DrawScaled(Image& dst, const Image& src, int x, int y, int xScale, int yScale, bool upsideDown) {
    int w = (src.width * xScale) >> 8, h = (src.height * yScale) >> 8;
    for (int j = 0; j < h; ++j) {
        // Shrinking rounds the source row up, enlarging rounds it down: at scale 96 row 1 reads
        // row 3, at 512 rows 0 and 1 both read row 0. A scale of 0 makes the loop empty, so the
        // division is never reached.
        int sj = std::min(src.height - 1, (j * 256 + (yScale < 256 ? yScale - 1 : 0)) / yScale);
        if (upsideDown) sj = src.height - 1 - sj;
        for (int i = 0; i < w; ++i) {
            int si = std::min(src.width - 1, (i * 256 + (xScale < 256 ? xScale - 1 : 0)) / xScale);
            if (int c = src.Get(si, sj)) dst.Set(x + i, y + j, c);
        }
    }
}

bool DrawLabel(Image& dst, int x, int y, const char* text, int height, int colour) {
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    if (!face) {
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face) != 0)
            return false;
    }
    // The cell (ascent + descent) comes out at `height` pixels.
    int cell = face->ascender - face->descender;
    // At 72 dpi a point is a pixel, and sizes are in 1/64. With 2048 units per em and a cell of
    // 2384, height 16 asks for 879/64, about 13.7 pixels.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(int64_t(height) * 64 * face->units_per_EM / cell), 72, 72);
    int baseline = y + 1 + height * face->ascender / cell;
    int pen = x;
    for (const char* p = text; *p; ++p) {
        // The cast keeps bytes above 127 from becoming negative codes. A character that fails to
        // load is skipped without moving the pen.
        if (FT_Load_Char(face, (unsigned char)*p, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c)
                if (bm.buffer[r * bm.pitch + c / 8] & (0x80 >> (c % 8)))
                    dst.Set(pen + face->glyph->bitmap_left + int(c), baseline - face->glyph->bitmap_top + int(r), colour);
        pen += int(face->glyph->advance.x >> 6);
    }
    return true;
}

void DrawGauge(Image& dst, const Entries& e, int x, int y, int scale, double value) {
    int pattern = value > 0 ? 90 : 205, dir = value > 0 ? 1 : -1;
    const Image& blob = e[pattern].image;
    int top = y - int(std::floor(blob.height / 2.0 * scale / 256));
    // Blobs sit one pixel apart, about five per unit of value: -4.0 lays some 20 to the left of x,
    // and 0 draws none.
    for (float t = 0; std::fabs(value) * 0.5 > t; t += 0.1f) {
        int left = x + int(std::floor(dir * t * 10 - blob.width / 2.0 * scale / 256));
        DrawScaled(dst, blob, left, top, scale, scale, true);
    }
}

namespace {
struct BodyBuilder {
    const Entries& e;
    const double* bg;
    Image im{64, 64};

    int CubeColour(int r, int g, int b) const {
        // Rounds to the nearest 50 and clamps: 128 gives level 3, so a grey of 128 is pattern 24 +
        // 108 + 18 + 3 = 153.
        auto level = [](int v) { return std::clamp(int(std::floor(v / 50.0 + 0.5)), 0, 5); };
        return 24 + 36 * level(r) + 6 * level(g) + level(b);
    }
    void Blob(int pattern, int x, int y, int xs, int ys) {
        if (xs > 0 && ys > 0) DrawScaled(im, e[pattern].image, x, y, xs, ys);
    }
    // Position, size and colour are hashed through sines into drifts of -2 to 1, frequencies of
    // 0.5 to 4.5 and phases of up to about 2 pi, so a limb reads no genes itself.
    void Limb(int x, int y, int r, int R, int G, int B) {
        double p = x, q = y;
        double a1 = (std::sin((R + p) * q * 0.01) + 1) * 1.5 - 2, a2 = (std::sin((B + r + p) * q * 0.01) + 1) * 1.5 - 2;
        double a3 = (std::sin((q - r - B) * p * 0.01) + 1) * 1.5 - 2, a4 = (std::sin((r + q) * p * 0.01) + 1) * 1.5 - 2;
        double f1 = (std::sin(r * p * 0.01) + 1) * 2 + 0.5, f2 = (std::sin((p - r - R) * q * 0.01) + 1) * 2 + 0.5;
        double f3 = (std::sin((p - B) * q * 0.01) + 1) * 2 + 0.5, f4 = (std::sin((r + p) * q * 0.01) + 1) * 2 + 0.5;
        double h1 = (std::sin((G + p) * (r + q) * 0.01) + 1) * 3.14159, h2 = (std::sin((p - G) * r * q * 0.01) + 1) * 3.14159;
        double h3 = (std::sin(r * p * 0.01) + 1) * 3.14159, h4 = (std::sin((p - r) * q * 0.01) + 1) * 3.14159;
        double ta = (std::sin(r * q * p * 0.01) + 1) * 1.5 + 0.5, tf = (std::sin((q - r) * p * 0.01) + 1) / 2;
        double th = (std::sin(q * p * 0.01) + 1) * 3.14159;
        int step = int(std::floor((std::sin((r + p) * (r + q)) + 1) * 2.5)) + 1;
        int pattern = CubeColour(R, G, B);
        double X = p, Y = q;
        int counter = 0;
        for (float t = 0; t < 10; t += 0.05f) {
            X += (std::sin(f1 * t + h1) * a1 + std::cos(f2 * t + h2) * a2) * r / 256;
            Y += (std::sin(f3 * t + h3) * a3 + std::sin(f4 * t + h4) * a4) * r / 256;
            int scale = int(std::floor((std::sin(tf * t + th) + 1) * (ta * 32) / 2 * r / 256)) + 32;
            // The path advances on every pass, but only one point in `step` is painted, beginning
            // with the first.
            if (counter == 0) Blob(pattern, int(std::floor(X)), int(std::floor(Y)), scale, scale);
            if (++counter == step) counter = 0;
        }
    }
    void Node(int depth, int branches, int index, int x, int y, int base, double sx, double sy) {
        int red = int(std::floor(std::sin(index * bg[28] + bg[29]) * bg[27] + std::sin(depth * bg[19] + bg[20]) * bg[18] + 128));
        int green = int(std::floor(std::sin(index * bg[31] + bg[32]) * bg[30] + std::sin(depth * bg[22] + bg[23]) * bg[21] + 128));
        int blue = int(std::floor(std::sin(index * bg[34] + bg[35]) * bg[33] + std::sin(depth * bg[25] + bg[26]) * bg[24] + 128));
        int k = int(std::floor(std::sin(bg[0] * 100 + x + index + depth) + 1));
        // A sine of 0.8 or more overrides the choice between the two blob sets and makes this node
        // a Limb.
        if (std::floor((std::sin(bg[1] * 10 + x + index + depth) + 1) * 10 / 2) > 8) k = 2;
        double fx = (std::sin(y + x + index + depth + bg[1]) + 1) * 0.2 + 0.6;
        double fy = (std::sin(x - y + index + depth + bg[4]) + 1) * 0.2 + 0.6;
        if (k < 2) Blob(CubeColour(red, green, blue) + (k ? 216 : 0), x, y, int(std::floor(base * sx)), int(std::floor(base * sy)));
        else Limb(x, y, base, red, green, blue);
        if (depth == 0) return;
        for (int j = 0; j < branches; ++j) {
            int px = x + int(std::floor(base * 16 / 256.0 * sx)), py = y + int(std::floor(base * 16 / 256.0 * sy));
            int cb = int(std::floor(((std::sin(y - depth - index + j + bg[2]) + 1) * 0.15 + 0.6) * base));
            int cx, cy;
            if (k < 2) {
                double a1 = std::sin(j * bg[16] / branches + bg[17]) * bg[15] * 6.28318 + std::sin(depth * bg[13] / 2 + bg[14]) * bg[12] * 6.28318;
                double a2 = std::sin(j * bg[10] / branches + bg[11]) * bg[9] * 6.28318 + std::sin(depth * bg[7] / 2 + bg[8]) * bg[6] * 6.28318;
                double a = a1 + a2;
                // For pictures 32 pixels wide, the centres lie 14/16 of the summed half-widths
                // apart, so parent and child overlap: with base * sx = 29.4 and cb * fx = 62.4
                // that is 5.0 pixels against 5.7.
                cx = int(std::floor((px - std::floor(cb * 16 / 256.0 * fx)) + std::cos(a) * (base * sx + cb * fx) * 14 / 256));
                cy = int(std::floor((py - std::floor(cb * 16 / 256.0 * fy)) + std::sin(a) * (base * sy + cb * fy) * 14 / 256));
            } else {
                cx = int(std::floor(std::cos(depth * bg[7] / 2 + bg[8]) * sx * 14 + px));
                cy = int(std::floor(std::sin(j * bg[10] / branches + bg[11]) * sy * 14 + py));
            }
            int childBranches = int(std::floor((std::sin(index + depth + base + bg[3]) + 1) * 2)) + 2;
            Node(depth - 1, childBranches, j, cx, cy, cb, fx, fy);
        }
    }
};
}  // namespace

Image BuildBody(const Entries& e, const double* bg) {
    BodyBuilder b{e, bg};
    int branches = int(std::floor(std::sin(bg[1] + bg[2] + bg[0]) * 4 + 4)) + 2;
    double s = std::sin(bg[9] + bg[10] + bg[11]) * 0.2 + 0.3;
    b.Node(2, branches, 0, 32, 32, 98, s, s);
    return b.im;
}

void RandomBodyGenes(Lcg& rng, double* bg) {
    bg[0] = rng.Unit();
    for (int k = 1; k <= 15; ++k) bg[k] = k % 3 == 0 ? rng.Unit() : rng.Unit() * 6.28318;
    bg[16] = rng.Unit() * 6.28318;
    // Each round sets a phase, an amplitude and a frequency. Node takes its colour waves from
    // these, with the phase of each wave coming from the following round or from bg[35].
    for (int t = 0; t < 6; ++t) {
        bg[17 + 3 * t] = rng.Unit() * 6.28318;
        bg[18 + 3 * t] = rng.Unit() * 32 + 32;
        bg[19 + 3 * t] = rng.Unit() * 0.5 + 0.5;
    }
    bg[35] = rng.Unit() * 6.28318;
}

}  // namespace art
