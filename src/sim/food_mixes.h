// The list of food mixes and the one chosen: the first mixCount rows of
// foodRecipe are the mixes in use, and the row after them is where a new mix
// is composed until it is added. The chosen mix (currentRecipe) is one in
// use, or that row while a mix is composed.
#pragma once
#include "sim/particles.h"

// A loaded world's mixes replace the list (every row, the first mixCount in
// use); the choice keeps to a mix in use and every mix's icon is drawn anew
// (in the slot it already has, or a new one).
void TakeMixes(const int (&recipes)[kRecipes][kSubstanceCount], int mixCount);

// Moves the choice by step (-1 or 1) to another mix in use; false, and no
// change, at either end of the list.
bool StepChosenMix(int step);
// After a composition given up or a list that shrank, the choice goes back
// to the last mix in use when it is beyond them (to 0 for an empty list).
void KeepChosenMixInUse();
// The choice moves to the row after the mixes in use, to compose a new mix
// there; its amounts are what that row held.
void ComposeNewMix();
// One substance of the chosen mix up or down by one unit, within 0 to 3;
// false when it is already at that end.
bool ChangeMixAmount(int substance, int step);
// The composed row becomes the last mix in use.
void AddComposedMix();
