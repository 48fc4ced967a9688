// The pixel operations of the table-driven and stippled blitter kinds, each a
// small piece that the shared run walks of blitter_walks.h call; the table is
// built from these once, so the kind costs no per-pixel decision.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "gfx/blitter_walks.h"

namespace blit {

// Base for the kinds that read a lookup table: a draw without one would read
// through a null pointer, so its rows are passed over instead.
struct TableOp {
    const uint8_t* table;
    explicit TableOp(const BlitParams& p) : table(p.table) {}
    bool RowDrawn(const BlitParams&) const { return table != nullptr; }
    void EndRow(BlitParams&) const {}
};

// Blend: T[s * 256 + d] through a 65,536-byte rop table.
struct BlendOp : TableOp {
    using TableOp::TableOp;
    void Run(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[k] = table[(src[k] << 8) | dst[k]];
    }
    void RunReversed(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[-k] = table[(src[k] << 8) | dst[-k]];
    }
    void Fill(uint8_t* dst, uint8_t s, int n, int) const {
        const uint8_t* row = table + (s << 8);
        for (int k = 0; k < n; ++k) dst[k] = row[dst[k]];
    }
};

// Convert: T[s] through a 256-byte table.
struct ConvertOp : TableOp {
    using TableOp::TableOp;
    void Run(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[k] = table[src[k]];
    }
    void RunReversed(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[-k] = table[src[k]];
    }
    void Fill(uint8_t* dst, uint8_t s, int n, int) const { std::memset(dst, table[s], n); }
};

// Shape filter: T[d]; the image only says where.
struct ShapeFilterOp : TableOp {
    using TableOp::TableOp;
    void Run(uint8_t* dst, const uint8_t*, int n, int) const {
        for (int k = 0; k < n; ++k) dst[k] = table[dst[k]];
    }
    void RunReversed(uint8_t* dst, const uint8_t*, int n, int) const {
        for (int k = 0; k < n; ++k) dst[-k] = table[dst[-k]];
    }
    void Fill(uint8_t* dst, uint8_t, int n, int) const {
        for (int k = 0; k < n; ++k) dst[k] = table[dst[k]];
    }
};

// Stipple: the source where the 8 x 4 pattern, fixed to the target, has a 1.
// The low byte of p.stipple is the current row's mask (PatDraw aligns it to
// the row); bit 7 - (X mod 8) belongs to target column X.
struct StippleOp {
    const BlitParams* params;   // the mask changes from row to row
    int firstColumn;            // target column of visible column 0
    explicit StippleOp(const BlitParams& p) : params(&p), firstColumn(p.x + p.clipLeft) {}
    bool RowDrawn(const BlitParams& p) const { return (p.stipple & 0xFF) != 0; }
    bool Set(int column) const {
        return (params->stipple >> (7 - ((firstColumn + column) & 7))) & 1;
    }
    void Run(uint8_t* dst, const uint8_t* src, int n, int column) const {
        for (int k = 0; k < n; ++k)
            if (Set(column + k)) dst[k] = src[k];
    }
    void RunReversed(uint8_t* dst, const uint8_t* src, int n, int column) const {
        for (int k = 0; k < n; ++k)
            if (Set(column - k)) dst[-k] = src[k];
    }
    void Fill(uint8_t* dst, uint8_t s, int n, int column) const {
        for (int k = 0; k < n; ++k)
            if (Set(column + k)) dst[k] = s;
    }
    void EndRow(BlitParams& p) const { p.stipple = std::rotr(p.stipple, 8); }
};

}  // namespace blit
