#include "gfx/drawn_ahead.h"

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/placed_draw.h"

namespace {
constexpr uint32_t kPlainBits = DrawMirror | DrawScaleX | DrawUpsideDown | DrawScaleY;
constexpr int kLargestScale = 4096;
constexpr int64_t kLargestImage = 512 * 512;
// Beyond this everything is forgotten and drawn ahead anew as it is used. A
// full tank's floor strips, particles and pellets take about half a megabyte;
// the rest is room for the scales creatures pass through, which are seldom
// drawn twice alike.
constexpr size_t kBudget = 2u << 20;

bool ScaleKept(int32_t scale) { return scale >= 1 && scale <= kLargestScale; }

// Never 0: a draw kept here scales in at least one direction.
uint64_t KeyOf(const PatternDraw& d, uint32_t flags) {
    const uint64_t xs = (flags & DrawScaleX) ? (uint64_t)d.xScale : 0;
    const uint64_t ys = (flags & DrawScaleY) ? (uint64_t)d.yScale : 0;
    return (uint64_t)d.pattern | (uint64_t)flags << 11 | xs << 20 | ys << 33;
}

size_t SetOf(uint64_t key) { return (size_t)((key * 0x9E3779B97F4A7C15ull) >> (64 - DrawnAheadCache::kSetBits)); }

// The entry that holds `key`, or null.
DrawnAheadCache::Entry* Find(DrawnAheadCache& cache, uint64_t key) {
    const size_t set = SetOf(key);
    DrawnAheadCache::Entry* ways = &cache.entries[2 * set];
    const int way = ways[0].key == key ? 0 : ways[1].key == key ? 1 : -1;
    if (way < 0) return nullptr;
    cache.lastWay[set] = (uint8_t)way;
    return &ways[way];
}

// The entry for `key`: the way that holds it, or else the way of its set used
// less recently, emptied for it.
DrawnAheadCache::Entry& EntryFor(DrawnAheadCache& cache, uint64_t key) {
    const size_t set = SetOf(key);
    DrawnAheadCache::Entry* ways = &cache.entries[2 * set];
    int way = ways[0].key == key ? 0 : ways[1].key == key ? 1 : -1;
    if (way < 0) {
        way = 1 - cache.lastWay[set];
        cache.bytes -= ways[way].image.Bytes();
        ways[way] = DrawnAheadCache::Entry{};
    }
    cache.lastWay[set] = (uint8_t)way;
    return ways[way];
}
// The flags as placing leaves them: a scale of 256 is no scale.
uint32_t PlacedFlags(const PatternDraw& d) {
    uint32_t flags = d.flags;
    if ((flags & DrawScaleX) && d.xScale == 256) flags &= ~DrawScaleX;
    if ((flags & DrawScaleY) && d.yScale == 256) flags &= ~DrawScaleY;
    return flags;
}

// The draw of a slot that is as it was when drawn ahead, placed from what was
// kept without placing it again: most draws of a full tank end here.
bool DrawnAsKept(const DrawTarget& t, const PatternDraw& d, uint32_t flags) {
    const PatternSlot& s = gfx.patterns.slots[d.pattern];
    if (!s.header || !s.rows) return false;
    const DrawnAheadCache::Entry* e = Find(gfx.drawnAhead, KeyOf(d, flags));
    if (!e || e->stamp != gfx.patterns.changes[d.pattern] || e->hotX != s.hotX || e->hotY != s.hotY) return false;
    const int64_t left = (int64_t)d.x + e->dx, top = (int64_t)d.y + e->dy;
    if (left < t.clipLeft || left + e->image.width > t.clipRight || top < t.clipTop ||
        top + e->image.height > t.clipBottom)
        return false;
    e->image.Draw(t, (int)left, (int)top);
    return true;
}
}  // namespace

bool DrawnAhead(const DrawTarget* target, const PatternDraw* draw) {
    if (!target || !draw) return false;
    const uint32_t asked = draw->flags;
    if ((asked & ~kPlainBits) != 0 || !(asked & (DrawScaleX | DrawScaleY))) return false;
    if (((asked & DrawScaleX) && !ScaleKept(draw->xScale)) || ((asked & DrawScaleY) && !ScaleKept(draw->yScale)))
        return false;
    if (draw->pattern < 0 || draw->pattern >= kPatternSlots) return false;
    if (DrawnAsKept(*target, *draw, PlacedFlags(*draw))) return true;
    // Left unset but for what placing fills in: clearing the whole block cost
    // more than the rest of a particle's look-up.
    PlacedDraw w;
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
    const uint64_t key = KeyOf(*draw, w.flags);
    DrawnAheadCache::Entry& e = EntryFor(cache, key);
    if (e.key != key || e.stamp != stamp) {
        cache.bytes -= e.image.Bytes();
        PatternDraw origin = *draw;
        origin.x = (int32_t)(draw->x - w.left);
        origin.y = (int32_t)(draw->y - w.top);
        e.image = CaptureDraw(origin, (int)width, (int)height);
        e.key = key;
        e.stamp = stamp;
        cache.bytes += e.image.Bytes();
    }
    // A hot spot may be moved without the slot's rows changing.
    e.hotX = w.slot->hotX;
    e.hotY = w.slot->hotY;
    e.dx = (int32_t)(w.left - draw->x);
    e.dy = (int32_t)(w.top - draw->y);
    e.image.Draw(*target, (int)w.left, (int)w.top);
    if (cache.bytes > kBudget) DrawnAheadClear();
    return true;
}

void DrawnAheadClear() { gfx.drawnAhead = DrawnAheadCache{}; }
