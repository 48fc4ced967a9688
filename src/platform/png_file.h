// Writes an 8-bit palettised picture as a PNG file (used by the headless
// backend and the asset tools; uncompressed deflate keeps it tiny and exact).
#pragma once
#include <cstdint>

namespace plat {
// pixels: width x height indices, top row first; palette: 256 x 0x00RRGGBB.
bool WritePng(const char* path, const uint8_t* pixels, int width, int height, const uint32_t* palette);
}
