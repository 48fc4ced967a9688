#include "sim/blobs.h"

#include "gfx/pattern_table.h"

namespace {
const PatternSlot* SlotInUse(int pattern) {
    if (pattern < 0 || pattern >= kPatternSlots || !patternTable.slots[pattern].header) return nullptr;
    return &patternTable.slots[pattern];
}
}  // namespace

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
