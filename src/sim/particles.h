// Particles of the ten substances (the full tables arrive with the simulation).
#pragma once

// After the creature at place `removed` left the table, held particles follow
// their creatures: every holder index above it moves down by one.
void ShiftParticleHolders(int removed);
