// The creature's body: drawn from its genome into its sprite slot.
#pragma once
class Creature;

// Draws the body into pattern slot `slot` (a new slot when -1), stores the slot
// in patternSlot and the body's extent in radius.
void BuildCreatureSprite(Creature& c, int slot, int bodyDepth);
