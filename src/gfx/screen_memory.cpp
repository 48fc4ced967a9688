// The memory back-end: the pixels are a plain block, and presenting hands them
// with the colour table to the platform, which converts them for the display.
#include <cstring>

#include "gfx/vexel.h"
#include "platform/platform.h"

namespace {
// Keeps a copy rectangle inside both sizes; false when nothing is left.
bool ClipCopy(int& x, int& y, int& w, int& h, int& sx, int& sy, int srcWidth, int srcHeight, int dstWidth,
              int dstHeight) {
    if (sx < 0) { w += sx; x -= sx; sx = 0; }
    if (sy < 0) { h += sy; y -= sy; sy = 0; }
    if (x < 0) { w += x; sx -= x; x = 0; }
    if (y < 0) { h += y; sy -= y; y = 0; }
    if (w > srcWidth - sx) w = srcWidth - sx;
    if (h > srcHeight - sy) h = srcHeight - sy;
    if (w > dstWidth - x) w = dstWidth - x;
    if (h > dstHeight - y) h = dstHeight - y;
    return w > 0 && h > 0;
}

int Scaled(int value, int scale) { return scale == 0 ? value / 2 : value * scale; }
}  // namespace

int MemoryLock(VEXEL* v) { return v && v->pixels ? 1 : 0; }
void MemoryUnlock(VEXEL*) {}
DrawTarget* MemoryGetDC(VEXEL* v) { return v && v->pixels ? &v->drawing : nullptr; }
void MemoryReleaseDC(VEXEL*) {}

int MemoryBlt(int, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    if (!src || !src->pixels) return 0;
    // Only the buffer's own pixels are ever read.
    int dx = 0, dy = 0;
    if (!ClipCopy(dx, dy, w, h, sx, sy, src->width, src->height, 1 << 30, 1 << 30)) return 0;
    uint32_t palette[256];
    for (int i = 0; i < 256; ++i) {
        const RgbQuad& c = src->colours[i];
        palette[i] = (uint32_t)c.red << 16 | (uint32_t)c.green << 8 | c.blue;
    }
    const uint8_t* row0 = src->pixels + src->row0Offset + (std::ptrdiff_t)sy * src->rowStep + sx;
    plat::Present(row0, src->rowStep, w, h, palette, Scaled(x + dx, src->scale), Scaled(y + dy, src->scale),
                  src->scale);
    return 1;
}

void MemoryCopy(VEXEL* dst, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    if (!src || !dst || src->scale != 1) return;
    if (!ClipCopy(x, y, w, h, sx, sy, src->width, src->height, dst->width, dst->height)) return;
    if (!MemoryLock(src) || !MemoryLock(dst)) return;
    CopyRows(dst->pixels + dst->row0Offset + (std::ptrdiff_t)y * dst->rowStep + x, dst->rowStep,
             src->pixels + src->row0Offset + (std::ptrdiff_t)sy * src->rowStep + sx, src->rowStep, w, h);
}
