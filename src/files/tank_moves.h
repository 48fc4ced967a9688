// Moving between the tanks of the grid: the user's moves, the automatic tour,
// making a new tank, and the migrants that come along into the next tank.
#pragma once
#include "sim/creature.h"

// Cells that hold a tank.
int CountTanks();

// Admits the first n creatures of list into the current tank, each with the
// age it had on the clock of the tank it left: savedClock and clockBase give
// the new tank's clock, oldOffset the old one's. Only as many as there are
// places and sprite slots for are admitted; returns how many. The count of
// creatures awaited is the caller's to settle.
int PlaceArrivals(int n, const Creature* list, int64_t savedClock, int64_t clockBase, int64_t oldOffset);

// Makes the neighbour across wall d the current tank, saving the world first,
// and brings the migrants of that wall into it. Those it has no room for turn
// back to wait at its opposite wall, as far as that list and the count of the
// tank left allow; the rest wait on where they were. A neighbour whose files
// do not all load is not entered: a box says which file and why. 1 on a
// move; 0 when there is no tank there, its files were refused or the world
// could not be saved, and then nothing changed.
int MoveToTank(int d);

// Makes a new empty tank in the free cell across wall d and moves into it,
// spending one new-tank credit. 1 when made; 0 when there is no credit, the
// cell is outside the grid or taken, or the world could not be saved first.
int CreateNewTank(int d);

// The wall the automatic tour would cross now, or -1 when it stays: after
// the tour's minutes have passed, one random wall is drawn, and the tour goes
// only into an inner cell whose tank holds or awaits creatures.
int ChooseTourWall();
// One frame of the automatic tour, run while the tank view shows.
void AutoTour();
