// Bodies, plants and the floor are all drawn from the archive's blobs: blob c
// is colour-cube colour c, and c + sprite::kBlobSecondStyle (sim/sprite_ids.h)
// the same colour in a second style.
#pragma once
#include "gfx/pattern_table.h"

struct DrawTarget;

// A blob drawn scaled with its hot spot at (x, y); nothing when target is null.
void DrawScaledBlob(DrawTarget* target, int pattern, int x, int y, int xScale, int yScale);
// Pattern sizes (PatternWidth, PatternHeight) come with the pattern table.
