/*
 * Steps a linear congruential generator modulo 2 to the 32nd and returns bits 16 to 30 of the new
 * state.
 */
#include "sim/random.h"

#include "sim/sim_state.h"

void SeedRandom(uint32_t seed) { sim.randomState = seed; }
uint32_t RandomState() { return sim.randomState; }
int r() {
    sim.randomState = sim.randomState * 214013u + 2531011u;
    return (int)((sim.randomState >> 16) & 32767);
}
