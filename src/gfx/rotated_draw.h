// Drawing a pattern turned by any angle and scaled, for creatures that swim
// in every direction. Fixed point throughout: destination positions in 1/1024
// pixel, source positions in 1/2^18 pixel, a 65-entry quarter-wave sine table.
#pragma once
#include <cstdint>

struct VEXEL;

// A quarter wave of sines, built on first use.
struct SineQuarter {
    bool built = false;
    int32_t entries[65];
};

// Draws `pattern` so that its point (hx, hy) lands on (x, y) of `v`, turned
// clockwise on screen by `angle` (1/256 turn, low 8 bits used) and enlarged by
// 256 / n (n > 0). Each destination pixel takes the nearest source pixel; the
// pattern's transparent colour leaves the destination as it was.
void VexelPatDrawRotated(VEXEL* v, int x, int y, int pattern, int hx, int hy, int angle, int n);

// sin(angle) in units of 2^18 from the quarter-wave table (low 8 bits of the
// angle count).
int32_t RotationSine(int angle);

// Where VexelPatDrawRotated with the same arguments would lay a pattern pixel
// near (px, py): the squared distance from (px, py) to the nearest such pixel
// no more than `reach` pixels away in x and y, 0 when one lands on (px, py)
// itself, or -1 when none does. Pixels of the transparent colour do not count.
int RotatedNearestCover(int x, int y, int pattern, int hx, int hy, int angle, int n, int px, int py, int reach);
