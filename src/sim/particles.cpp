#include "sim/particles.h"

// Placeholder until the particle tables exist: there is nothing to shift yet.
void ShiftParticleHolders(int) {}
