// Reads the embedded archive independently of the program's reader, checking
// the layout on the way: where every entry's header and rows are, and each
// entry decoded back into a picture.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace arttest {

struct WalkedEntry {
    int headerSize, width, rows, pitch, key, hotX, hotY, height;
    std::string name;
    size_t rowsOffset;             // from the archive's first byte
    int longestRow;                // bytes the longest encoded row takes
    std::vector<uint8_t> pixels;   // decoded, top row first, 0 where transparent
};

struct Walk {
    std::string error;             // empty when the archive is well formed
    int flag = 0, count = 0;
    std::vector<WalkedEntry> entries;
    uint32_t colours[256] = {};    // 0x00RRGGBB
};

Walk WalkArchive(const uint8_t* data, size_t size);
// The embedded "QUORVAN_DAR" resource, or null.
const uint8_t* EmbeddedArchive(size_t* size);

}  // namespace arttest
