// Plants grow with the tank clock and take in the floating particles that
// drift into them.
#pragma once

// For each plant in order: its size from the tank clock `now`, then every
// floating particle inside it is removed, in table order; the particle that
// moves into a freed place is not examined by that plant this frame. Finds
// its candidates through a grid over x and z instead of testing every
// particle against every plant. Returns the number absorbed.
int PlantAbsorptionPass(int now);

// The same rule as a plain double loop over plants and particles: what the
// grid must reproduce exactly, and the yardstick of its speed.
int PlainPlantAbsorption(int now);
