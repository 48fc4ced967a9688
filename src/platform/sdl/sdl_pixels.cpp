#include "platform/sdl/sdl_pixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::sdl {
namespace {
// One pixel value into its bytes as the surface keeps them: 24-bit pixels
// are the low three bytes of the value, in the machine's byte order.
template <int Bytes>
void Store(uint8_t* p, uint32_t value) {
    if constexpr (Bytes == 2) {
        uint16_t v = (uint16_t)value;
        std::memcpy(p, &v, 2);
    } else if constexpr (Bytes == 3) {
        const bool little = std::endian::native == std::endian::little;
        for (int i = 0; i < 3; ++i) p[i] = (uint8_t)(value >> (8 * (little ? i : 2 - i)));
    } else {
        std::memcpy(p, &value, 4);
    }
}

// The common case, 32-bit pixels at scale 1: eight pixels are looked up into
// a block that is stored at once, which the compiler turns into wide stores.
void WriteRow32(uint8_t* row, const uint8_t* src, int from, int to, const uint32_t* mapped) {
    int ox = from;
    for (; ox + 8 <= to; ox += 8) {
        uint32_t block[8];
        for (int k = 0; k < 8; ++k) block[k] = mapped[src[ox + k]];
        std::memcpy(row + (ptrdiff_t)ox * 4, block, sizeof block);
    }
    for (; ox < to; ++ox) Store<4>(row + (ptrdiff_t)ox * 4, mapped[src[ox]]);
}

// 32-bit pixels enlarged: each picture pixel is looked up once and stored as
// a block of Scale pixels; only a square cut by the span's ends goes pixel
// by pixel.
template <int Scale>
void WriteRowWidened32(uint8_t* row, const uint8_t* src, int from, int to, const uint32_t* mapped) {
    int ox = from;
    for (; ox < to && ox % Scale != 0; ++ox) Store<4>(row + (ptrdiff_t)ox * 4, mapped[src[ox / Scale]]);
    for (; ox + Scale <= to; ox += Scale) {
        uint32_t block[Scale];
        const uint32_t value = mapped[src[ox / Scale]];
        for (int k = 0; k < Scale; ++k) block[k] = value;
        std::memcpy(row + (ptrdiff_t)ox * 4, block, sizeof block);
    }
    for (; ox < to; ++ox) Store<4>(row + (ptrdiff_t)ox * 4, mapped[src[ox / Scale]]);
}

template <int Bytes>
void WriteRow(uint8_t* row, int x, const uint8_t* src, int from, int to, int scale, const uint32_t* mapped) {
    if (Bytes == 4 && scale == 1) {
        WriteRow32(row + (ptrdiff_t)x * 4, src, from, to, mapped);
    } else if (Bytes == 4 && scale == 2) {
        WriteRowWidened32<2>(row + (ptrdiff_t)x * 4, src, from, to, mapped);
    } else if (Bytes == 4 && scale == 3) {
        WriteRowWidened32<3>(row + (ptrdiff_t)x * 4, src, from, to, mapped);
    } else if (scale == 1) {
        for (int ox = from; ox < to; ++ox) Store<Bytes>(row + (ptrdiff_t)(x + ox) * Bytes, mapped[src[ox]]);
    } else {
        for (int ox = from; ox < to; ++ox)
            Store<Bytes>(row + (ptrdiff_t)(x + ox) * Bytes, mapped[src[scale == 0 ? ox * 2 : ox / scale]]);
    }
}
}  // namespace

void MapPalette(const SDL_PixelFormat* format, const uint32_t* palette, uint32_t* mapped) {
    for (int i = 0; i < 256; ++i)
        mapped[i] = SDL_MapRGB(format, (palette[i] >> 16) & 0xFF, (palette[i] >> 8) & 0xFF, palette[i] & 0xFF);
}

bool ChangedSpan(const uint8_t* a, const uint8_t* b, int n, int* first, int* end) {
    int lo = 0, hi = n;
#if defined(__SSE2__)
    // Sixteen bytes at a time from each end: the mask of the bytes that
    // differ tells where the first and the last difference lie. Most rows of
    // a frame are compared whole, so this is most of what presenting costs.
    auto differing = [](const uint8_t* p, const uint8_t* q) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        return static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) & 0xFFFF);
    };
    for (; lo + 16 <= hi; lo += 16)
        if (const unsigned d = differing(a + lo, b + lo)) {
            lo += std::countr_zero(d);
            break;
        }
    while (lo < hi && a[lo] == b[lo]) ++lo;
    if (lo == hi) return false;
    for (; hi - 16 > lo; hi -= 16)
        if (const unsigned d = differing(a + hi - 16, b + hi - 16)) {
            hi += std::bit_width(d) - 16;
            break;
        }
#else
    auto word = [](const uint8_t* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    // Eight bytes at a time from each end, then byte by byte.
    while (lo + 8 <= hi && word(a + lo) == word(b + lo)) lo += 8;
    while (lo < hi && a[lo] == b[lo]) ++lo;
    if (lo == hi) return false;
    while (hi - 8 > lo && word(a + hi - 8) == word(b + hi - 8)) hi -= 8;
#endif
    while (a[hi - 1] == b[hi - 1]) --hi;
    *first = lo;
    *end = hi;
    return true;
}

void WriteRows(SDL_Surface* surface, RowWriter write, int x, int top, int rows, const uint8_t* src, int from, int to,
               int scale, const uint32_t* mapped) {
    const int first = std::max(top, 0), end = std::min(top + rows, surface->h);
    if (first >= end || from >= to) return;
    const int bytes = surface->format->BytesPerPixel;
    uint8_t* const base = (uint8_t*)surface->pixels;
    uint8_t* const converted = base + (size_t)first * surface->pitch;
    write(converted, x, src, from, to, scale, mapped);
    const ptrdiff_t at = (ptrdiff_t)(x + from) * bytes, length = (ptrdiff_t)(to - from) * bytes;
    for (int ty = first + 1; ty < end; ++ty) std::memcpy(base + (size_t)ty * surface->pitch + at, converted + at, length);
}

RowWriter RowWriterFor(int bytesPerPixel) {
    switch (bytesPerPixel) {
        case 2: return WriteRow<2>;
        case 3: return WriteRow<3>;
        case 4: return WriteRow<4>;
        default: return nullptr;
    }
}
}  // namespace plat::sdl
