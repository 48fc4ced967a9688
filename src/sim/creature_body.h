// The creature's body: a small tree of coloured blobs and wavy limbs drawn
// from its genome into its 64 x 64 sprite, measured as it is drawn.
#pragma once

class Creature;
struct DrawTarget;

// Draws the body into pattern slot `slot` (a new slot when -1), stores the slot
// in patternSlot and the body's extent in radius.
void BuildCreatureSprite(Creature& c, int slot, int bodyDepth);
// Sets a pattern's hot spot to its middle, as every creature sprite has it.
void CentreCreatureSprite(int slot);

// One node of the body tree and, recursively, its children; `extent` grows to
// the farthest pixel the node reaches.
void DrawBodyNode(DrawTarget* target, const float* bodyGene, int depth, int branches, int index, int x, int y,
                  int base, double sx, double sy, int& extent);
// One wavy limb from (x, y) of base size `base` in the colour (red, green, blue).
void DrawLimb(DrawTarget* target, int x, int y, int base, int red, int green, int blue, int& extent);
