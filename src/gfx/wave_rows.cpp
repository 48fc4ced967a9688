// The wave row modes: rows shifted sideways along a sine (horizontal wave),
// or source rows displaced up and down (vertical wave).
#include <algorithm>
#include <cstdint>

#include "gfx/placed_draw.h"

const int8_t SineTable[256] = {
    0, 3, 6, 9, 12, 15, 18, 21, 24, 28, 31, 34, 37, 40, 43, 46,
    48, 51, 54, 57, 60, 63, 65, 68, 71, 73, 76, 78, 81, 83, 85, 88,
    90, 92, 94, 96, 98, 100, 102, 104, 106, 108, 109, 111, 112, 114, 115, 117,
    118, 119, 120, 121, 122, 123, 124, 124, 125, 126, 126, 127, 127, 127, 127, 127,
    127, 127, 127, 127, 127, 127, 126, 126, 125, 124, 124, 123, 122, 121, 120, 119,
    118, 117, 115, 114, 112, 111, 109, 108, 106, 104, 102, 100, 98, 96, 94, 92,
    90, 88, 85, 83, 81, 78, 76, 73, 71, 68, 65, 63, 60, 57, 54, 51,
    48, 46, 43, 40, 37, 34, 31, 28, 24, 21, 18, 15, 12, 9, 6, 3,
    0, -3, -6, -9, -12, -15, -18, -21, -24, -28, -31, -34, -37, -40, -43, -46,
    -48, -51, -54, -57, -60, -63, -65, -68, -71, -73, -76, -78, -81, -83, -85, -88,
    -90, -92, -94, -96, -98, -100, -102, -104, -106, -108, -109, -111, -112, -114, -115, -117,
    -118, -119, -120, -121, -122, -123, -124, -124, -125, -126, -126, -127, -127, -127, -127, -127,
    -127, -127, -127, -127, -127, -127, -126, -126, -125, -124, -124, -123, -122, -121, -120, -119,
    -118, -117, -115, -114, -112, -111, -109, -108, -106, -104, -102, -100, -98, -96, -94, -92,
    -90, -88, -85, -83, -81, -78, -76, -73, -71, -68, -65, -63, -60, -57, -54, -51,
    -48, -46, -43, -40, -37, -34, -31, -28, -24, -21, -18, -15, -12, -9, -6, -3,
};

namespace {
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
}  // namespace

// Row j is shifted by SineTable[phase + 512 j / period] * amplitude / 128 and
// clipped again on its own; stretched, it shows source row
// floor(j * floor(256 rows / yScale) / rows). The caller has made sure the
// wave has an amplitude and a period.
void DrawWaveXRows(PlacedDraw& w, bool stretched) {
    BlitParams& b = w.b;
    const PatternDraw& d = *w.draw;
    const DrawTarget& t = *w.target;
    const int rows = b.rows;
    const int64_t period = d.wavePeriod < 0 ? -(int64_t)d.wavePeriod : d.wavePeriod;
    int8_t amplitude = (int8_t)(d.waveAmplitude & 0xFF);
    const int64_t spanRows = (int64_t)rows * 256 / (d.yScale > 0 ? d.yScale : 256);
    const int64_t clipWidth = (int64_t)t.clipRight - t.clipLeft;
    uint8_t* dstRow = w.firstRow;
    for (int j = 0; j < rows; ++j, dstRow += b.dstStep) {
        const int index = (int)((d.wavePhase + 512 * (int64_t)j / period) & 0xFF);
        const int shift = (SineTable[index] * amplitude) >> 7;
        if (d.wavePeriod < 0) amplitude = (int8_t)-amplitude;
        const int64_t rowLeft = w.left + shift;
        int64_t start = rowLeft - t.clipLeft;
        int64_t width = std::min(clipWidth - start, w.right - w.left);
        if (start < 0) {
            width += start;
            b.clipLeft = (int32_t)-start;
            start = 0;
        } else {
            b.clipLeft = 0;
        }
        if (width <= 0) continue;
        b.x = (int32_t)rowLeft;
        b.width = (int32_t)width;
        b.dst = dstRow + t.clipLeft + start;
        w.DrawRows(stretched ? w.startRow + j * spanRows / rows : w.startRow + j, 1);
    }
}

// Row j, r rows from the image's top, takes the source row d rows away,
// d = SineTable[phase + 256 r / period] * SineTable[128 r / H] * H / 65536:
// nothing at the top row, most in the middle.
void DrawWaveYRows(PlacedDraw& w, bool stretched) {
    const PatternDraw& d = *w.draw;
    if (d.wavePeriod < 1) return;
    const BlitParams& b = w.b;
    const int rows = b.rows;
    const int64_t H = w.slot->height;
    const int64_t placed = stretched ? H * d.yScale / 256 : H;
    const int64_t across = stretched ? w.bottom - w.top : H;
    const int64_t lastRow = std::max(w.slot->bufferRows - 1, 0);
    for (int j = 0; j < rows; ++j) {
        const int64_t r = placed - 1 - b.clippedRows - j;
        const int i1 = (int)((d.wavePhase + FloorDiv(256 * r, d.wavePeriod)) & 0xFF);
        const int i2 = (int)(FloorDiv(128 * r, across) & 0xFF);
        const int64_t shift = SineTable[i1] * SineTable[i2] * H / 65536;
        const int64_t row = (stretched ? w.startRow + (int64_t)256 * j / d.yScale : w.startRow + j) - shift;
        // The displacement may reach past the image's first or last row; the
        // image's edge row is repeated there.
        w.DrawRows(std::clamp<int64_t>(row, 0, lastRow), 1);
    }
}
