/*
 * Turns a palette and a list of entries into one byte vector: file header, 256 colours of four
 * bytes, then each entry's header followed by its rows. Put16 and Put32 store numbers low byte
 * first. An entry's rows are encoded before its header is written, because the header carries
 * their pitch.
 */
#include "dar_writer.h"

#include <algorithm>
#include <cstring>

namespace art {
namespace {
void Put16(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, int(v & 0xFFFF));
    Put16(out, int(v >> 16));
}
void PadTo4(std::vector<uint8_t>& out) {
    while (out.size() % 4) out.push_back(0);
}

// One row as runs: a header (skip, count) then the pixels, padded to 4 bytes.
std::vector<uint8_t> EncodeRow(const uint8_t* row, int width, int key) {
    std::vector<uint8_t> out;
    // An opaque row is one run with skip 0 and the full width as count; no pixel value is treated
    // as transparent.
    if (key < 0) {
        Put32(out, uint32_t(width) << 16);
        out.insert(out.end(), row, row + width);
        PadTo4(out);
        return out;
    }
    int x = 0;
    while (x < width) {
        // With key 0 the row 0 0 5 5 5 0 0 0 becomes skip 2, count 3, three pixels and one pad
        // byte, then skip 3, count 0 with no pixels: 12 bytes in all.
        int skip = 0;
        while (x + skip < width && row[x + skip] == key) ++skip;
        int count = 0;
        while (x + skip + count < width && row[x + skip + count] != key) ++count;
        Put32(out, uint32_t(count) << 16 | uint32_t(skip));
        out.insert(out.end(), row + x + skip, row + x + skip + count);
        PadTo4(out);
        x += skip + count;
    }
    return out;
}
}  // namespace

std::vector<uint8_t> EncodeDarRows(const Image& image, int key, int* pitch) {
    std::vector<std::vector<uint8_t>> rows;
    // Starting at 4 keeps the pitch from being zero, even for a picture without rows.
    size_t longest = 4;
    for (int y = image.height - 1; y >= 0; --y) {
        rows.push_back(EncodeRow(&image.pixels[size_t(y) * image.width], image.width, key));
        longest = std::max(longest, rows.back().size());
    }
    std::vector<uint8_t> out;
    for (auto& r : rows) {
        r.resize(longest, 0);
        out.insert(out.end(), r.begin(), r.end());
    }
    *pitch = int(longest);
    return out;
}

std::vector<uint8_t> WriteDar(const Palette& palette, const std::vector<ArtEntry>& entries) {
    std::vector<uint8_t> out = {'D', 'A', 'R', ':', '8', 1};
    Put16(out, int(entries.size()));
    Put32(out, 4);
    for (uint32_t c : palette) {
        // The palette holds 0x00RRGGBB, so this writes blue, green, red and a zero.
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
        out.push_back(uint8_t(c >> 16));
        out.push_back(0);
    }
    for (const ArtEntry& e : entries) {
        int pitch = 0;
        std::vector<uint8_t> rows = EncodeDarRows(e.image, e.key, &pitch);
        // Plain entries carry 10 header bytes; a named one carries hot spot,
        // height and its name, sized so that the rows stay 4-byte aligned.
        int nameField = e.name ? int(std::strlen(e.name)) + 1 : 0;
        // headerSize leaves out its own two bytes, hence the 2 in the loop below. The name "abc"
        // starts at 15 + 4 = 19 and grows to 22, making 24 with the size word; a plain entry makes
        // 12.
        int headerSize = e.name ? 15 + nameField : 10;
        while ((2 + headerSize) % 4) ++headerSize;
        Put16(out, headerSize);
        Put16(out, e.image.width);
        Put16(out, e.image.height);
        Put16(out, pitch);
        // A key of -1 is stored as 0xFFFF.
        Put16(out, e.key);
        if (e.name) {
            Put16(out, 0);  // hot spot x
            Put16(out, 0);  // hot spot y
            Put16(out, e.image.height);
            // Counts itself, the name and its zeros: 8 for "abc" with header size 22. It is a
            // single byte, so headerSize - 14 must not exceed 255.
            out.push_back(uint8_t(headerSize - 14));
            size_t at = out.size();
            out.insert(out.end(), e.name, e.name + nameField - 1);
            // Zeros fill the rest of the name field, at least one of them ending the name, which
            // was copied without its terminator.
            out.resize(at + (headerSize - 15), 0);
        } else {
            Put16(out, 0);
        }
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

}  // namespace art
