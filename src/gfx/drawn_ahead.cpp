#include "gfx/drawn_ahead.h"

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/placed_draw.h"

namespace {
constexpr uint32_t kPlainBits = DrawMirror | DrawScaleX | DrawUpsideDown | DrawScaleY;
constexpr int kLargestScale = 4096;
constexpr int64_t kLargestImage = 512 * 512;
// Beyond this everything is forgotten and drawn ahead anew as it is used.
constexpr size_t kBudget = 16u << 20;

bool ScaleKept(int32_t scale) { return scale >= 1 && scale <= kLargestScale; }

uint64_t KeyOf(const PatternDraw& d, uint32_t flags) {
    const uint64_t xs = (flags & DrawScaleX) ? (uint64_t)d.xScale : 0;
    const uint64_t ys = (flags & DrawScaleY) ? (uint64_t)d.yScale : 0;
    return (uint64_t)d.pattern | (uint64_t)flags << 11 | xs << 20 | ys << 33;
}
}  // namespace

bool DrawnAhead(const DrawTarget* target, const PatternDraw* draw) {
    if (!target || !draw) return false;
    const uint32_t asked = draw->flags;
    if ((asked & ~kPlainBits) != 0 || !(asked & (DrawScaleX | DrawScaleY))) return false;
    if (((asked & DrawScaleX) && !ScaleKept(draw->xScale)) || ((asked & DrawScaleY) && !ScaleKept(draw->yScale)))
        return false;
    PlacedDraw w{};
    if (!PlaceImage(draw, w) || w.slot->key < 0) return false;
    // Scales of 256 leave the plain walk, which copies its runs as they are.
    if (!(w.flags & (DrawScaleX | DrawScaleY))) return false;
    if (w.left < target->clipLeft || w.right > target->clipRight || w.top < target->clipTop ||
        w.bottom > target->clipBottom)
        return false;
    const int64_t width = w.right - w.left, height = w.bottom - w.top;
    if (width <= 0 || height <= 0) return true;   // nothing shows
    if (width * height > kLargestImage) return false;

    DrawnAheadCache& cache = gfx.drawnAhead;
    const uint64_t stamp = gfx.patterns.changes[draw->pattern];
    auto [at, made] = cache.entries.try_emplace(KeyOf(*draw, w.flags));
    DrawnAheadCache::Entry& e = at->second;
    if (made || e.stamp != stamp) {
        cache.bytes -= e.image.Bytes();
        PatternDraw origin = *draw;
        origin.x = (int32_t)(draw->x - w.left);
        origin.y = (int32_t)(draw->y - w.top);
        e.image = CaptureDraw(origin, (int)width, (int)height);
        e.stamp = stamp;
        cache.bytes += e.image.Bytes();
    }
    e.image.Draw(*target, (int)w.left, (int)w.top);
    if (cache.bytes > kBudget) DrawnAheadClear();
    return true;
}

void DrawnAheadClear() {
    gfx.drawnAhead.entries.clear();
    gfx.drawnAhead.bytes = 0;
}
