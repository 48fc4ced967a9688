// The one process-wide 15-bit generator. Seeded once at start; a seeded world
// replays the same on every machine, which the tests rely on.
#pragma once
#include <cstdint>

void SeedRandom(uint32_t seed);
uint32_t RandomState();
int r();  // 0 to 32767

// floor(r() x k / 32768): one draw.
inline int rnd(int k) { return (int)((int64_t)r() * k / 32768); }
