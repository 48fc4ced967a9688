#include "gfx/rotated_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/vexel.h"

namespace {

void BuildSineQuarter() {
    for (int i = 0; i <= 64; ++i)
        gfx.sineQuarter.entries[i] = static_cast<int32_t>(std::sin(i * std::numbers::pi / 128) * 524288 + 1.0) / 2;
    gfx.sineQuarter.built = true;
}

// a * b / c in 64 bits, rounded to nearest (halves away from zero).
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
    int64_t p = a * b;
    if (c < 0) p = -p, c = -c;
    return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}

// A run of a destination row: `count` pixels from `out`, whose source
// positions start at (u, w) (2^18 units) and move by (cs, -ss) a pixel. Each
// takes the source pixel it lands on; a position outside the pattern (the
// rounding of the steps can land one row or column beyond it at the
// rectangle's edges) and the transparent colour leave the destination as it
// was.
struct Run {
    uint8_t* out;
    int64_t room;   // bytes from `out` that belong to the destination row
    int64_t u, w, count;
};

// The source as the runs read it.
struct Source {
    const uint8_t* pixels;   // pixel (0, 0)
    int64_t step, width, height;
    int64_t cs, ss;
    int transparent;         // -1: none
};

void CopyRunEach(const Source& s, const Run& r) {
    const uint64_t uLimit = s.width << 18, wLimit = s.height << 18;
    int64_t u = r.u, w = r.w;
    for (int64_t k = 0; k < r.count; ++k, u += s.cs, w -= s.ss) {
        if (uint64_t(u) >= uLimit || uint64_t(w) >= wLimit) continue;   // negative: far beyond
        const uint8_t pixel = s.pixels[(w >> 18) * s.step + (u >> 18)];
        if (pixel != s.transparent) r.out[k] = pixel;
    }
}

#if defined(__SSE2__)
// Eight pixels at a time: their positions in 32-bit lanes, the pixel
// coordinates and byte offsets in 16-bit lanes (offsets from the lowest byte
// of the pattern, which must span at most 65536 bytes, taken modulo 2^16), the
// eight pixels fetched into one word, and laid over the destination at once
// without a branch: where the transparent colour comes and goes is not worth
// guessing. Lanes outside the pattern or past the run fetch the lowest byte
// and keep the destination's.
template <int... K>
uint64_t Fetch8(const uint8_t* lowest, __m128i offsets, std::integer_sequence<int, K...>) {
    return ((uint64_t(lowest[_mm_extract_epi16(offsets, K)]) << (8 * K)) | ...);
}

struct EightLanes {
    const uint8_t* lowest;
    __m128i step, bias, width, height, flip, laneIndex, key;
    __m128i uFirst, wFirst, uStep, wStep;   // lanes 0-3 at the run's start; a step of four lanes
    bool keyed;

    // The positions stay in 32 bits: inside a pattern of up to 4096 pixels a
    // side (2^30 units), and steps of up to 2^26 (a pattern shrunk 256 times)
    // carry the lanes past a run's end at most 2^29 further.
    static bool Fits(const Source& s) {
        const int64_t rows = std::abs(s.step);
        return s.width <= 4096 && s.height <= 4096 && std::abs(s.cs) <= (int64_t(1) << 26) &&
               std::abs(s.ss) <= (int64_t(1) << 26) && (s.height - 1) * rows + s.width <= 65536;
    }
    explicit EightLanes(const Source& s) {
        const int64_t lowestRow = s.step < 0 ? s.height - 1 : 0;
        lowest = s.pixels + lowestRow * s.step;
        step = _mm_set1_epi16(static_cast<int16_t>(s.step));
        bias = _mm_set1_epi16(static_cast<int16_t>(-lowestRow * s.step));
        flip = _mm_set1_epi16(static_cast<int16_t>(0x8000));   // unsigned compares as signed ones
        width = _mm_set1_epi16(static_cast<int16_t>(s.width ^ 0x8000));
        height = _mm_set1_epi16(static_cast<int16_t>(s.height ^ 0x8000));
        laneIndex = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
        keyed = s.transparent >= 0;
        key = _mm_set1_epi8(static_cast<char>(s.transparent));
        uFirst = _mm_setr_epi32(0, static_cast<int32_t>(s.cs), static_cast<int32_t>(2 * s.cs),
                                static_cast<int32_t>(3 * s.cs));
        wFirst = _mm_setr_epi32(0, static_cast<int32_t>(-s.ss), static_cast<int32_t>(-2 * s.ss),
                                static_cast<int32_t>(-3 * s.ss));
        uStep = _mm_set1_epi32(static_cast<int32_t>(4 * s.cs));
        wStep = _mm_set1_epi32(static_cast<int32_t>(-4 * s.ss));
    }

    void Copy(const Run& r) const {
        __m128i u0 = _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(r.u)), uFirst), u1 = _mm_add_epi32(u0, uStep);
        __m128i w0 = _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(r.w)), wFirst), w1 = _mm_add_epi32(w0, wStep);
        const __m128i uStep8 = _mm_add_epi32(uStep, uStep), wStep8 = _mm_add_epi32(wStep, wStep);
        for (int64_t at = 0; at < r.count; at += 8) {
            const __m128i column = _mm_packs_epi32(_mm_srai_epi32(u0, 18), _mm_srai_epi32(u1, 18));
            const __m128i row = _mm_packs_epi32(_mm_srai_epi32(w0, 18), _mm_srai_epi32(w1, 18));
            const int16_t left = static_cast<int16_t>(std::min<int64_t>(r.count - at, 8));
            const __m128i inside = _mm_and_si128(
                _mm_and_si128(_mm_cmplt_epi16(_mm_xor_si128(column, flip), width),
                              _mm_cmplt_epi16(_mm_xor_si128(row, flip), height)),
                _mm_cmplt_epi16(laneIndex, _mm_set1_epi16(left)));
            const __m128i offsets =
                _mm_and_si128(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(row, step), column), bias), inside);
            const __m128i fetched = _mm_cvtsi64_si128(
                static_cast<int64_t>(Fetch8(lowest, offsets, std::make_integer_sequence<int, 8>{})));
            __m128i keep = _mm_packs_epi16(inside, inside);   // 0xFF where the pixel is taken
            if (keyed) keep = _mm_andnot_si128(_mm_cmpeq_epi8(fetched, key), keep);
            uint8_t* to = r.out + at;
            if (r.room - at >= 8) {
                const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(to));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(to),
                                 _mm_or_si128(_mm_and_si128(keep, fetched), _mm_andnot_si128(keep, under)));
            } else {
                alignas(16) uint8_t pixel[16], take[16];
                _mm_store_si128(reinterpret_cast<__m128i*>(pixel), fetched);
                _mm_store_si128(reinterpret_cast<__m128i*>(take), keep);
                for (int k = 0; k < left; ++k)
                    if (take[k]) to[k] = pixel[k];
            }
            u0 = _mm_add_epi32(u0, uStep8);
            u1 = _mm_add_epi32(u1, uStep8);
            w0 = _mm_add_epi32(w0, wStep8);
            w1 = _mm_add_epi32(w1, wStep8);
        }
    }
};
#endif

// One of the two strips whose intersection is the rotated rectangle: per row a
// left edge (1/1024 pixel), its movement per row, and a width.
struct Strip {
    int64_t left, step, width;
    void Normalise() {
        if (width < 0) left += width, width = -width;
    }
};

}  // namespace

int32_t RotationSine(int angle) {
    if (!gfx.sineQuarter.built) BuildSineQuarter();
    const int h = angle & 63;
    const int32_t s = gfx.sineQuarter.entries[(angle & 0x40) ? 64 - h : h];
    return (angle & 0x80) ? -s : s;
}

void VexelPatDrawRotated(VEXEL* v, int x, int y, int pattern, int hx, int hy, int angle, int n) {
    DrawTarget src;
    if (n <= 0 || !v || pattern < 0 || pattern >= kPatternSlots || !PatOpen(&src, pattern)) return;
    const int64_t W = src.width, H = src.height;
    const int key = gfx.patterns.slots[pattern].key;
    const int64_t kc = RotationSine(angle + 64), ks = RotationSine(angle);

    // Corners in 1/1024 pixel: the source's top-left lands at p0, its width
    // edge is u and its height edge is vv.
    const int64_t p0x = int64_t(x) * 1024 - (kc * hx - ks * hy) / n;
    const int64_t p0y = int64_t(y) * 1024 - (ks * hx + kc * hy) / n;
    const int64_t ux = W * kc / n, uy = W * ks / n;
    const int64_t vx = (H * -ks) / n, vy = H * kc / n;
    const int64_t y0 = p0y, y1 = p0y + uy, y2 = p0y + vy, y3 = p0y + uy + vy;

    int64_t top = std::min(std::min({y1, y2, y3}) + 1, y0);
    top = std::max(top, int64_t(v->bounds.clipTop) * 1024);
    top = (top + 1023) & ~int64_t(1023);
    const int64_t firstRow = top / 1024;
    const int64_t lastRow = std::min<int64_t>(std::max(std::max({y1, y2, y3}) - 1, y0) >> 10, v->bounds.clipBottom - 1);
    if (lastRow < firstRow) return;

    Strip s1, s2;
    if (uy == 0 || vy == 0) {
        s1 = {p0x, 0, uy == 0 ? ux : vx};
        s2 = s1;
    } else {
        const int64_t d = top - p0y;
        s1 = {p0x + MulDiv(kc, d, ks), MulDiv(kc, 1024, ks), vx + MulDiv(kc, -vy, ks)};
        s2 = {p0x + MulDiv(-ks, d, kc), MulDiv(-ks, 1024, kc), ux + MulDiv(-ks, -uy, kc)};
    }
    s1.Normalise();
    s2.Normalise();

    DrawTarget dst;
    if (!VexelTarget(&dst, v)) return;
    // Source steps per destination pixel, 2^18 units, and the source position
    // of destination column 0 on the first row.
    const int64_t cs = MulDiv(kc, n, 256), ss = MulDiv(ks, n, 256);
    const int64_t ty = top - int64_t(y) * 1024;
    int64_t rowU = MulDiv(ss, ty, 1024) - cs * x + (int64_t(hx) << 18);
    int64_t rowV = MulDiv(cs, ty, 1024) + ss * x + (int64_t(hy) << 18);
    // Kept in locals: the stores below may alias anything reached through memory.
    const int transparent = key >= 0 && key <= 255 ? key : -1;   // -1 matches no pixel
    uint8_t* const dstRow0 = dst.base + dst.offset;
    const int64_t dstStep = dst.step, dstWidth = dst.width;
    const Source source{src.base + src.offset, src.step, W, H, cs, ss, transparent};
#if defined(__SSE2__)
    const bool lanes = EightLanes::Fits(source);
    const EightLanes eight(source);
#endif
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        const int64_t from = std::max(s1.left, s2.left), to = std::min(s1.left + s1.width, s2.left + s2.width);
        const int64_t firstColumn = std::max<int64_t>((from + 1023) >> 10, 0);
        const int64_t endColumn = std::min<int64_t>(to >> 10, dstWidth);
        if (endColumn > firstColumn) {
            const Run run{dstRow0 + row * dstStep + firstColumn, dstWidth - firstColumn, rowU + firstColumn * cs,
                          rowV - firstColumn * ss, endColumn - firstColumn};
#if defined(__SSE2__)
            if (lanes) eight.Copy(run);
            else CopyRunEach(source, run);
#else
            CopyRunEach(source, run);
#endif
        }
        rowU += ss;
        rowV += cs;
        s1.left += s1.step;
        s2.left += s2.step;
    }
    ScreenUnlock(v);
}

int RotatedNearestCover(int x, int y, int pattern, int hx, int hy, int angle, int n, int px, int py, int reach) {
    DrawTarget src;
    if (n <= 0 || pattern < 0 || pattern >= kPatternSlots || !PatOpen(&src, pattern)) return -1;
    const int key = gfx.patterns.slots[pattern].key;
    const int transparent = key >= 0 && key <= 255 ? key : -1;
    // The source position a destination pixel takes, as the draw steps it:
    // (cs, -ss) along a row and (ss, cs) down a column, in 2^18 units.
    const int64_t cs = MulDiv(RotationSine(angle + 64), n, 256), ss = MulDiv(RotationSine(angle), n, 256);
    const int64_t uLimit = int64_t(src.width) << 18, wLimit = int64_t(src.height) << 18;
    int best = -1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (best >= 0 && d2 >= best) continue;
            const int64_t cx = px + dx - x, cy = py + dy - y;
            const int64_t u = cs * cx + ss * cy + (int64_t(hx) << 18);
            const int64_t w = cs * cy - ss * cx + (int64_t(hy) << 18);
            if (u < 0 || w < 0 || u >= uLimit || w >= wLimit) continue;
            const uint8_t pixel = src.base[src.offset + (w >> 18) * src.step + (u >> 18)];
            if (pixel != transparent) best = d2;
        }
    return best;
}
