// Writes an 8-bit palettised picture as a compressed PNG file through libpng
// (used by the headless backend and the asset tools).
#pragma once
#include <cstdint>

namespace plat {
// pixels: width x height indices, top row first; palette: 256 x 0x00RRGGBB.
// False when the file cannot be written; a failed write leaves no new file
// and any picture already at `path` as it was.
bool WritePng(const char* path, const uint8_t* pixels, int width, int height, const uint32_t* palette);
}
