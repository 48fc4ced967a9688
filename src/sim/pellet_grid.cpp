/*
 * Sorts the active pellets into tank cells by counting, so that a query reads only the cells its
 * square overlaps. Opening merely clears the built mark; the first query fills the buckets, and
 * later ones reuse them until the grid is opened or closed again.
 */
#include "sim/pellet_grid.h"

#include <algorithm>

#include "sim/sim_state.h"

namespace {
void Build() {
    PelletGrid& g = sim.pelletGrid;
    const SubstanceTables& t = sim.substances;
    std::fill(g.cellStart, g.cellStart + kTankCells + 1, 0);
    for (int k = 0; k < t.pelletCount; ++k)
        if (t.pellets[k].active) ++g.cellStart[TankCellOf(t.pellets[k].x) * kTankCellsPerAxis + TankCellOf(t.pellets[k].z) + 1];
    // The counts sit one entry high, so the running sum makes cellStart[c] the first place of cell
    // c and cellStart[c + 1] its end: counts 2, 0, 3 become 0, 2, 2, 5.
    for (int c = 0; c < kTankCells; ++c) g.cellStart[c + 1] += g.cellStart[c];
    int fill[kTankCells];
    std::copy(g.cellStart, g.cellStart + kTankCells, fill);
    // Places go in ascending, so every cell lists its pellets in table order.
    for (int k = 0; k < t.pelletCount; ++k)
        if (t.pellets[k].active) g.byCell[fill[TankCellOf(t.pellets[k].x) * kTankCellsPerAxis + TankCellOf(t.pellets[k].z)]++] = k;
    g.built = true;
}
}  // namespace

void OpenPelletGrid() {
    sim.pelletGrid.open = true;
    sim.pelletGrid.built = false;
}

void ClosePelletGrid() {
    sim.pelletGrid.open = false;
    sim.pelletGrid.built = false;
}

bool PelletGridOpen() { return sim.pelletGrid.open; }

int PelletsNear(int x, int z, int reach, int* out) {
    PelletGrid& g = sim.pelletGrid;
    if (!g.built) Build();
    int found = 0;
    for (int cx = TankCellOf(x - reach); cx <= TankCellOf(x + reach); ++cx)
        for (int cz = TankCellOf(z - reach); cz <= TankCellOf(z + reach); ++cz) {
            const int cell = cx * kTankCellsPerAxis + cz;
            // Whole cells are copied, so pellets a little beyond reach can come along.
            for (int k = g.cellStart[cell]; k < g.cellStart[cell + 1]; ++k) out[found++] = g.byCell[k];
        }
    // The cells were read one after another, which breaks table order.
    std::sort(out, out + found);
    return found;
}
