// A new world: one tank at the centre of the grid with 50 random creatures,
// the ten starting food mixes, the panel and the on-screen controls.
#pragma once

// Builds it all; the 50 sprite slots reserved for creatures are recorded in
// sim.creatures.creatureSlots.
void BuildNewWorld();
