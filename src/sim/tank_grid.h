// The world's 9 x 9 x 9 grid of tanks. Only the current tank is simulated;
// the others keep just these few numbers in memory.
#pragma once
#include "sim/creature.h"

constexpr int kGridSize = 9;
constexpr int kGridCells = kGridSize * kGridSize * kGridSize;

struct TankGrid {
    int tankExists[kGridCells] = {};
    int tankPopulation[kGridCells] = {};
    int arrivals[kGridCells] = {};
    int tankX = 4, tankY = 4, tankZ = 4;
    int newTankCredit = 0;
};

// A tank breeds up to 40 creatures, counting those on their way in; its
// doors stay open to migrants until it would hold kMaxCreatures.
constexpr int kTankRoom = 40;

// Cell index of (gx, gy, gz); gy grows upward, gz toward the back.
inline int CellIndex(int gx, int gy, int gz) { return 81 * gx + 9 * gy + gz; }

// Cell index of the current tank.
int CurrentCell();
// A loaded world's grid replaces the current one whole.
void TakeGrid(const TankGrid& grid);
// The tank at (gx, gy, gz) becomes the current one.
void EnterTank(int gx, int gy, int gz);
// The tank of a free cell is created, spending the credit the world granted.
void OpenNewTank(int cell);

// Creatures join (n > 0) or leave (n < 0) the migrant lists that await a
// cell, in whichever tank they wait. The count stays within 0 and
// kMaxCreatures: no door admits more, and the index holds no more. Only lists
// loaded from a creature file can hold more than that; the count then stops
// at the bound, which closes the tank's doors and its breeding just the same.
void AddArrivals(int cell, int n);
// Puts back a count taken before (held within the same bounds).
void SetArrivals(int cell, int count);
// After the current tank's migrant lists were replaced (before[d] their old
// lengths), each cell they await counts the change of its list.
void ArrivalsFollowMigrants(const int before[kWalls]);

// Room for babies in the tank of a cell: kTankRoom less its population and
// the creatures on their way in.
int TankRoom(int cell);
// The room left in the world, as the statistics panel shows it: the summed
// room of every tank less 25, and 0 once that runs out.
int RoomCount();
// A world whose room has run out (RoomCount 0) gives the user one new tank
// to create. The credit is set to 1, not added to: a crowded world offers one
// tank at a time, however many frames it stays crowded. Returns the
// RoomCount it went by.
int GrantNewTankCredit();

// The neighbour of the current tank across wall d (0 +x, 1 -x, 2 +y, 3 -y,
// 4 +z, 5 -z): false when it lies outside the grid.
bool NeighbourCell(int d, int* gx, int* gy, int* gz);
// The wall is open when the neighbour exists and has room (population plus
// pending arrivals below kMaxCreatures).
bool WallOpen(int d);

// The door check of creature i at the end of its turn: a creature in an open
// door leaves the tank for that wall's migrant list. Returns true when it left.
bool WallExit(int i);
