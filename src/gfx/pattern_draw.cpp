// PatDraw: placing, clipping and walking the rows of one sprite draw; the
// per-pixel work is left to the blitter the flags choose.
#include <cstddef>
#include <cstdint>

#include "gfx/blitter_walks.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"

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
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t Max64(int64_t a, int64_t b) { return a > b ? a : b; }
int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }
bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
int Mod4(int v) { return ((v % 4) + 4) % 4; }
uint32_t RotateLeft(uint32_t v, int bits) { return bits ? (v << bits) | (v >> (32 - bits)) : v; }
uint32_t RotateRight(uint32_t v, int bits) { return bits ? (v >> bits) | (v << (32 - bits)) : v; }
uint32_t ReverseBytes(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// One draw's rows: the blitter, the parameter block and where the source rows are.
struct RowWalk {
    Blitter blit;
    BlitParams b;
    const PatternSlot* slot;

    // Draws `count` destination rows from source row `row`; the source is
    // positioned here, so the blitter's srcStep is 0.
    void Draw(int64_t row, int count) {
        if (count < 1 || row < 0 || row >= slot->bufferRows) return;
        b.src = slot->rows + row * slot->pitch;
        b.rows = count;
        blit(&b);
    }
};
}  // namespace

void PatDraw(const DrawTarget* target, const PatternDraw* draw) {
    if (!target || !draw) return;
    const int n = draw->pattern;
    if (n < 0 || n >= kPatternSlots) return;
    const PatternSlot& s = gfx.patterns.slots[n];
    // A slot whose rows could not be built has nothing to draw from.
    if (!s.header || !s.rows) return;

    uint32_t flags = draw->flags;
    const int64_t xScale = draw->xScale, yScale = draw->yScale;

    // Placement, in 64 bits: a scale of any size places the image without
    // overflow, and a placement that does not fit the target's 32-bit
    // coordinates is refused below.
    int64_t left, right, top, bottom;
    if ((flags & DrawScaleX) && xScale == 256) flags &= ~DrawScaleX;
    if (flags & DrawScaleX) {
        left = draw->x - s.hotX * xScale / 256;
        right = left + ((s.width * xScale) >> 8);
    } else {
        left = draw->x - s.hotX;
        right = left + s.width;
    }
    const bool scaledY = (flags & DrawScaleY) != 0;
    if (scaledY) {
        if (yScale == 256) {
            flags &= ~0x700u;
        } else if (yScale < 256) {
            flags &= ~0x600u;
        }
        top = draw->y - s.hotY * yScale / 256;
        bottom = top + ((s.height * yScale) >> 8);
    } else {
        top = draw->y - s.hotY;
        bottom = top + s.height;
    }
    if (!Fits32(left) || !Fits32(right) || !Fits32(top) || !Fits32(bottom) || !Fits32(right - left) ||
        !Fits32(bottom - top))
        return;

    const int64_t visLeft = Max64(target->clipLeft, left), visRight = Min64(target->clipRight, right);
    if (visRight <= visLeft) return;
    const int64_t visTop = Max64(target->clipTop, top), visBottom = Min64(target->clipBottom, bottom);
    if (visTop >= visBottom) return;

    RowWalk w{};
    w.slot = &s;
    BlitParams& b = w.b;
    b.x = (int32_t)left;
    b.y = (int32_t)top;
    b.pattern = n;
    b.xScale = draw->xScale;
    b.yScale = draw->yScale;
    b.table = draw->table;
    b.width = (int32_t)(visRight - visLeft);
    b.rows = (int32_t)(visBottom - visTop);
    b.clipLeft = (int32_t)(visLeft - left);
    b.clipRight = (int32_t)(right - visRight);
    const int rows = b.rows;

    const int rowsBelow = s.bufferRows - s.top - s.height;
    const bool upsideDown = (flags & DrawUpsideDown) != 0;
    int64_t firstRow;
    if (upsideDown) {
        firstRow = visTop;
        b.dstStep = target->step;
        b.clippedRows = (int32_t)(visTop - top);
    } else {
        firstRow = visBottom - 1;
        b.dstStep = -target->step;
        b.clippedRows = (int32_t)(bottom - visBottom);
    }
    uint8_t* const rowBase = target->base + target->offset + (std::ptrdiff_t)firstRow * target->step;
    b.dst = rowBase + visLeft;

    int64_t startRow = b.clippedRows + rowsBelow;
    int64_t fraction = 0;
    if ((flags & DrawScaleY) && b.clippedRows != 0) {
        startRow = (int64_t)b.clippedRows * 256 / yScale + rowsBelow;
        fraction = (int64_t)b.clippedRows * 256 % yScale;
    }

    // Only the stipple kind has a pattern; kind 7, which shares its two low
    // kind bits, is a copy whatever the stipple says.
    if ((flags & DrawKindBits) == DrawKindStipple) {
        if (draw->stipple == 0xFFFFFFFFu) {
            flags &= ~DrawKindStipple;
        } else if (upsideDown) {
            b.stipple = RotateRight(ReverseBytes(draw->stipple), 8 * Mod4((int)visTop));
        } else {
            b.stipple = RotateLeft(draw->stipple, 8 * Mod4((int)visBottom));
        }
    }
    w.blit = blitterTable.entries[flags & 0x3F];

    int mode = (flags >> 8) & 7;
    const int64_t period = draw->wavePeriod < 0 ? -(int64_t)draw->wavePeriod : draw->wavePeriod;
    // A horizontal wave without amplitude, or without a period to divide by,
    // is no wave: the rows are drawn as without it.
    if ((mode == 2 || mode == 3) && (draw->waveAmplitude == 0 || period == 0)) mode -= 2;

    switch (mode) {
        case 0:
            b.srcStep = s.pitch;
            b.src = s.rows + startRow * s.pitch;
            w.blit(&b);
            return;
        case 1:
        case 7:
            if (yScale < 256) {
                // Destination row i shows source row startRow + floor(256 i / yScale).
                // When all of those lie in the stored rows, the blitter steps
                // through them itself in one call, carrying the remainder.
                // (the last of them is below bufferRows exactly when
                // 256 (rows - 1) < (bufferRows - startRow) yScale)
                if (yScale > 0 && startRow >= 0 &&
                    (int64_t)(rows - 1) * 256 < (s.bufferRows - startRow) * yScale) {
                    const blit::Quotient q = blit::kQuotients.of[yScale];
                    b.src = s.rows + startRow * s.pitch;
                    b.srcStep = q.quotient * s.pitch;
                    b.carryStep = s.pitch;
                    b.rowCarry = q.remainder;
                    b.rowScale = (int32_t)yScale;
                    b.rowSlack = (int32_t)yScale - 1;
                    w.blit(&b);
                    return;
                }
                for (int i = 0; i < rows; ++i) w.Draw(startRow + (int64_t)i * 256 / yScale, 1);
                return;
            }
            {
                // Source row boundaries fall every yScale/256 destination rows;
                // each source row fills the destination rows up to the next one.
                const int64_t end = (int64_t)rows * 256 + fraction;
                int64_t previous = fraction, row = startRow;
                auto emit = [&](int64_t repeat) {
                    if (repeat < 1) return;
                    if (mode == 1) {
                        w.Draw(row, (int)repeat);
                        return;
                    }
                    // with gaps: the row once, then the destination skips the rest
                    w.Draw(row, 1);
                    b.dst += (std::ptrdiff_t)(repeat - 1) * b.dstStep;
                    b.stipple = RotateRight(b.stipple, 8 * (int)((repeat - 1) % 4));
                };
                for (int64_t edge = yScale; edge < end; edge += yScale) {
                    emit(edge / 256 - previous / 256);
                    previous = edge;
                    ++row;
                }
                emit(end / 256 - previous / 256);
            }
            return;
        case 2:
        case 3: {
            int8_t amplitude = (int8_t)(draw->waveAmplitude & 0xFF);
            const int64_t spanRows = (int64_t)rows * 256 / (yScale > 0 ? yScale : 256);
            const int64_t clipWidth = (int64_t)target->clipRight - target->clipLeft;
            uint8_t* dstRow = rowBase;
            for (int j = 0; j < rows; ++j, dstRow += b.dstStep) {
                int index = (int)((draw->wavePhase + 512 * (int64_t)j / period) & 0xFF);
                int shift = (SineTable[index] * amplitude) >> 7;
                if (draw->wavePeriod < 0) amplitude = (int8_t)-amplitude;
                const int64_t rowLeft = left + shift;
                int64_t start = rowLeft - target->clipLeft;
                int64_t width = Min64(clipWidth - start, right - left);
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
                b.dst = dstRow + target->clipLeft + start;
                int64_t row = mode == 2 ? startRow + j : startRow + j * spanRows / rows;
                w.Draw(row, 1);
            }
            return;
        }
        case 4:
        case 5: {
            if (draw->wavePeriod < 1) return;
            const int64_t H = s.height;
            const int64_t placed = mode == 4 ? H : H * yScale / 256;
            const int64_t across = mode == 4 ? H : bottom - top;
            for (int j = 0; j < rows; ++j) {
                const int64_t r = placed - 1 - b.clippedRows - j;
                int i1 = (int)((draw->wavePhase + FloorDiv(256 * r, draw->wavePeriod)) & 0xFF);
                int i2 = (int)(FloorDiv(128 * r, across) & 0xFF);
                const int64_t d = SineTable[i1] * SineTable[i2] * H / 65536;
                int64_t row = (mode == 4 ? startRow + j : startRow + (int64_t)256 * j / yScale) - d;
                // The displacement may reach past the image's first or last
                // row; the image's edge row is repeated there.
                row = Max64(0, Min64(row, s.bufferRows - 1));
                w.Draw(row, 1);
            }
            return;
        }
        default:
            return;   // row mode 6 draws nothing
    }
}
