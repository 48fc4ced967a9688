// The run encoder: a slot's DIB becomes its transparent-run rows.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/vexel_error.h"

namespace {
uint32_t Run(int skip, int count) { return (uint32_t)skip | ((uint32_t)count << 16); }
int Padded(int count) { return (count + 3) & ~3; }

// Row scans eight pixels at a time: x is the row's pixels XOR the key in
// every byte, so a key pixel is a zero byte. Bytes are in memory order, the
// lowest first.
constexpr uint64_t kOnes = 0x0101010101010101ull;
uint64_t KeyDifference(const uint8_t* px, int x, uint8_t key) {
    uint64_t v;
    std::memcpy(&v, px + x, 8);
    return v ^ (key * kOnes);
}

// The first pixel at or after x that is not the key (or width).
int KeyRunEnd(const uint8_t* px, int x, int width, uint8_t key) {
    for (; x + 8 <= width; x += 8) {
        const uint64_t d = KeyDifference(px, x, key);
        if (d) return x + __builtin_ctzll(d) / 8;
    }
    while (x < width && px[x] == key) ++x;
    return x;
}

// The first pixel at or after x that is the key (or width). The lowest set
// bit of (d - 1s) & ~d & 80s is the lowest zero byte of d: bits above it may
// be set falsely, but never one below.
int OpaqueRunEnd(const uint8_t* px, int x, int width, uint8_t key) {
    for (; x + 8 <= width; x += 8) {
        const uint64_t d = KeyDifference(px, x, key);
        const uint64_t zero = (d - kOnes) & ~d & (kOnes << 7);
        if (zero) return x + __builtin_ctzll(zero) / 8;
    }
    while (x < width && px[x] != key) ++x;
    return x;
}

void Report(const char* format, const PatternSlot& s) {
    char context[64];
    std::snprintf(context, sizeof context, format, s.width, s.bufferRows);
    VexelError(-3, context);
}
}  // namespace

int PatBuildDAR(int slot) {
    if (slot < 0 || slot >= gfx.patterns.slotCount) return 0;
    PatternSlot& s = gfx.patterns.slots[slot];
    if (!s.header || !s.dib) return 0;
    BitmapInfoHeader h;
    std::memcpy(&h, s.header, sizeof h);
    const int stride = ((h.bitCount * h.width + 31) / 32) * 4;
    const int width = s.width, rows = s.bufferRows;

    // Pass 1: the run headers of every row, and the longest encoded row.
    uint32_t* list = nullptr;
    int* listStart = nullptr;
    int pitch = 0;
    bool anyKey = false;
    // A key outside 0..255 (0xFFFF is the usual "none") equals no pixel, so
    // such an image, like one with a negative key, is all opaque runs.
    if (s.key >= 0 && s.key <= 255) {
        list = (uint32_t*)std::malloc(sizeof(uint32_t) * ((size_t)(width / 2 + 1) * rows + 1));
        listStart = (int*)std::malloc(sizeof(int) * ((size_t)rows + 1));
        if (!list || !listStart) {
            std::free(list);
            std::free(listStart);
            Report("PatBuildDAR %dx%d", s);
            return 0;
        }
        int used = 0;
        for (int r = 0; r < rows; ++r) {
            const uint8_t* px = s.dib + (size_t)r * stride;
            listStart[r] = used;
            // A row is key pixels and opaque ones by turns; every stretch of
            // opaque pixels is one run with the key pixels before it, and the
            // last run (perhaps without pixels) ends the row.
            int size = 0;
            for (int x = 0;;) {
                const int opaque = KeyRunEnd(px, x, width, (uint8_t)s.key);
                const int next = OpaqueRunEnd(px, opaque, width, (uint8_t)s.key);
                if (opaque > x) anyKey = true;
                const int skip = opaque - x, count = next - opaque;
                list[used++] = Run(skip, count);
                size += 4 + Padded(count);
                x = next;
                if (x >= width) break;
            }
            if (size > pitch) pitch = size;
        }
        listStart[rows] = used;
    }
    if (!anyKey) {
        std::free(list);
        std::free(listStart);
        list = nullptr;
        listStart = nullptr;
        pitch = (width + 7) & ~3;
    }

    // Pass 2: the rows themselves, every one pitch bytes long.
    uint8_t* block = (uint8_t*)std::calloc((size_t)pitch * rows + 1, 1);
    if (!block) {
        std::free(list);
        std::free(listStart);
        Report("PatBuildDAR:%dx%d", s);
        return 0;
    }
    for (int r = 0; r < rows; ++r) {
        const uint8_t* px = s.dib + (size_t)r * stride;
        uint8_t* out = block + (size_t)r * pitch;
        if (!list) {
            uint32_t run = Run(0, width);
            std::memcpy(out, &run, 4);
            std::memcpy(out + 4, px, width);
            continue;
        }
        int column = 0;
        for (int k = listStart[r]; k < listStart[r + 1]; ++k) {
            uint32_t run = list[k];
            int skip = run & 0xFFFF, count = run >> 16;
            std::memcpy(out, &run, 4);
            out += 4;
            column += skip;
            std::memcpy(out, px + column, count);
            column += count;
            out += Padded(count);
        }
    }
    std::free(list);
    std::free(listStart);
    s.rows = block;
    s.pitch = pitch;
    PatChanged(slot);
    return 1;
}
