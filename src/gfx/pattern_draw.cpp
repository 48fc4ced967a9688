// PatDraw: placing and clipping one sprite draw, then walking its rows in the
// way its row mode says; the per-pixel work is left to the blitter the flags
// choose.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/drawn_ahead.h"
#include "gfx/placed_draw.h"

namespace {

bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
int Mod4(int64_t v) { return (int)(((v % 4) + 4) % 4); }
uint32_t ReverseBytes(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// The visible part of the placed image, in target coordinates.
struct Visible {
    int64_t left, right, top, bottom;
};

// Where the image lands across; a scale of 256 is no scale.
void PlaceAcross(PlacedDraw& w) {
    const PatternSlot& s = *w.slot;
    const int64_t xScale = w.draw->xScale;
    if ((w.flags & DrawScaleX) && xScale == 256) w.flags &= ~DrawScaleX;
    if (w.flags & DrawScaleX) {
        w.left = w.draw->x - s.hotX * xScale / 256;
        w.right = w.left + ((s.width * xScale) >> 8);
    } else {
        w.left = w.draw->x - s.hotX;
        w.right = w.left + s.width;
    }
}

// Where the image lands down. A vertical scale of 256 is no scale and leaves
// no row effect; a shrink leaves only the scale itself.
void PlaceDown(PlacedDraw& w) {
    const PatternSlot& s = *w.slot;
    const int64_t yScale = w.draw->yScale;
    if (w.flags & DrawScaleY) {
        if (yScale == 256) {
            w.flags &= ~DrawRowModeBits;
        } else if (yScale < 256) {
            w.flags &= ~DrawWaveBits;
        }
        w.top = w.draw->y - s.hotY * yScale / 256;
        w.bottom = w.top + ((s.height * yScale) >> 8);
    } else {
        w.top = w.draw->y - s.hotY;
        w.bottom = w.top + s.height;
    }
}

// The blitter's block for one call over every visible row.
void FillParams(PlacedDraw& w, const Visible& v) {
    BlitParams& b = w.b;
    b.x = (int32_t)w.left;
    b.y = (int32_t)w.top;
    b.pattern = w.draw->pattern;
    b.xScale = w.draw->xScale;
    b.yScale = w.draw->yScale;
    b.table = w.draw->table;
    b.width = (int32_t)(v.right - v.left);
    b.rows = (int32_t)(v.bottom - v.top);
    b.clipLeft = (int32_t)(v.left - w.left);
    b.clipRight = (int32_t)(w.right - v.right);
}

// Rows are drawn upwards from the bottom (the source's stored order is bottom
// row first, so the image is upright), or downwards from the top upside down.
void StartRows(PlacedDraw& w, const Visible& v) {
    BlitParams& b = w.b;
    const PatternSlot& s = *w.slot;
    const DrawTarget& t = *w.target;
    int64_t first;
    if (w.flags & DrawUpsideDown) {
        first = v.top;
        b.dstStep = t.step;
        b.clippedRows = (int32_t)(v.top - w.top);
    } else {
        first = v.bottom - 1;
        b.dstStep = -t.step;
        b.clippedRows = (int32_t)(w.bottom - v.bottom);
    }
    w.firstRow = t.base + t.offset + (std::ptrdiff_t)first * t.step;
    b.dst = w.firstRow + v.left;

    const int rowsBelow = s.bufferRows - s.top - s.height;
    w.startRow = b.clippedRows + rowsBelow;
    w.fraction = 0;
    if ((w.flags & DrawScaleY) && b.clippedRows != 0) {
        const int64_t yScale = w.draw->yScale;
        w.startRow = (int64_t)b.clippedRows * 256 / yScale + rowsBelow;
        w.fraction = (int64_t)b.clippedRows * 256 % yScale;
    }
}

// Destination row y uses byte 3 - (y mod 4) of the stipple, and the blitter
// takes the low byte of each row and turns the pattern after it. Only the
// stipple kind has a pattern; kind 7, which shares its two low kind bits, is a
// copy whatever the stipple says. A solid stipple draws as a copy.
void PrepareStipple(PlacedDraw& w, const Visible& v) {
    if ((w.flags & DrawKindBits) != DrawKindStipple) return;
    const uint32_t stipple = w.draw->stipple;
    if (stipple == 0xFFFFFFFFu) {
        w.flags &= ~DrawKindStipple;
    } else if (w.flags & DrawUpsideDown) {
        w.b.stipple = std::rotr(ReverseBytes(stipple), 8 * Mod4(v.top));
    } else {
        w.b.stipple = std::rotl(stipple, 8 * Mod4(v.bottom));
    }
}

// Places the draw; false when nothing of it shows.
bool Place(const DrawTarget* target, const PatternDraw* draw, PlacedDraw& w) {
    if (!target || !PlaceImage(draw, w)) return false;
    w.target = target;
    const Visible v{std::max<int64_t>(target->clipLeft, w.left), std::min<int64_t>(target->clipRight, w.right),
                    std::max<int64_t>(target->clipTop, w.top), std::min<int64_t>(target->clipBottom, w.bottom)};
    if (v.right <= v.left || v.top >= v.bottom) return false;

    FillParams(w, v);
    StartRows(w, v);
    PrepareStipple(w, v);
    w.blit = blitterTable.entries[w.flags & DrawBlitterBits];
    return true;
}

}  // namespace

bool PlaceImage(const PatternDraw* draw, PlacedDraw& w) {
    if (!draw) return false;
    const int n = draw->pattern;
    if (n < 0 || n >= kPatternSlots) return false;
    const PatternSlot& s = gfx.patterns.slots[n];
    // A slot whose rows could not be built has nothing to draw from.
    if (!s.header || !s.rows) return false;
    w.slot = &s;
    w.draw = draw;
    w.flags = draw->flags;

    // In 64 bits: a scale of any size places the image without overflow, and
    // a placement that does not fit the target's 32-bit coordinates is refused.
    PlaceAcross(w);
    PlaceDown(w);
    return Fits32(w.left) && Fits32(w.right) && Fits32(w.top) && Fits32(w.bottom) && Fits32(w.right - w.left) &&
           Fits32(w.bottom - w.top);
}

void PatDraw(const DrawTarget* target, const PatternDraw* draw) {
    if (DrawnAhead(target, draw)) return;
    PatDrawWalked(target, draw);
}

void PatDrawWalked(const DrawTarget* target, const PatternDraw* draw) {
    PlacedDraw w{};
    if (!Place(target, draw, w)) return;
    RowMode mode = RowModeOf(w.flags);
    // A horizontal wave without amplitude, or without a period to divide by,
    // is no wave: the rows are drawn as without it.
    if ((mode == RowsWaveX || mode == RowsWaveXStretched) && (draw->waveAmplitude == 0 || draw->wavePeriod == 0))
        mode = mode == RowsWaveX ? RowsPlain : RowsScaled;
    switch (mode) {
        case RowsPlain: return DrawPlainRows(w);
        case RowsScaled: return DrawScaledRows(w, false);
        case RowsStretchedWithGaps: return DrawScaledRows(w, true);
        case RowsWaveX: return DrawWaveXRows(w, false);
        case RowsWaveXStretched: return DrawWaveXRows(w, true);
        case RowsWaveY: return DrawWaveYRows(w, false);
        case RowsWaveYStretched: return DrawWaveYRows(w, true);
        case RowsNone: return;
    }
}
