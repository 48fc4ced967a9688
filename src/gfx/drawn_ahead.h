// Scaled sprite draws kept drawn ahead. A scaled draw of a slot writes the same
// pixels wherever it lands whole inside the clip, so it is walked once per
// slot, flags and scale and afterwards costs only the copies of its spans.
// Mostly this is the tank's floor, whose strips are drawn at the same sizes
// every frame, and the particles and pellets at the few sizes depth gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/span_image.h"

struct DrawTarget;
struct PatternDraw;

// A table of two ways a set, looked up by a multiplicative hash of slot, flags
// and scales: a full tank looks it up some 50,000 times a frame.
struct DrawnAheadCache {
    struct Entry {
        uint64_t key = 0;     // 0: empty
        uint64_t stamp = 0;   // the slot's change stamp when it was drawn ahead
        int16_t hotX = 0, hotY = 0;   // the slot's hot spot then
        int32_t dx = 0, dy = 0;       // the image's top-left from the draw's position
        SpanImage image;
    };
    static constexpr int kSetBits = 11;
    std::vector<Entry> entries = std::vector<Entry>(2 << kSetBits);
    std::vector<uint8_t> lastWay = std::vector<uint8_t>(1 << kSetBits);   // per set, the way used last
    size_t bytes = 0;
};

// Draws `draw` from what was drawn ahead (drawing it ahead first when needed)
// and returns true, or returns false and leaves the draw to the general path:
// for an unscaled draw, a kind other than copy, a row effect, an opaque run
// slot (drawn into through its rows), or a draw not wholly inside the clip.
bool DrawnAhead(const DrawTarget* target, const PatternDraw* draw);

// Forgets everything drawn ahead.
void DrawnAheadClear();
