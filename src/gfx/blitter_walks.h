// The four ways a blitter walks the transparent runs of a row: plain, mirrored,
// scaled and mirrored scaled (optionally enlarging with gaps). Every blitter of
// the table is one of these walks with one kind of pixel operation plugged in,
// so the kind is chosen once per draw and no per-pixel test remains.
//
// A pixel operation is a small class built once per blitter call:
//   explicit Op(const BlitParams& p);
//   bool RowDrawn(const BlitParams& p) const;   // false passes the row over
//   void Run(uint8_t* dst, const uint8_t* src, int n, int column) const;
//        // src[0..n) onto dst[0..n), left to right
//   void RunReversed(uint8_t* dst, const uint8_t* src, int n, int column) const;
//        // src[k] onto dst[-k], k = 0..n-1
//   void Fill(uint8_t* dst, uint8_t s, int n, int column) const;
//        // one source pixel onto dst[0..n)
//   void EndRow(BlitParams& p) const;           // e.g. rotate the stipple
// `column` is the visible column (0 = the pixel at p.dst) of dst[0]; the
// target's absolute column of visible column 0 is p.x + p.clipLeft.
#pragma once
#include <cstdint>
#include <cstring>

#include "gfx/pattern_table.h"

namespace blit {

inline uint32_t RunHeader(const uint8_t* at) {
    uint32_t h;
    std::memcpy(&h, at, 4);
    return h;
}

// The slot's own width and pitch bound every walk, so a row is never read past
// its end whatever the caller's spans say.
struct RowShape {
    int imageWidth, pitch;
    explicit RowShape(const BlitParams& p)
        : imageWidth(patternTable.slots[p.pattern].width), pitch(patternTable.slots[p.pattern].pitch) {}
};

inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }

// Calls visit(imageColumn, pixels, count) for the opaque pixels of the row that
// fall inside image columns [first, end).
template <class Visit>
inline void WalkRow(const uint8_t* row, const RowShape& shape, int first, int end, Visit&& visit) {
    int offset = 0, column = 0;
    while (column < end && offset + 4 <= shape.pitch) {
        uint32_t h = RunHeader(row + offset);
        int skip = (int)(h & 0xFFFF), count = (int)(h >> 16);
        offset += 4;
        if (count > shape.pitch - offset || skip + count == 0) break;
        column += skip;
        int a = Max(column, first), b = Min(column + count, end);
        if (a < b) visit(a, row + offset + (a - column), b - a);
        column += count;
        offset += (count + 3) & ~3;
    }
}

template <class Op>
void Plain(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int first = p->clipLeft, end = Min(p->clipLeft + p->width, shape.imageWidth);
    for (; p->rows > 0; --p->rows) {
        if (op.RowDrawn(*p)) {
            uint8_t* dst = p->dst;
            WalkRow(p->src, shape, first, end, [&](int column, const uint8_t* src, int n) {
                op.Run(dst + (column - first), src, n, column - first);
            });
        }
        op.EndRow(*p);
        p->src += p->srcStep;
        p->dst += p->dstStep;
    }
}

template <class Op>
void Mirrored(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int first = p->clipRight, end = Min(p->clipRight + p->width, shape.imageWidth);
    const int last = p->width - 1;
    for (; p->rows > 0; --p->rows) {
        if (op.RowDrawn(*p)) {
            uint8_t* dst = p->dst;
            WalkRow(p->src, shape, first, end, [&](int column, const uint8_t* src, int n) {
                int c = last - (column - first);
                op.RunReversed(dst + c, src, n, c);
            });
        }
        op.EndRow(*p);
        p->src += p->srcStep;
        p->dst += p->dstStep;
    }
}

// Scaled walks. A source pixel at position P (1/256 pixel, relative to the left
// edge of the visible span) covers destination columns [first(P), first(P + xScale)),
// where first() rounds down when enlarging and up when shrinking: enlarging
// gives each column the pixel that starts in it or covers it, shrinking gives
// each column the first pixel starting in it. Positions are 64-bit, so no
// scale a caller can pass overflows them.
template <class Op, bool Mirror, bool Gaps>
void Scaled(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int64_t xs = p->xScale;
    const int width = p->width;
    const int64_t origin = -256 * (int64_t)(Mirror ? p->clipRight : p->clipLeft);
    const int64_t round = xs > 256 ? 0 : 255;
    auto column = [&](int64_t pos) { return (pos + round) >> 8; };
    for (; p->rows > 0; --p->rows) {
        if (op.RowDrawn(*p) && xs > 0) {
            uint8_t* dst = p->dst;
            const uint8_t* row = p->src;
            int offset = 0, image = 0;
            int64_t pos = origin;
            while (image < shape.imageWidth && offset + 4 <= shape.pitch) {
                uint32_t h = RunHeader(row + offset);
                int skip = (int)(h & 0xFFFF), count = (int)(h >> 16);
                offset += 4;
                if (count > shape.pitch - offset || skip + count == 0) break;
                image += skip;
                pos += skip * xs;
                if (column(pos) >= width) break;
                const uint8_t* src = row + offset;
                int n = Min(count, shape.imageWidth - image);
                for (int k = 0; k < n; ++k, pos += xs) {
                    int64_t c0 = column(pos);
                    if (c0 >= width) break;
                    int64_t c1 = Min64(column(pos + xs), width);
                    if (c0 < 0) c0 = 0;
                    if (c0 >= c1) continue;
                    int span = Gaps ? 1 : (int)(c1 - c0);
                    if (Mirror) {
                        // the mirrored span, with a gap pixel at its left end
                        // as the mirrored image drawn plainly would have it
                        int c = width - (int)c1;
                        op.Fill(dst + c, src[k], span, c);
                    } else {
                        op.Fill(dst + c0, src[k], span, (int)c0);
                    }
                }
                pos += (int64_t)(count - n) * xs;
                image += count;
                offset += (count + 3) & ~3;
            }
        }
        op.EndRow(*p);
        p->src += p->srcStep;
        p->dst += p->dstStep;
    }
}

// The copy kind.
struct CopyOp {
    explicit CopyOp(const BlitParams&) {}
    bool RowDrawn(const BlitParams&) const { return true; }
    void Run(uint8_t* dst, const uint8_t* src, int n, int) const { std::memcpy(dst, src, n); }
    void RunReversed(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[-k] = src[k];
    }
    void Fill(uint8_t* dst, uint8_t s, int n, int) const {
        if (n <= 4) {
            for (int k = 0; k < n; ++k) dst[k] = s;
        } else {
            std::memset(dst, s, n);
        }
    }
    void EndRow(BlitParams&) const {}
};

// Puts one kind's blitters into the table: its four entries (plain, mirrored,
// scaled, mirrored scaled) and its four entries of the gap group, whose
// unscaled ones are the same walks and whose scaled ones enlarge with gaps.
template <class Op>
constexpr void SetKind(Blitter* table, int kind) {
    Blitter four[4] = {Plain<Op>, Mirrored<Op>, Scaled<Op, false, false>, Scaled<Op, true, false>};
    for (int k = 0; k < 4; ++k) table[kind * 4 + k] = table[32 + kind * 4 + k] = four[k];
    table[32 + kind * 4 + 2] = Scaled<Op, false, true>;
    table[32 + kind * 4 + 3] = Scaled<Op, true, true>;
}

}  // namespace blit
