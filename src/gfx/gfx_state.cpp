#include "gfx/gfx_state.h"

GfxState gfx;

void SizeBackBuffer(VEXEL* v, int width, int height, int paletteEntry, int* palette) {
    gfx.screenWidth = width;
    gfx.screenHeight = height;
    VexelSize(v, width, height, paletteEntry, palette);
}
