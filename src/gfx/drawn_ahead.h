// Scaled sprite draws kept drawn ahead. A scaled draw of a slot writes the same
// pixels wherever it lands whole inside the clip, so it is walked once per
// slot, flags and scale and afterwards costs only the copies of its spans.
// Mostly this is the tank's floor, whose strips are drawn at the same sizes
// every frame, and the particles and pellets at the few sizes depth gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "gfx/span_image.h"

struct DrawTarget;
struct PatternDraw;

struct DrawnAheadCache {
    struct Entry {
        uint64_t stamp;   // the slot's change stamp when it was drawn ahead
        SpanImage image;
    };
    std::unordered_map<uint64_t, Entry> entries;
    size_t bytes = 0;
};

// Draws `draw` from what was drawn ahead (drawing it ahead first when needed)
// and returns true, or returns false and leaves the draw to the general path:
// for an unscaled draw, a kind other than copy, a row effect, an opaque run
// slot (drawn into through its rows), or a draw not wholly inside the clip.
bool DrawnAhead(const DrawTarget* target, const PatternDraw* draw);

// Forgets everything drawn ahead.
void DrawnAheadClear();
