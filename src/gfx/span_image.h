// A picture kept as the spans of pixels it writes, so that drawing it again is
// one copy per span and touches nothing between them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DrawTarget;
struct PatternDraw;

struct SpanImage {
    int width = 0, height = 0;
    // Row by row from the top: the row's number of spans, then each span's
    // column and length; or, for a row of many short spans (text, the blobs
    // of the floor), kMaskedRow, the column and the length of the row's extent.
    std::vector<uint16_t> spans;
    // The spans' pixels one after the other; a masked row's extent gives its
    // pixels (0 where nothing is written) and then its mask (0xFF there, 0
    // where a pixel is written).
    std::vector<uint8_t> pixels;
    static constexpr uint16_t kMaskedRow = 0xFFFF;

    size_t Bytes() const { return spans.capacity() * sizeof(uint16_t) + pixels.capacity(); }
    // Draws the picture with its top-left corner at (left, top), which the
    // caller has made sure lies wholly inside the target's clip rectangle.
    void Draw(const DrawTarget& target, int left, int top) const;
};

// What `draw` writes into a target of width x height whose clip is all of it:
// every pixel the draw sets, whatever its colour, and none of the others.
SpanImage CaptureDraw(const PatternDraw& draw, int width, int height);
