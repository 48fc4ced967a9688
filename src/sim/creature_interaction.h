// Creatures meeting creatures and food: touching (with its note), hunting,
// eating pellets, and the pass that runs it all once per frame.
#pragma once

struct FoodPellet;

// The note a creature sounds at depth y: 1 at the floor up to 13 near the surface.
int TouchNote(float y);
bool CreaturesTouch(int i, int j);
bool WantsToEat(int i);
// i eats j: j's stomach and particles pass to i, and j leaves the table.
void EatCreature(int i, int j);
bool TouchesPellet(int i, const FoodPellet& p);
void EatPellet(int i, FoodPellet& p);
// The creature may eat some of the pellets it touches.
void FeedFromPellets(int i);
// Hunting, breeding, pellets and excretion for every creature in place order.
// `arrivalsHere` counts the creatures on their way into this tank; `wallExit`
// (may be null) is the door check at the end of each turn. Returns the births.
int InteractionPass(int arrivalsHere, bool (*wallExit)(int place));
