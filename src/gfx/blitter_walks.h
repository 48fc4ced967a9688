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
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gfx/gfx_state.h"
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
        : imageWidth(gfx.patterns.slots[p.pattern].width), pitch(gfx.patterns.slots[p.pattern].pitch) {}
};

// The one loop over a row's run headers. visit(column, pixels, count) sees
// each run's opaque pixels with the image column of the first one (count as
// stored: a visitor that needs it bounded by the image bounds it) and returns
// false to end the row. The walk stops at image column `end`, at the row's
// pitch, and at a header that could not belong to a well-formed row. Forced
// inline: left to itself the compiler calls it out of line from the plain
// walk, which costs a small sprite's copy a third of its time.
template <class Visit>
[[gnu::always_inline]] inline void EachRun(const uint8_t* row, const RowShape shape, int end, Visit&& visit) {
    int offset = 0, column = 0;
    while (column < end && offset + 4 <= shape.pitch) {
        const uint32_t h = RunHeader(row + offset);
        const int skip = (int)(h & 0xFFFF), count = (int)(h >> 16);
        offset += 4;
        if (count > shape.pitch - offset || skip + count == 0) return;
        column += skip;
        if (!visit(column, row + offset, count)) return;
        column += count;
        offset += (count + 3) & ~3;
    }
}

// Calls visit(imageColumn, pixels, count) for the opaque pixels of the row that
// fall inside image columns [first, end).
template <class Visit>
inline void WalkRow(const uint8_t* row, const RowShape shape, int first, int end, Visit&& visit) {
    EachRun(row, shape, end, [first, end, &visit](int column, const uint8_t* pixels, int count) {
        const int a = std::max(column, first), b = std::min(column + count, end);
        if (a < b) visit(a, pixels + (a - column), b - a);
        return true;
    });
}

// The row loop every walk shares. The source and destination are kept in
// locals: the destination bytes may alias anything, so going through `p` for
// them would reload them after every store.
template <bool Carries, class Op, class DrawRow>
inline void EachRowStepping(BlitParams* p, const Op& op, DrawRow& drawRow) {
    const uint8_t* src = p->src;
    uint8_t* dst = p->dst;
    const int srcStep = p->srcStep, dstStep = p->dstStep;
    const int carryStep = p->carryStep, rowCarry = p->rowCarry, rowScale = p->rowScale;
    int rowSlack = p->rowSlack;
    for (int rows = p->rows; rows > 0; --rows) {
        if (op.RowDrawn(*p)) drawRow(src, dst);
        op.EndRow(*p);
        src += srcStep;
        dst += dstStep;
        if (Carries) {
            rowSlack -= rowCarry;
            if (rowSlack < 0) {
                rowSlack += rowScale;
                src += carryStep;
            }
        }
    }
    p->src = src;
    p->dst = dst;
    p->rows = 0;
    p->rowSlack = rowSlack;
}

// Rows that never carry (every draw but a vertical shrink) step without the
// slack, which saves a few operations on every row.
template <class Op, class DrawRow>
inline void EachRow(BlitParams* p, const Op& op, DrawRow&& drawRow) {
    if (p->rowCarry == 0 && p->rowSlack >= 0) {
        EachRowStepping<false>(p, op, drawRow);
    } else {
        EachRowStepping<true>(p, op, drawRow);
    }
}

template <class Op>
void Plain(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int first = p->clipLeft, end = std::min(p->clipLeft + p->width, shape.imageWidth);
    EachRow(p, op, [=, &op](const uint8_t* row, uint8_t* dst) {
        WalkRow(row, shape, first, end, [=, &op](int column, const uint8_t* src, int n) {
            op.Run(dst + (column - first), src, n, column - first);
        });
    });
}

template <class Op>
void Mirrored(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int first = p->clipRight, end = std::min(p->clipRight + p->width, shape.imageWidth);
    const int last = p->width - 1;
    EachRow(p, op, [=, &op](const uint8_t* row, uint8_t* dst) {
        WalkRow(row, shape, first, end, [=, &op](int column, const uint8_t* src, int n) {
            int c = last - (column - first);
            op.RunReversed(dst + c, src, n, c);
        });
    });
}

// Scaled walks. Positions are in 1/256 pixel from the left edge of the visible
// span (64-bit, so no scale a caller can pass overflows them). A source pixel
// starting at P covers the destination columns from F(P - xScale) up to F(P):
// enlarging, F(P) = floor((P + xScale) / 256), so a pixel fills from the column
// it starts in; shrinking, F(P) = floor(P / 256) + 1, so each column gets the
// first pixel that starts at or after its left edge.

// 256 / s and 256 % s for the shrinking scales 1..255, so a draw's set-up
// divides nothing.
struct Quotient {
    uint16_t quotient, remainder;
};
struct QuotientTable {
    Quotient of[256];
};
constexpr QuotientTable MakeQuotientTable() {
    QuotientTable t{};
    for (int s = 1; s < 256; ++s) t.of[s] = Quotient{(uint16_t)(256 / s), (uint16_t)(256 % s)};
    return t;
}
inline constexpr QuotientTable kQuotients = MakeQuotientTable();

// The image pixel a shrinking copy shows in each destination column, walked
// column by column. Column j shows pixel ceil((256 j - origin) / scale); from
// one column to the next that advances by 256 / scale and the remainder
// carries, so no column costs a division.
struct ShrinkColumns {
    int64_t pixel;   // image pixel of the current column
    int slack;       // pixel * scale - (256 j - origin), in [0, scale)
    int step, carry, scale;

    // origin <= 0 in every draw PatDraw makes; a positive one (columns left of
    // the image) is handled too, those columns get negative pixels.
    ShrinkColumns(int64_t origin, int xs) : scale(xs) {
        const Quotient q = kQuotients.of[xs];
        step = q.quotient;
        carry = q.remainder;
        const int64_t distance = -origin;
        if (distance == 0) {
            pixel = 0;
            slack = 0;
            return;
        }
        int64_t whole = distance / xs, rest = distance % xs;
        if (rest < 0) rest += xs, --whole;   // floor for a negative distance
        pixel = whole + (rest != 0);
        slack = rest != 0 ? (int)(xs - rest) : 0;
    }
    void Next() {
        pixel += step;
        slack -= carry;
        if (slack < 0) {
            slack += scale;
            ++pixel;
        }
    }
};

// One row of a shrinking walk: columns([a, b)) visits the span's columns
// whose pixels lie in image columns [a, b), with each column's pixel.
template <class Columns>
inline void ShrinkRow(const uint8_t* row, const RowShape shape, Columns&& columns) {
    EachRun(row, shape, shape.imageWidth, [&shape, &columns](int column, const uint8_t* pixels, int count) {
        const int end = std::min(column + count, shape.imageWidth);
        return end > column && columns(column, end, pixels - column);
    });
}

// Draws of many rows read two tables made once per draw: the pixel of each
// column, and for each image column the first span column at or after it, so
// a run's columns are a counted loop. Other draws step along each row.
constexpr int kTabledColumns = 1024;

// Making the tables costs about as much as stepping 1.6 rows plus 0.8 steps
// per image column; reading them saves half of every later row's stepping.
inline bool TablesPay(int width, int rows, int imageWidth) {
    return rows > 1 && (int64_t)width * (5 * (int64_t)rows - 8) > 4 * (int64_t)imageWidth;
}

template <class Op, bool Mirror>
void Shrunk(BlitParams* p) {
    const RowShape shape(*p);
    const Op op(*p);
    const int width = p->width;
    const ShrinkColumns start(-256 * (int64_t)(Mirror ? p->clipRight : p->clipLeft), p->xScale);
    // The rows are still counted off (and a stipple turned) when nothing shows.
    const bool empty = width <= 0 || start.pixel >= shape.imageWidth;
    auto put = [&op, width](uint8_t* dst, int j, uint8_t s) {
        const int column = Mirror ? width - 1 - j : j;
        op.Fill(dst + column, s, 1, column);
    };
    if (TablesPay(width, p->rows, shape.imageWidth) && shape.imageWidth <= kTabledColumns && start.pixel >= 0) {
        uint16_t pixelOf[kTabledColumns], columnAt[kTabledColumns + 1];
        int count = 0;
        for (ShrinkColumns at = start; count < width && at.pixel < shape.imageWidth; at.Next())
            pixelOf[count++] = (uint16_t)at.pixel;
        for (int i = 0, j = 0; i <= shape.imageWidth; ++i) {
            while (j < count && pixelOf[j] < i) ++j;
            columnAt[i] = (uint16_t)j;
        }
        const uint16_t* pixels = pixelOf;
        const uint16_t* columns = columnAt;
        EachRow(p, op, [=](const uint8_t* row, uint8_t* dst) {
            if (empty) return;
            ShrinkRow(row, shape, [=](int a, int b, const uint8_t* src) {
                #pragma GCC unroll 4
                for (int j = columns[a], last = columns[b]; j < last; ++j) put(dst, j, src[pixels[j]]);
                return true;
            });
        });
        return;
    }
    EachRow(p, op, [=](const uint8_t* row, uint8_t* dst) {
        if (empty) return;
        ShrinkColumns at = start;
        int j = 0;
        ShrinkRow(row, shape, [&at, &j, width, dst, put](int a, int b, const uint8_t* src) {
            // columns whose pixel lies in the gap before the run stay as they are
            for (; at.pixel < a; at.Next())
                if (++j >= width) return false;
            for (; at.pixel < b; at.Next()) {
                put(dst, j, src[at.pixel]);
                if (++j >= width) return false;
            }
            return true;
        });
    });
}

template <class Op, bool Mirror, bool Gaps>
void Scaled(BlitParams* p) {
    const int64_t xs = p->xScale;
    if (xs <= 0) return;
    // Shrinking, every source pixel lands in at most one column, with or
    // without gaps and mirrored or not.
    if (xs < 256) return Shrunk<Op, Mirror>(p);
    const RowShape shape(*p);
    const Op op(*p);
    const int width = p->width;
    const int64_t origin = -256 * (int64_t)(Mirror ? p->clipRight : p->clipLeft);
    const int64_t bias = xs;
    // captured by value: stores through dst may alias anything captured by reference
    EachRow(p, op, [=, &op](const uint8_t* row, uint8_t* dst) {
        EachRun(row, shape, shape.imageWidth, [=, &op](int image, const uint8_t* src, int count) {
            int64_t pos = origin + image * xs;
            int64_t c = (pos - xs + bias) >> 8;
            if (c >= width) return false;
            const int n = std::min(count, shape.imageWidth - image);
            for (int k = 0; k < n; ++k) {
                const int64_t next = (pos + bias) >> 8;
                pos += xs;
                if (next > 0 && next > c) {
                    const int lo = (int)std::max<int64_t>(c, 0);
                    const int hi = (int)std::min<int64_t>(next, width);
                    if (!Gaps) {
                        if (Mirror) {
                            op.Fill(dst + (width - hi), src[k], hi - lo, width - hi);
                        } else {
                            op.Fill(dst + lo, src[k], hi - lo, lo);
                        }
                    } else if (Mirror ? next <= width : c >= 0) {
                        // Only the span's first column is drawn, and only when it
                        // is visible: the left end of the mirrored span, as the
                        // mirrored image drawn plainly would have it.
                        const int first = Mirror ? width - hi : lo;
                        op.Fill(dst + first, src[k], 1, first);
                    }
                    if (next >= width) return false;
                }
                c = next;
            }
            return true;
        });
    });
}

// Copies of a few bytes are fixed-size moves, which the compiler turns into
// plain loads and stores; only long runs call memcpy.
inline void CopyBytes(uint8_t* d, const uint8_t* s, int n) {
    if (n >= 16) {
        if (n > 64) {
            std::memcpy(d, s, n);
            return;
        }
        for (int i = 0; i + 16 <= n; i += 16) std::memcpy(d + i, s + i, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        for (int i = 0; i < n; ++i) d[i] = s[i];
    }
}

// The copy kind.
struct CopyOp {
    explicit CopyOp(const BlitParams&) {}
    bool RowDrawn(const BlitParams&) const { return true; }
    void Run(uint8_t* dst, const uint8_t* src, int n, int) const { CopyBytes(dst, src, n); }
    void RunReversed(uint8_t* dst, const uint8_t* src, int n, int) const {
        for (int k = 0; k < n; ++k) dst[-k] = src[k];
    }
    void Fill(uint8_t* dst, uint8_t s, int n, int) const {
        // Spans of up to 16 are two overlapping stores of a repeated byte.
        if (n < 4) {
            for (int k = 0; k < n; ++k) dst[k] = s;
        } else if (n < 8) {
            const uint32_t v = s * 0x01010101u;
            std::memcpy(dst, &v, 4);
            std::memcpy(dst + n - 4, &v, 4);
        } else if (n <= 16) {
            const uint64_t v = s * 0x0101010101010101ull;
            std::memcpy(dst, &v, 8);
            std::memcpy(dst + n - 8, &v, 8);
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
