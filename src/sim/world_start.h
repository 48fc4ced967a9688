// A new world's simulation: one tank at the centre of the grid with 50 random
// creatures born inside `bounds`, the ten starting food mixes, and the
// pictures all of it takes, in the same slots for every program.
#pragma once
#include "sim/creature.h"

// Builds it all and returns the slot of the control panel's picture, which
// comes first; the 50 sprite slots reserved for creatures are recorded in
// sim.creatures.creatureSlots.
int StartNewWorld(SwimBounds bounds);

// Turns the current tank into an empty one: no creatures (every reserved
// sprite slot free), migrants, plants, stones, particles or pellets, and the
// grey floor of seed 0.
void StartEmptyTank();
