#include "sim/tank_grid.h"

TankGrid tankGrid;

bool NeighbourCell(int d, int* gx, int* gy, int* gz) {
    static const int step[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    if (d < 0 || d > 5) return false;
    *gx = tankGrid.tankX + step[d][0];
    *gy = tankGrid.tankY + step[d][1];
    *gz = tankGrid.tankZ + step[d][2];
    return *gx >= 0 && *gx < kGridSize && *gy >= 0 && *gy < kGridSize && *gz >= 0 && *gz < kGridSize;
}

bool WallOpen(int d) {
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz)) return false;
    int cell = CellIndex(gx, gy, gz);
    return tankGrid.tankExists[cell] && tankGrid.tankPopulation[cell] + tankGrid.arrivals[cell] < 50;
}
