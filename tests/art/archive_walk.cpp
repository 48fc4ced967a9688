/*
 * Walks a packed picture archive from its 1036-byte head to its last byte, checking the layout and
 * decoding each entry into a picture with its top row first. WalkArchive reads an entry's header,
 * finds its rows by the pitch and passes them one at a time to DecodeRow; where one entry ends the
 * next begins. The first fault stops the walk and leaves its text in the result's error, beside
 * the entries decoded up to then.
 */
#include "archive_walk.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace arttest {
namespace {
int U16(const uint8_t* p) { return p[0] | p[1] << 8; }
// The cast turns the upper half of the range negative: bytes FF FF give -1.
int S16(const uint8_t* p) { return int16_t(U16(p)); }
uint32_t U32(const uint8_t* p) { return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16; }

// Decodes one run row into `out`; returns an error text or "".
std::string DecodeRow(const uint8_t* row, int pitch, int width, uint8_t* out, int* used) {
    int x = 0, at = 0;
    while (x < width) {
        if (at % 4) return "run header not 4-byte aligned";
        if (at + 4 > pitch) return "row runs past its pitch";
        uint32_t h = U32(row + at);
        // The low half is the skip and the high half the count, so 0x00010002 passes over two
        // columns and copies one pixel.
        int skip = int(h & 0xFFFF), count = int(h >> 16);
        at += 4;
        if (x + skip + count > width) return "run past the width";
        // This also keeps the loop finite: an accepted header either copies pixels or finishes the
        // row.
        if (count == 0 && x + skip != width) return "empty run that does not end the row";
        if (at + count > pitch) return "pixels past the pitch";
        x += skip;
        std::memcpy(out + x, row + at, size_t(count));
        x += count;
        at += count;
        // Five pixels after a first header end at byte 9, and the next header is looked for at 12.
        at = (at + 3) & ~3;
    }
    *used = at;
    return "";
}
}  // namespace

Walk WalkArchive(const uint8_t* a, size_t size) {
    Walk w;
    // 1036 is 12 bytes of head plus 256 colours of 4 bytes.
    if (size < 1036 || std::memcmp(a, "DAR:8", 5) != 0) return w.error = "no DAR:8 magic", w;
    w.flag = a[5];
    w.count = U16(a + 6);
    if (U32(a + 8) != 4) return w.error = "colour-table offset word is not 4", w;
    for (int i = 0; i < 256; ++i) w.colours[i] = uint32_t(a[14 + 4 * i]) << 16 | a[13 + 4 * i] << 8 | a[12 + 4 * i];
    size_t at = 1036;
    for (int n = 0; n < w.count; ++n) {
        WalkedEntry e{};
        if (at + 2 > size) return w.error = "entry " + std::to_string(n) + " past the end", w;
        e.headerSize = w.flag == 1 ? U16(a + at) : 8;
        // With flag 1 a two-byte size word stands before the header and is not counted in it.
        size_t h = at + (w.flag == 1 ? 2 : 0);
        if (h + size_t(e.headerSize) > size || e.headerSize < 8)
            return w.error = "entry " + std::to_string(n) + " header", w;
        e.width = S16(a + h), e.rows = S16(a + h + 2), e.pitch = U16(a + h + 4), e.key = S16(a + h + 6);
        e.height = e.rows;
        if (e.headerSize >= 14) e.hotX = S16(a + h + 8), e.hotY = S16(a + h + 10), e.height = S16(a + h + 12);
        if (e.headerSize >= 16) e.name = reinterpret_cast<const char*>(a + h + 15);
        e.rowsOffset = h + size_t(e.headerSize);
        if (e.rowsOffset % 4) return w.error = "entry " + std::to_string(n) + " rows not 4-byte aligned", w;
        if (e.pitch % 4 || e.width <= 0 || e.rows <= 0)
            return w.error = "entry " + std::to_string(n) + " bad geometry", w;
        size_t end = e.rowsOffset + size_t(e.rows) * size_t(e.pitch);
        if (end > size) return w.error = "entry " + std::to_string(n) + " rows past the end", w;
        e.pixels.assign(size_t(e.width) * e.rows, 0);
        for (int r = 0; r < e.rows; ++r) {
            // Stored bottom row first.
            uint8_t* out = &e.pixels[size_t(e.rows - 1 - r) * e.width];
            int used = 0;
            std::string bad = DecodeRow(a + e.rowsOffset + size_t(r) * e.pitch, e.pitch, e.width, out, &used);
            e.longestRow = std::max(e.longestRow, used);
            if (!bad.empty()) return w.error = "entry " + std::to_string(n) + " row " + std::to_string(r) + ": " + bad, w;
        }
        w.entries.push_back(std::move(e));
        at = end;
    }
    if (at != size) w.error = "bytes left after the last entry";
    return w;
}

const uint8_t* EmbeddedArchive(size_t* size) { return plat::ResourceFind("DAR", "QUORVAN_DAR", size); }

}  // namespace arttest
