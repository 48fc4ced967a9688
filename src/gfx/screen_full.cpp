// The full-screen back-end: every structure's picture lives in a surface of
// its own, and presenting puts a surface on the display through the colours
// the display was given.
#include <cstddef>

#include "gfx/full_screen.h"
#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "platform/platform.h"

namespace {
int FullLock(VEXEL* v) {
    if (!v || !v->surface) return 0;
    // Surfaces here are plain memory that no one takes away while locked, so
    // a lock cannot be refused once the surface exists.
    if (v->lockCount == 0) {
        v->pixels = (uint8_t*)v->surface;
        v->pitch = v->rowStep = SurfacePitch(v->width);
        v->row0Offset = 0;
    }
    ++v->lockCount;
    return 1;
}

void FullUnlock(VEXEL* v) {
    if (!v || v->lockCount <= 0) return;
    if (--v->lockCount > 0) return;
    v->pixels = nullptr;
    v->pitch = v->rowStep = 0;
}

DrawTarget* FullGetDC(VEXEL* v) {
    if (!v || !v->surface) return nullptr;
    if (!v->drawing.base) {
        v->drawing = DrawTarget{v->width, v->height, (uint8_t*)v->surface, 0, SurfacePitch(v->width),
                                0, 0, v->width, v->height};
    }
    return &v->drawing;
}

void FullReleaseDC(VEXEL* v) {
    if (v) v->drawing = DrawTarget{};
}

int Scaled(int value, int scale) { return scale == 0 ? value / 2 : value * scale; }

int FullBlt(int, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    if (!src || !src->surface) return 0;
    const FullScreenState& f = gfx.fullScreen;
    const uint8_t* pixels = (const uint8_t*)src->surface;
    const int pitch = SurfacePitch(src->width);
    if (x == 0 && y == 0 && src->surface == f.backBuffer && src->scale == 1) {
        // Page flipping: the whole back buffer becomes what the display shows.
        plat::Present(pixels, pitch, src->width, src->height, f.palette, 0, 0, 1);
        return 1;
    }
    if (sx < 0) { x -= sx; sx = 0; }
    if (sy < 0) { y -= sy; sy = 0; }
    const int right = sx + w < src->width ? sx + w : src->width;
    const int bottom = sy + h < src->height ? sy + h : src->height;
    if (right <= sx || bottom <= sy) return 0;
    plat::Present(pixels + (std::ptrdiff_t)sy * pitch + sx, pitch, right - sx, bottom - sy, f.palette,
                  Scaled(x, src->scale), Scaled(y, src->scale), src->scale);
    return 1;
}

void FullCopy(VEXEL* dst, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    if (!FullLock(src)) return;
    if (FullLock(dst)) {
        MemoryCopy(dst, x, y, w, h, src, sx, sy);
        FullUnlock(dst);
    }
    FullUnlock(src);
}
}  // namespace

const ScreenOps fullScreenOps{FullLock, FullUnlock, FullGetDC, FullReleaseDC, FullBlt, FullCopy};
