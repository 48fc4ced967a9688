// The entries of the sprite archive and the groups that draw them; each
// group draws into the entries named in sim/sprite_ids.h.
#pragma once
#include <vector>

#include "dar_writer.h"
#include "sim/sprite_ids.h"

namespace art {

constexpr int kEntryCount = sprite::kCount;
using Entries = std::vector<ArtEntry>;

// Every entry, drawn: sizes, keys and names as the program expects them.
Entries DrawArchive();

// The groups; each fills its own entry numbers of `e` (already sized 698,
// every entry 32 x 32 and transparent).
void DrawBlobs(Entries& e);          // 24-455
void DrawPanel(Entries& e);          // the panel tiles, 3
void DrawButtons(Entries& e);        // push buttons, switches, tabs, pad
void DrawSubstances(Entries& e);     // icons and places of the ten substances
void DrawStones(Entries& e);         // the 24 stones
void DrawDoors(Entries& e);          // 642-653
void DrawTankPictures(Entries& e);   // 1, 696
void DrawTitle(Entries& e);          // 697
void DrawSmallPictures(Entries& e);  // 0, pointers, markers, map cells, grid, portrait, unused

// The panel as one picture (416 x 160), before it is cut into cells; the
// scenes tool shows it whole.
Image DrawPanelPicture();

// Shared look of a raised push button in cell `im`, its face inside the
// rectangle (x, y, w, h); `lit` gives a brighter face.
void DrawButtonBody(Image& im, int x, int y, int w, int h, int radius, bool lit);
// Shading of a sphere-like shape: 0 shadow, 1 base, 2 light, 3 glint.
int ShadeLevel(double nx, double ny, double nz);

}  // namespace art
