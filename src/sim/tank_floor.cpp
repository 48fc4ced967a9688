/*
 * Grows the tank floor from its seed: six shape numbers drive a sine height field, slices of it
 * are painted as overlapping blobs into one pattern each, and the plants are then stood on the new
 * heights. Painting draws from the shared random generator, so each rebuild moves the simulation's
 * random sequence on.
 */
#include "sim/tank_floor.h"

#include <algorithm>
#include <cmath>

#include "sim/sim_state.h"
#include "gfx/pattern_table.h"
#include "gfx/vexel.h"
#include "sim/blobs.h"
#include "sim/full_turn.h"
#include "sim/random.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"

namespace {
constexpr int kStripWidth = 400;
constexpr int kStripHeight = 200;
constexpr int kFloorBlobScale = 40;

// Each number feeds the sine of the next, so the order matters. The first two lie in 0.5 to 1, the
// third in 10 to 20, the fourth in 5 to 10, and the last two are phases within a full turn.
void ComputeFloorShape(double* f, int seed) {
    const double s = seed / 20.0;
    f[0] = (std::sin(s) + 1) * 0.5 / 2 + 0.5;
    f[1] = (std::sin(s + f[0]) + 1) * 0.5 / 2 + 0.5;
    f[2] = (std::sin(s + f[1]) + 1) * 10 / 2 + 10;
    f[3] = (std::sin(s + f[2]) + 1) * 5 / 2 + 5;
    f[4] = (std::sin(s + f[3]) + 1) * kFullTurn / 2;
    f[5] = (std::sin(s + f[4]) + 1) * kFullTurn / 2;
}

void ComputeTerrain(TankScenery& t) {
    const double f1 = t.floorShape[0], f2 = t.floorShape[1], f3 = t.floorShape[2];
    const double f4 = t.floorShape[3], f5 = t.floorShape[4], f6 = t.floorShape[5];
    for (int r = 0; r < kFloorCells; ++r) {
        // A running sum along the row: the floor rises and falls smoothly.
        double J = (std::sin(r / 80.0 * f4 + f6) + 1) * f2 * 10 + (std::sin(r / 80.0 * f3 + f5) + 1) * f1 * 10;
        for (int c = 0; c < kFloorCells; ++c) {
            J += std::sin(c / 80.0 * f3 + f5) * f1 + std::sin(c / 80.0 * f4 + f6) * f2;
            // A height of at least 5 gives BuildFloorStrip at least one step to paint in each
            // column.
            t.terrain[c][r] = std::max((int)std::floor(J), 5);
        }
    }
}

// Floor cells are 5 units wide: 203 falls in cell 40, and 400 is held at the last cell, 79.
int Cell(int v) { return std::clamp(v / 5, 0, kFloorCells - 1); }
}  // namespace

void BuildFloor(bool keepSlots) {
    TankScenery& t = sim.scenery;
    ComputeFloorShape(t.floorShape, t.floorSeed);
    ComputeTerrain(t);
    const int colour = CubeColour(t.floorColour[0], t.floorColour[1], t.floorColour[2]);
    for (int k = 0; k < kFloorStrips; ++k) {
        if (!keepSlots) t.floorStrips[k] = -1;
        // The 80 rows are spread over 32 strips, so strip 3 shows row 7.
        BuildFloorStrip(k, colour, (int)std::floor(k * 2.5));
    }
    PlacePlantsOnFloor();
}

void BuildFloorStrip(int strip, int colourPattern, int row) {
    TankScenery& t = sim.scenery;
    DrawTarget target;
    int& pattern = t.floorStrips[strip];
    pattern = PatAlloc2(&target, pattern, kStripWidth, kStripHeight, PatColours(sprite::kPalette), 0, 0);
    // Without a pattern the loops still run, on a null canvas, so the number of random draws does
    // not depend on whether a slot was had.
    DrawTarget* canvas = pattern >= 0 ? &target : nullptr;
    for (int i = 0; i < kFloorCells; ++i) {
        // Steps from the surface down to the tank's bottom at 400; the strip covers the lower 200.
        // Height 12 paints at 388, 393 and 398, which are strip rows 188, 193 and 198.
        for (int y = 400 - t.terrain[i][row]; y < 400; y += 5) {
            DrawScaledBlob(canvas, colourPattern, 5 * i, y - 200, kFloorBlobScale, kFloorBlobScale);
            const int scale = rnd(10) + 25;
            const int x = 5 * i + rnd(4) - 2;
            const int y2 = y - 200 + rnd(4) - 2;
            DrawScaledBlob(canvas, colourPattern, x, y2, scale, scale);
        }
    }
    if (canvas) PatFinish(canvas, pattern);
}

int FloorHeightUnder(int x, int z) { return sim.scenery.terrain[Cell(x)][Cell(z)]; }

void PlacePlantsOnFloor() {
    TankScenery& t = sim.scenery;
    for (int i = 0; i < t.plantCount; ++i) t.plants[i].y = 400 - FloorHeightUnder(t.plants[i].x, t.plants[i].z);
}

void StepFloorSeed(int step) {
    sim.scenery.floorSeed += step;
    BuildFloor(true);
}

void SetFloorLevel(int colour, int level) {
    sim.scenery.floorColour[colour] = level;
    BuildFloor(true);
}
