/*
 * Holds the library's single state record and sizes the back buffer.
 */
#include "gfx/gfx_state.h"

GfxState gfx;

void SizeBackBuffer(VEXEL* v, int width, int height, int palettePattern, int* palette) {
    gfx.screenWidth = width;
    gfx.screenHeight = height;
    VexelSize(v, width, height, palettePattern, palette);
}
