// The picture of a food mix: its substances' icons, in columns and rows by
// amount. Pellets of the mix are drawn with it and the food list shows it.
#pragma once

// (Re)draws the 80 x 40 icon of food mix `mix` into *pattern (-1: a new slot,
// whose number is stored back).
void BuildMixIcon(int* pattern, int mix);
// The same into the mix's own icon (mixIcon[mix]), after its amounts changed.
void RenewMixIcon(int mix);
