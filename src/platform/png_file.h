// Writes an 8-bit palettised picture as a compressed PNG file through libpng
// (used by the headless backend and the asset tools).
#pragma once
#include <cstdint>
#include <string>

namespace plat {
// pixels: width x height indices, top row first; palette: 256 x 0x00RRGGBB.
// False (and *why: the file and the reason) when the file cannot be written;
// a failed write leaves no new file and any picture already at `path` as it
// was. A name that holds anything but a regular file of ours is not replaced.
bool WritePng(const char* path, const uint8_t* pixels, int width, int height, const uint32_t* palette,
              std::string* why = nullptr);
}
