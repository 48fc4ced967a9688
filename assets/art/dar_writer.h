// Writes pictures in the DAR sprite-archive format: a colour table shared by
// all entries, then per entry a small header and its transparent-run rows.
#pragma once
#include <cstdint>
#include <vector>

#include "art_image.h"
#include "art_palette.h"

namespace art {

struct ArtEntry {
    Image image;
    int key = 0;                 // transparent index; -1 = opaque, one run per row
    const char* name = nullptr;  // carried in a longer header when set
};

// The rows of one picture, bottom row first, every row padded with zeros to
// the longest encoded row; that length is returned in `pitch`.
std::vector<uint8_t> EncodeDarRows(const Image& image, int key, int* pitch);

// The whole archive (entry-header flag 1).
std::vector<uint8_t> WriteDar(const Palette& palette, const std::vector<ArtEntry>& entries);

}  // namespace art
