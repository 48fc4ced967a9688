/*
 * Packs pattern, position and two scales into a zeroed draw record with an all-ones stipple for
 * PatDraw.
 */
#include "sim/blobs.h"

#include "gfx/pattern_table.h"

void DrawScaledBlob(DrawTarget* target, int pattern, int x, int y, int xScale, int yScale) {
    if (!target) return;
    PatternDraw d = {};
    d.flags = DrawScaledCopy;
    d.pattern = pattern;
    d.x = x;
    d.y = y;
    d.xScale = xScale;
    d.yScale = yScale;
    d.stipple = 0xFFFFFFFF;
    PatDraw(target, &d);
}
