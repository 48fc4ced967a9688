#include "sim/blobs.h"

#include <cmath>

#include "gfx/pattern_table.h"

namespace {
int Level(int v) {
    int level = (int)std::floor(v / 50.0 + 0.5);
    return level < 0 ? 0 : level > 5 ? 5 : level;
}

const PatternSlot* SlotInUse(int pattern) {
    if (pattern < 0 || pattern >= kPatternSlots || !patternTable.slots[pattern].header) return nullptr;
    return &patternTable.slots[pattern];
}
}  // namespace

// Stands in for the palette code's own cube lookup until it is in the tree.
int BlobColour(int red, int green, int blue) { return 24 + 36 * Level(red) + 6 * Level(green) + Level(blue); }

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

int PatternHeight(int pattern) {
    const PatternSlot* s = SlotInUse(pattern);
    return s ? s->height : 0;
}

int PatternWidth(int pattern) {
    const PatternSlot* s = SlotInUse(pattern);
    return s ? s->width : 0;
}
