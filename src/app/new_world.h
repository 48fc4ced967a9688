// A new world: one tank at the centre of the grid with 50 random creatures,
// the ten starting food mixes, the panel and the on-screen controls.
#pragma once

// Builds it all; the 50 sprite slots reserved for creatures go to
// creatureSlotTable (50 entries).
void BuildNewWorld(int* creatureSlotTable);
