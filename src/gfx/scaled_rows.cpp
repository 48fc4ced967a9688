// The row modes that take source rows in order: plain, scaled vertically, and
// stretched leaving gaps.
#include <bit>
#include <cstddef>

#include "gfx/blitter_walks.h"
#include "gfx/placed_draw.h"

namespace {

// Destination row i shows source row startRow + floor(256 i / yScale).
void DrawShrunkRows(PlacedDraw& w) {
    BlitParams& b = w.b;
    const PatternSlot& s = *w.slot;
    const int rows = b.rows;
    const int64_t yScale = w.draw->yScale;
    // When all of those rows lie in the stored rows (the last one is below
    // bufferRows exactly when 256 (rows - 1) < (bufferRows - startRow) yScale),
    // the blitter steps through them itself in one call, carrying the remainder.
    if (yScale > 0 && w.startRow >= 0 && (int64_t)(rows - 1) * 256 < (s.bufferRows - w.startRow) * yScale) {
        const blit::Quotient q = blit::kQuotients.of[yScale];
        b.src = s.rows + w.startRow * s.pitch;
        b.srcStep = q.quotient * s.pitch;
        b.carryStep = s.pitch;
        b.rowCarry = q.remainder;
        b.rowScale = (int32_t)yScale;
        b.rowSlack = (int32_t)yScale - 1;
        w.blit(&b);
        return;
    }
    for (int i = 0; i < rows; ++i) w.DrawRows(w.startRow + (int64_t)i * 256 / yScale, 1);
}

// Source row boundaries fall every yScale/256 destination rows; each source
// row fills the destination rows up to the next one (or, with gaps, the
// first of them).
void DrawStretchedRows(PlacedDraw& w, bool gaps) {
    BlitParams& b = w.b;
    const int64_t yScale = w.draw->yScale;
    const int64_t end = (int64_t)b.rows * 256 + w.fraction;
    int64_t previous = w.fraction, row = w.startRow;
    auto emit = [&](int64_t repeat) {
        if (repeat < 1) return;
        if (!gaps) {
            w.DrawRows(row, (int)repeat);
            return;
        }
        w.DrawRows(row, 1);
        b.dst += (std::ptrdiff_t)(repeat - 1) * b.dstStep;
        // the stipple keeps step with the destination rows passed over
        b.stipple = std::rotr(b.stipple, 8 * (int)((repeat - 1) % 4));
    };
    for (int64_t edge = yScale; edge < end; edge += yScale) {
        emit(edge / 256 - previous / 256);
        previous = edge;
        ++row;
    }
    emit(end / 256 - previous / 256);
}

}  // namespace

void DrawPlainRows(PlacedDraw& w) {
    w.b.srcStep = w.slot->pitch;
    w.b.src = w.slot->rows + w.startRow * w.slot->pitch;
    w.blit(&w.b);
}

void DrawScaledRows(PlacedDraw& w, bool gaps) {
    if (w.draw->yScale < 256) {
        DrawShrunkRows(w);
    } else {
        DrawStretchedRows(w, gaps);
    }
}
