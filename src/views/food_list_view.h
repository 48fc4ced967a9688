// The food list: the mixes to feed, the composer of new mixes, and what the
// shown mix would give each creature of the tank.
#pragma once

struct VEXEL;

// One frame of the food list, browsing or composing by the food-list mode.
// Composing redraws the composed mix's icon into the slot it already holds.
void DrawFoodList(VEXEL* v);
