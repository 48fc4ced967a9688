// The program's icon, composed from the archive's own pictures: the tank's
// water behind a fish of body blobs, on a tile with rounded corners.
#pragma once
#include <cstdint>
#include <vector>

#include "art_entries.h"

namespace art {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel, alpha not premultiplied
};

// The icon at size x size pixels, drawn large and averaged down so that the
// small sizes stay smooth.
RgbaImage DrawIcon(const Entries& entries, int size);

// The icon as the program embeds it: width and height (32-bit little-endian)
// followed by the RGBA rows.
std::vector<uint8_t> IconResource(const RgbaImage& icon);

bool WriteRgbaPng(const char* path, const RgbaImage& image);

}  // namespace art
