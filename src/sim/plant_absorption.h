// Plants grow with the tank clock and take in the floating particles that
// drift into them.
#pragma once
#include <cstdint>

#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/tank_cells.h"
#include "sim/tank_scenery.h"

// The plants a particle may be inside are found through the tank's cells.
constexpr int kAbsorptionCells = kTankCells;
constexpr int kAbsorbingPlants = kMaxPlants + 1;   // the table's room

// Scratch of one frame, kept between frames so that nothing is allocated.
struct AbsorptionScratch {
    PlantBox boxes[kAbsorbingPlants];
    int cellStart[kAbsorptionCells + 1];
    int16_t plantsByCell[kAbsorbingPlants * kAbsorptionCells];   // each cell's plants, in plant order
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

// The plant absorption of PlantAbsorptionPass, and in the same pass over the
// tables what MoveParticlesAndPellets does (the drift of every particle left
// floating, and of the pellets) and the count of what each creature carries,
// handed to the held tally: one pass over a hundred thousand particles
// instead of three.
struct AbsorptionAndDrift {
    int absorbed = 0;
    int floating = 0;   // particles in the water after it
};
AbsorptionAndDrift PlantAbsorptionAndDrift(int64_t now);
