#include "sim/random.h"

namespace {
uint32_t state = 1;
}

void SeedRandom(uint32_t seed) { state = seed; }
uint32_t RandomState() { return state; }
int r() {
    state = state * 214013u + 2531011u;
    return (int)((state >> 16) & 32767);
}
