// The depth-sorted list of sprites that gives the tank its perspective: every
// object of the tank becomes one entry, the list is sorted by depth and drawn
// from the deepest entry to the nearest.
#pragma once
#include <cstdint>

#include "sim/creature.h"

struct VEXEL;

struct DrawItem {
    float x, y;       // screen position
    float depth;
    int32_t pattern;
    int32_t angle;    // 1/256 turn
    float size;       // 1/256 units, perspective applied
    int32_t rotated;  // 0 = upright and scaled
};
static_assert(sizeof(DrawItem) == 28);

constexpr int kDrawListSize = 50000;

// The tank the screen shows: as wide as the screen, as high as the screen
// less the panel below it. Creatures swim inside it, and depth pulls toward
// its middle.
SwimBounds ScreenSwimBounds();

struct DrawList {
    DrawItem items[kDrawListSize];
    int count = 0;

    // Appends an entry with perspective applied; false (and nothing written)
    // when the list is full.
    bool Add(int pattern, float size, int x, int y, int depth, int rotated, int angle);
    bool Full() const { return count >= kDrawListSize; }
};

// Fills one entry: position and size pulled toward the middle of the tank the
// deeper it lies (full size at depth 0, half size at the back).
void DrawItemSet(DrawItem* e, int pattern, float size, int x, int y, int depth, int rotated, int angle);
// Sorts entries first..last by ascending depth; equal depths keep no order.
void SortDrawItems(DrawItem* list, int first, int last);
// Draws one entry: upright and scaled with its hot spot on the position, or
// turned by its angle about the pattern's middle.
void DrawItemDraw(const DrawItem* e, VEXEL* v);
// For a turned entry, the squared distance from (x, y) to the nearest pixel
// its drawing covers within `reach` pixels (0 when it covers (x, y)), or -1
// when none lies that near; -1 for an upright entry.
int DrawItemNearestCover(const DrawItem* e, int x, int y, int reach);
