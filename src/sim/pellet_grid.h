// Finding the pellets a creature may touch through the tank's cells, instead
// of testing every pellet against every hungry creature.
#pragma once
#include "sim/particles.h"
#include "sim/tank_cells.h"

// Scratch of one meeting pass: the active pellets bucketed by cell, built on
// the first question of the pass. Pellets only stop being active during the
// pass, so the buckets stay a superset of what can be touched.
struct PelletGrid {
    bool open = false;
    bool built = false;
    int cellStart[kTankCells + 1];
    int byCell[kMaxPellets];
    int candidates[kMaxPellets];
};

// Between these two calls the pellet tables may not move, grow or be filled.
void OpenPelletGrid();
void ClosePelletGrid();
bool PelletGridOpen();
// The places of the active pellets (as the pass began) within `reach` of
// (x, z) on both axes, in table order; writes them to `out` and returns how
// many. Only while the grid is open.
int PelletsNear(int x, int z, int reach, int* out);
