#include "gfx/span_image.h"

#include "gfx/blitter_walks.h"
#include "gfx/pattern_table.h"
#include "gfx/placed_draw.h"

void SpanImage::Draw(const DrawTarget& target, int left, int top) const {
    const uint16_t* span = spans.data();
    const uint8_t* from = pixels.data();
    uint8_t* row = target.base + target.offset + (std::ptrdiff_t)top * target.step + left;
    for (int r = 0; r < height; ++r, row += target.step) {
        for (int n = *span++; n > 0; --n, span += 2) {
            blit::CopyBytes(row + span[0], from, span[1]);
            from += span[1];
        }
    }
}

namespace {
DrawTarget WholeTarget(std::vector<uint8_t>& pixels, int width, int height) {
    DrawTarget t{};
    t.width = t.clipRight = width;
    t.height = t.clipBottom = height;
    t.base = pixels.data();
    t.step = width;
    return t;
}
}  // namespace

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
    for (int y = 0; y < height; ++y) {
        const uint8_t* l = &low[(size_t)y * width];
        const uint8_t* h = &high[(size_t)y * width];
        const size_t countAt = image.spans.size();
        image.spans.push_back(0);
        for (int x = 0; x < width;) {
            if (l[x] != h[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && l[x] == h[x]) image.pixels.push_back(l[x++]);
            image.spans.push_back((uint16_t)start);
            image.spans.push_back((uint16_t)(x - start));
            ++image.spans[countAt];
        }
    }
    return image;
}
