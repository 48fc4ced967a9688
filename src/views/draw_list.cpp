#include "views/draw_list.h"

#include <cmath>
#include <utility>

#include "gfx/gfx_state.h"
#include "gfx/rotated_draw.h"
#include "gfx/vexel.h"

void DrawItemSet(DrawItem* e, int pattern, float size, int x, int y, int depth, int rotated, int angle) {
    float w = (float)gfx.screenWidth, h = (float)(gfx.screenHeight - 150);
    float cx = w / 2, cy = h / 2;
    float f = (h - depth) / h * 0.5f + 0.5f;
    e->size = f * size;
    e->depth = (float)depth;
    e->x = f * (x - cx) + cx;
    e->y = f * (y - cy) + cy;
    e->rotated = rotated;
    e->angle = angle;
    e->pattern = pattern;
}

bool DrawList::Add(int pattern, float size, int x, int y, int depth, int rotated, int angle) {
    if (Full()) return false;
    DrawItemSet(&items[count++], pattern, size, x, y, depth, rotated, angle);
    return true;
}

void SortDrawItems(DrawItem* list, int first, int last) {
    // Recursion only on the smaller side keeps the stack shallow for any input.
    while (first < last) {
        float pivot = list[(first + last) / 2].depth;
        int i = first, j = last;
        for (;;) {
            while (list[i].depth < pivot) ++i;
            while (list[j].depth > pivot) --j;
            if (i >= j) break;
            std::swap(list[i], list[j]);
            ++i;
            --j;
        }
        // Entries first..i-1 are not deeper than the pivot, j+1..last not shallower.
        if (i - 1 - first < last - (j + 1)) {
            if (first < i - 1) SortDrawItems(list, first, i - 1);
            first = j + 1;
        } else {
            if (j + 1 < last) SortDrawItems(list, j + 1, last);
            last = i - 1;
        }
    }
}

void DrawItemDraw(const DrawItem* e, VEXEL* v) {
    int s = (int)std::floor(e->size);
    int px = (int)std::floor(e->x), py = (int)std::floor(e->y);
    if (!e->rotated) {
        PatternDraw d{};
        d.flags = DrawScaledCopy;
        d.pattern = e->pattern;
        d.x = px;
        d.y = py;
        d.xScale = d.yScale = s;
        VexelPatDraw(v, &d);
        return;
    }
    // A size of -1 would divide by zero; nothing that small is visible anyway.
    if (s + 1 <= 0) return;
    VexelPatDrawRotated(v, px, py, e->pattern, PatternWidth(e->pattern) / 2, PatternHeight(e->pattern) / 2, e->angle,
                        65536 / (s + 1));
}
