// Converting the 8-bit picture into a window surface of the depths a desktop
// gives: 16, 24 or 32 bits a pixel, in whatever order of channels.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace plat::sdl {
// The 256 palette entries (0x00RRGGBB) as pixel values of the surface's format.
void MapPalette(const SDL_PixelFormat* format, const uint32_t* palette, uint32_t* mapped);

// Fills pixels x + from to x + to - 1 of a surface row from a picture row
// through the mapped palette: pixel x + ox shows picture pixel ox at scale 1,
// ox / scale when enlarged and 2 ox at scale 0 (halved).
using RowWriter = void (*)(uint8_t* row, int x, const uint8_t* src, int from, int to, int scale,
                           const uint32_t* mapped);
// The writer for a surface of this many bytes a pixel, or null for none.
RowWriter RowWriterFor(int bytesPerPixel);

// One picture row as `rows` surface rows from `top` on (those inside the
// surface): pixels x + from to x + to - 1 are written into the first and
// copied into the others, so an enlarged picture is converted once a row.
void WriteRows(SDL_Surface* surface, RowWriter write, int x, int top, int rows, const uint8_t* src, int from, int to,
               int scale, const uint32_t* mapped);

// The part of two rows of n bytes that differs: [*first, *end) from the first
// differing byte to just past the last one; false (and nothing set) when the
// rows are the same.
bool ChangedSpan(const uint8_t* a, const uint8_t* b, int n, int* first, int* end);
}  // namespace plat::sdl
