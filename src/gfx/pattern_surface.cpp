// Full-screen copies of patterns: a plain 8-bit picture beside the slot, so a
// sprite can go onto a surface as a straight copy of its rows.
#include <algorithm>
#include <cstring>

#include "gfx/full_screen.h"
#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "platform/platform.h"

namespace {
// Keys outside 0..255 (0xFFFF is the usual "none") match no pixel.
int ColourKey(const PatternSlot& s) { return s.key >= 0 && s.key <= 255 ? s.key : -1; }
}  // namespace

// The old copy goes first, so a second call replaces it, and an early return leaves no out-of-date
// copy on the slot.
int PatSurfaceCreate(int pattern) {
    PatSurfaceRelease(pattern);
    if (!gfx.fullScreen.displayTaken || !gfx.fullScreen.primary) return 0;
    PatternSlot* s = PatSlotInUse(pattern);
    if (!s) return 0;
    uint8_t* pixels = plat::SurfaceCreate(s->width, s->height, plat::SurfaceDisplayMemory);
    if (!pixels) return 0;
    const int pitch = SurfacePitch(s->width);
    const int key = ColourKey(*s);
    // PatDraw leaves transparent pixels untouched, so the background must already hold the key
    // colour for PatSurfaceBlit to skip them later.
    if (key >= 0) std::memset(pixels, key, (size_t)pitch * s->height);
    s->surface = pixels;
    DrawTarget target{s->width, s->height, pixels, 0, pitch, 0, 0, s->width, s->height};
    PatternDraw draw{};
    draw.pattern = pattern;
    // Drawing at the hot spot cancels it, which puts the image's top left corner at pixel 0, 0 of
    // the copy.
    draw.x = s->hotX;
    draw.y = s->hotY;
    PatDraw(&target, &draw);
    return 1;
}

void PatSurfaceRelease(int pattern) {
    PatternSlot* s = PatSlotInUse(pattern);
    if (!s || !s->surface) return;
    plat::SurfaceRelease((uint8_t*)s->surface);
    s->surface = nullptr;
}

// False means there is no copy to use and nothing was drawn; a sprite clipped away entirely counts
// as done and gives true.
bool PatSurfaceBlit(VEXEL* v, int x, int y, int pattern) {
    const PatternSlot* s = PatSlotInUse(pattern);
    if (!v->surface || !s || !s->surface) return false;
    const int left = x - s->hotX, top = y - s->hotY;
    const int cl = std::max(left, v->bounds.clipLeft), cr = std::min(left + s->width, v->bounds.clipRight);
    const int ct = std::max(top, v->bounds.clipTop), cb = std::min(top + s->height, v->bounds.clipBottom);
    if (cr <= cl || cb <= ct) return true;
    const int key = ColourKey(*s);
    const int srcPitch = SurfacePitch(s->width), dstPitch = SurfacePitch(v->width);
    for (int row = ct; row < cb; ++row) {
        // With x 10, hotX 4, width 16 and a clip from 8 to 20, left is 6, cl 8 and cr 20, so each
        // row skips 2 source columns and covers 12.
        const uint8_t* src = (const uint8_t*)s->surface + (size_t)(row - top) * srcPitch + (cl - left);
        uint8_t* dst = (uint8_t*)v->surface + (size_t)row * dstPitch + cl;
        if (key < 0) {
            std::memcpy(dst, src, cr - cl);
            continue;
        }
        for (int i = 0; i < cr - cl; ++i)
            if (src[i] != key) dst[i] = src[i];
    }
    return true;
}
