#include "views/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx/rotated_draw.h"
#include "gfx/vexel.h"
#include "views/depth_sort.h"

SwimBounds ScreenSwimBounds() { return {gfx.screenWidth, gfx.screenHeight - 150}; }

void DrawItemSet(DrawItem* e, int pattern, float size, int x, int y, int depth, int rotated, int angle) {
    const SwimBounds tank = ScreenSwimBounds();
    float w = (float)tank.width, h = (float)tank.height;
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

namespace {
// The sort moves 8-byte keys instead of the 28-byte entries: the quicksort
// only ever looks at depths, so running it on (depth, place) pairs gives the
// very permutation it gives the entries, ties included. The entries are then
// moved once each into their places.
DepthKey sortKeys[kDrawListSize];
constexpr int kSortInPlaceUpTo = 512;

// Gathered rather than moved along the permutation's cycles: the reads do
// not wait on one another, which matters once the list outgrows the cache.
DrawItem gathered[kDrawListSize];
}  // namespace

void SortDrawItems(DrawItem* list, int first, int last) {
    if (first >= last) return;
    const int count = last - first + 1;
    DrawItem* range = list + first;
    // A short list is sorted in place: its keys and the gathering would cost
    // more than the moves they save.
    if (count <= kSortInPlaceUpTo) {
        SortByDepth(range, 0, count - 1);
        return;
    }
    // The tank's list fits the kept scratch; only a longer range asks for memory.
    std::vector<DepthKey> spareKeys;
    std::vector<DrawItem> spareItems;
    DepthKey* keys = sortKeys;
    DrawItem* out = gathered;
    if (count > kDrawListSize) {
        spareKeys.resize((size_t)count);
        spareItems.resize((size_t)count);
        keys = spareKeys.data();
        out = spareItems.data();
    }
    for (int k = 0; k < count; ++k) keys[k] = {range[k].depth, k};
    SortByDepth(keys, 0, count - 1);
    for (int k = 0; k < count; ++k) out[k] = range[keys[k].place];
    std::copy(out, out + count, range);
}

namespace {
// A turned entry of size s is enlarged by (s + 1) / 256.
int RotatedShrink(int s) { return 65536 / (s + 1); }
}  // namespace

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
                        RotatedShrink(s));
}

int DrawItemNearestCover(const DrawItem* e, int x, int y, int reach) {
    const int s = (int)std::floor(e->size);
    if (!e->rotated || s + 1 <= 0) return -1;
    return RotatedNearestCover((int)std::floor(e->x), (int)std::floor(e->y), e->pattern, PatternWidth(e->pattern) / 2,
                               PatternHeight(e->pattern) / 2, e->angle, RotatedShrink(s), x, y, reach);
}
