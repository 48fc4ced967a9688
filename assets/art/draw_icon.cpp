#include "draw_icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

namespace art {
namespace {
constexpr int kMaster = 512;

struct Canvas {
    std::vector<double> r, g, b, a;
    Canvas() : r(kMaster * kMaster), g(r.size()), b(r.size()), a(r.size()) {}
    void Blend(int x, int y, double cr, double cg, double cb, double ca) {
        if (x < 0 || y < 0 || x >= kMaster || y >= kMaster || ca <= 0) return;
        size_t i = size_t(y) * kMaster + x;
        r[i] = r[i] * (1 - ca) + cr * ca;
        g[i] = g[i] * (1 - ca) + cg * ca;
        b[i] = b[i] * (1 - ca) + cb * ca;
        a[i] = a[i] * (1 - ca) + ca;
    }
};

// One channel of palette colour `c`, 0..1; index 0 is transparent.
double Channel(int c, int shift) { return double((ArchivePalette()[c] >> shift) & 0xFF) / 255.0; }

// Draws `im` scaled so that its width spans `w` pixels, centred at (cx, cy),
// sampling between its pixels so that enlarged blobs stay round.
void DrawScaled(Canvas& canvas, const Image& im, double cx, double cy, double w, double alpha = 1.0) {
    double scale = w / im.width, h = im.height * scale;
    for (int y = int(cy - h / 2); y <= int(cy + h / 2); ++y)
        for (int x = int(cx - w / 2); x <= int(cx + w / 2); ++x) {
            double u = (x + 0.5 - (cx - w / 2)) / scale - 0.5, v = (y + 0.5 - (cy - h / 2)) / scale - 0.5;
            int u0 = int(std::floor(u)), v0 = int(std::floor(v));
            double fu = u - u0, fv = v - v0, sr = 0, sg = 0, sb = 0, sa = 0;
            for (int k = 0; k < 4; ++k) {
                int px = u0 + (k & 1), py = v0 + (k >> 1);
                double weight = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                int c = im.Get(px, py);
                if (!c) continue;
                sr += weight * Channel(c, 16);
                sg += weight * Channel(c, 8);
                sb += weight * Channel(c, 0);
                sa += weight;
            }
            if (sa > 0.5) canvas.Blend(x, y, sr / sa, sg / sa, sb / sa, alpha * std::min(1.0, (sa - 0.5) * 4));
        }
}

// The tank's water and walls (entry 696) across the whole tile.
void DrawWater(Canvas& canvas, const Image& tank) {
    for (int y = 0; y < kMaster; ++y)
        for (int x = 0; x < kMaster; ++x) {
            int c = tank.Get(x * tank.width / kMaster, y * tank.height / kMaster);
            if (c) canvas.Blend(x, y, Channel(c, 16), Channel(c, 8), Channel(c, 0), 1.0);
        }
}

// A creature as the tank draws one: a row of body blobs along a swimming
// wave, bigger in the middle, with ring blobs for the tail fin and an eye.
void DrawFish(Canvas& canvas, const Entries& e) {
    const int body = Cube(5, 3, 0), belly = Cube(5, 4, 1), fin = Cube(5, 1, 0);
    for (int k = 0; k < 3; ++k)   // the tail fin, behind the body
        DrawScaled(canvas, e[fin + sprite::kBlobSecondStyle].image, 120 - k * 22, 250 + (k - 1) * 52, 110 - k * 14);
    const int blobs = 9;
    for (int k = 0; k < blobs; ++k) {
        double t = double(k) / (blobs - 1);
        double size = 120 + 150 * std::sin(t * 3.14159);
        double x = 150 + t * 230, y = 262 + 26 * std::sin(t * 5.2);
        DrawScaled(canvas, e[k % 3 == 1 ? belly : body].image, x, y, size);
    }
    DrawScaled(canvas, e[Cube(5, 5, 5)].image, 372, 236, 64);
    DrawScaled(canvas, e[pal::kBlack].image, 380, 236, 30);
    // Two bubbles rising from the mouth.
    DrawScaled(canvas, e[Cube(4, 5, 5) + sprite::kBlobSecondStyle].image, 432, 150, 44, 0.8);
    DrawScaled(canvas, e[Cube(4, 5, 5) + sprite::kBlobSecondStyle].image, 400, 90, 30, 0.8);
}

// Coverage of the tile with rounded corners at master pixel (x, y).
double TileCover(int x, int y) {
    const double radius = kMaster * 0.16, m = kMaster;
    double dx = std::max({radius - (x + 0.5), (x + 0.5) - (m - radius), 0.0});
    double dy = std::max({radius - (y + 0.5), (y + 0.5) - (m - radius), 0.0});
    return std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
}
}  // namespace

RgbaImage DrawIcon(const Entries& entries, int size) {
    Canvas canvas;
    DrawWater(canvas, entries[696].image);
    DrawFish(canvas, entries);
    RgbaImage icon{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
    // Every icon pixel averages the master pixels it covers, weighted by alpha.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int x0 = x * kMaster / size, x1 = (x + 1) * kMaster / size;
            int y0 = y * kMaster / size, y1 = (y + 1) * kMaster / size;
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i) {
                    size_t at = size_t(j) * kMaster + i;
                    double cover = canvas.a[at] * TileCover(i, j);
                    r += canvas.r[at] * cover;
                    g += canvas.g[at] * cover;
                    b += canvas.b[at] * cover;
                    a += cover;
                }
            uint8_t* out = &icon.rgba[(size_t(y) * size + x) * 4];
            if (a > 0) {
                out[0] = uint8_t(std::lround(255 * r / a));
                out[1] = uint8_t(std::lround(255 * g / a));
                out[2] = uint8_t(std::lround(255 * b / a));
            }
            out[3] = uint8_t(std::lround(255 * a / ((x1 - x0) * (y1 - y0))));
        }
    return icon;
}

std::vector<uint8_t> IconResource(const RgbaImage& icon) {
    std::vector<uint8_t> bytes;
    for (int value : {icon.width, icon.height})
        for (int k = 0; k < 4; ++k) bytes.push_back(uint8_t(uint32_t(value) >> (8 * k)));
    bytes.insert(bytes.end(), icon.rgba.begin(), icon.rgba.end());
    return bytes;
}

namespace {
// libpng reports errors by a jump back here, so nothing in this function
// needs a destructor: the caller owns the file and the rows.
bool WriteRgbaRows(FILE* f, png_bytepp rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WriteRgbaPng(const char* path, const RgbaImage& image) {
    std::vector<png_bytep> rows(size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(&image.rgba[size_t(y) * image.width * 4]);
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool written = WriteRgbaRows(f, rows.data(), image.width, image.height);
    return std::fclose(f) == 0 && written;
}

}  // namespace art
