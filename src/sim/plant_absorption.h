// Plants grow with the tank clock and take in the floating particles that
// drift into them.
#pragma once
#include <cstdint>

#include "sim/particles.h"
#include "sim/tank_cells.h"

// The candidates of a plant are found through the tank's cells.
constexpr int kAbsorptionCells = kTankCells;

// Scratch of one frame, kept between frames so that nothing is allocated.
struct AbsorptionScratch {
    int cellStart[kSubstanceCount][kAbsorptionCells + 1];
    int byCell[kSubstanceCount][kParticlesPerSubstance];          // floating places, bucketed by cell
    int16_t removedBy[kSubstanceCount][kParticlesPerSubstance];   // plant that took it, or -1
    int candidates[kParticlesPerSubstance];
};

// For each plant in order: its size from the tank clock `now`, then every
// floating particle inside it is removed, in table order; the particle that
// moves into a freed place is not examined by that plant this frame. Finds
// its candidates through a grid over x and z instead of testing every
// particle against every plant. Returns the number absorbed.
int PlantAbsorptionPass(int64_t now);

// The same rule as a plain double loop over plants and particles: what the
// grid must reproduce exactly, and the yardstick of its speed.
int PlainPlantAbsorption(int64_t now);
