// One sprite draw once it is placed and clipped: what the row modes need to
// walk its destination rows. PatDraw places the draw and hands it to the
// function of its row mode.
#pragma once
#include <cstdint>

#include "gfx/pattern_table.h"

struct PlacedDraw {
    const PatternSlot* slot;
    const PatternDraw* draw;
    const DrawTarget* target;
    uint32_t flags;           // the draw's flags less what placement found not to apply
    Blitter blit;
    BlitParams b;             // filled for one call over all visible rows
    // The placed image, in target coordinates (right and bottom exclusive).
    int64_t left, right, top, bottom;
    uint8_t* firstRow;        // column 0 of the destination row drawn first
    int64_t startRow;         // source row of the first row drawn
    int64_t fraction;         // where a vertical stretch starts in that row, 1/256 row

    // Draws `count` destination rows from source row `row`, positioning the
    // source itself (the blitter's srcStep stays 0); rows outside the slot's
    // stored rows draw nothing.
    void DrawRows(int64_t row, int count) {
        if (count < 1 || row < 0 || row >= slot->bufferRows) return;
        b.src = slot->rows + row * slot->pitch;
        b.rows = count;
        blit(&b);
    }
};

// Where the draw's image lands, before any clipping: slot, flags that apply,
// left, right, top and bottom. False when the slot has nothing to draw or the
// placement does not fit 32-bit coordinates.
bool PlaceImage(const PatternDraw* draw, PlacedDraw& w);

// PatDraw without what was drawn ahead: placing, clipping and walking the rows.
void PatDrawWalked(const DrawTarget* target, const PatternDraw* draw);

// Row mode 0.
void DrawPlainRows(PlacedDraw& w);
// Row mode 1, and with `gaps` row mode 7: each source row once, the rows its
// stretch would fill after it left as they are.
void DrawScaledRows(PlacedDraw& w, bool gaps);
// Row modes 2 and 3.
void DrawWaveXRows(PlacedDraw& w, bool stretched);
// Row modes 4 and 5.
void DrawWaveYRows(PlacedDraw& w, bool stretched);
