// Everything the graphics library keeps between calls, in one record.
#pragma once

#include "gfx/drawn_ahead.h"
#include "gfx/full_screen.h"
#include "gfx/pattern_table.h"
#include "gfx/rotated_draw.h"
#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"

struct GfxState {
    PatternTable patterns;
    ScreenLibrary screen;
    ScreenOps screenOps;         // the back-end's routines, swapped as a whole
    FullScreenState fullScreen;
    TextState text;
    TextFonts fonts;
    SineQuarter sineQuarter;
    DrawnAheadCache drawnAhead;
    // 1 while a full-screen switch is under way or full screen is active; the
    // framework selects its own palette only while it is 0.
    int fullScreenActive = 0;
    // The size of the back buffer the views draw into: 400 x 550 in the
    // window, 640 x 480 in full screen.
    int screenWidth = 400;
    int screenHeight = 550;
};
extern GfxState gfx;

// Sizes the back buffer the views draw into and records its size for them
// (VexelSize: the colours come from pattern palettePattern, and palette,
// when not null, receives a handle to them).
void SizeBackBuffer(VEXEL* v, int width, int height, int palettePattern, int* palette);

// The screen routines of the back-end in use.
inline int ScreenLock(VEXEL* v) { return gfx.screenOps.lock(v); }
inline void ScreenUnlock(VEXEL* v) { gfx.screenOps.unlock(v); }
inline DrawTarget* ScreenGetDC(VEXEL* v) { return gfx.screenOps.getDC(v); }
inline void ScreenReleaseDC(VEXEL* v) { gfx.screenOps.releaseDC(v); }
inline int ScreenBlt(int dc, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    return gfx.screenOps.blt(dc, x, y, w, h, src, sx, sy);
}
inline void ScreenCopy(VEXEL* dst, int x, int y, int w, int h, VEXEL* src, int sx, int sy) {
    gfx.screenOps.copy(dst, x, y, w, h, src, sx, sy);
}
