#include "gfx/span_image.h"

#include <cstring>

#include "gfx/blitter_walks.h"
#include "gfx/pattern_table.h"
#include "gfx/placed_draw.h"

namespace {
// dst keeps its byte where keep is 0xFF and takes the pixel where it is 0;
// eight bytes at a time, which costs less than copying many short spans.
void Masked(uint8_t* dst, const uint8_t* pixels, const uint8_t* keep, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t d, p, k;
        std::memcpy(&d, dst + i, 8);
        std::memcpy(&p, pixels + i, 8);
        std::memcpy(&k, keep + i, 8);
        d = (d & k) | p;
        std::memcpy(dst + i, &d, 8);
    }
    for (; i < n; ++i) dst[i] = (uint8_t)((dst[i] & keep[i]) | pixels[i]);
}

// A row of n spans over `extent` columns is cheaper masked than copied span by
// span once its spans are short on average.
bool MaskPays(int spans, int extent) { return spans >= 3 && extent <= 24 * spans; }

DrawTarget WholeTarget(std::vector<uint8_t>& pixels, int width, int height) {
    DrawTarget t{};
    t.width = t.clipRight = width;
    t.height = t.clipBottom = height;
    t.base = pixels.data();
    t.step = width;
    return t;
}

// Appends one row: `set` tells which of its pixels the draw writes.
void AddRow(SpanImage& image, const uint8_t* value, const uint8_t* other, int width) {
    struct Span {
        int at, length;
    };
    std::vector<Span> spans;
    for (int x = 0; x < width;) {
        if (value[x] != other[x]) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && value[x] == other[x]) ++x;
        spans.push_back({start, x - start});
    }
    const int n = (int)spans.size();
    const int first = n ? spans.front().at : 0, extent = n ? spans.back().at + spans.back().length - first : 0;
    if (MaskPays(n, extent)) {
        image.spans.insert(image.spans.end(), {SpanImage::kMaskedRow, (uint16_t)first, (uint16_t)extent});
        for (int x = first; x < first + extent; ++x) image.pixels.push_back(value[x] == other[x] ? value[x] : 0);
        for (int x = first; x < first + extent; ++x) image.pixels.push_back(value[x] == other[x] ? 0 : 0xFF);
        return;
    }
    image.spans.push_back((uint16_t)n);
    for (const Span& s : spans) {
        image.spans.insert(image.spans.end(), {(uint16_t)s.at, (uint16_t)s.length});
        image.pixels.insert(image.pixels.end(), value + s.at, value + s.at + s.length);
    }
}
}  // namespace

void SpanImage::Draw(const DrawTarget& target, int left, int top) const {
    const uint16_t* span = spans.data();
    const uint8_t* from = pixels.data();
    uint8_t* row = target.base + target.offset + (std::ptrdiff_t)top * target.step + left;
    for (int r = 0; r < height; ++r, row += target.step) {
        const int n = *span++;
        if (n == kMaskedRow) {
            const int length = span[1];
            Masked(row + span[0], from, from + length, length);
            from += 2 * length;
            span += 2;
            continue;
        }
        for (int k = 0; k < n; ++k, span += 2) {
            blit::CopyBytes(row + span[0], from, span[1]);
            from += span[1];
        }
    }
}

SpanImage CaptureDraw(const PatternDraw& draw, int width, int height) {
    // Drawn once over 0s and once over 255s: a pixel the draw sets reads the
    // same in both, whatever colour it was given; one it leaves differs.
    const size_t bytes = (size_t)width * height;
    std::vector<uint8_t> low(bytes, 0), high(bytes, 0xFF);
    const DrawTarget a = WholeTarget(low, width, height), b = WholeTarget(high, width, height);
    PatDrawWalked(&a, &draw);
    PatDrawWalked(&b, &draw);

    SpanImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) AddRow(image, &low[(size_t)y * width], &high[(size_t)y * width], width);
    // Kept for as long as the cache holds it: without the room the rows grew into.
    image.spans.shrink_to_fit();
    image.pixels.shrink_to_fit();
    return image;
}
