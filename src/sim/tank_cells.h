// The tank's floor plan cut into square cells, for finding what lies near a
// point without testing everything in the tank.
#pragma once
#include <algorithm>

// Cells of 16 units over x and z; points outside the tank fall into the edge
// cells, so a query that reaches an edge still finds them.
constexpr int kTankCellShift = 4;
constexpr int kTankCellsPerAxis = 28;
constexpr int kTankCells = kTankCellsPerAxis * kTankCellsPerAxis;

inline int TankCellOf(int v) { return std::clamp((v + 16) >> kTankCellShift, 0, kTankCellsPerAxis - 1); }
