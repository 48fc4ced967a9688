/*
 * Grows a plant from three numbers: its traits are sines of them, and its picture is painted from
 * blobs, branch by branch, into a pattern slot. CreatePlant must set the traits and reset the
 * extents before it draws, since DrawPlantBranch reads the former and widens the latter as it
 * goes. The functions at the end scale the pattern's width and height to the plant's present size,
 * using boxSize for drawing and plantSize for absorption.
 */
#include "sim/plants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/pattern_table.h"
#include "platform/platform.h"
#include "gfx/vexel.h"
#include "sim/blobs.h"
#include "sim/full_turn.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"

namespace {
constexpr int kPlantSprite = 128;
// Depth counts down from 3 to 0, so a plant has at most four levels of branches.
constexpr int kBranchDepth = 3;

// Every plant trait is a sine of its genome lifted into 0 to 2.
double S(double v) { return std::sin(v) + 1; }
// Rounds down for negative values too, where a plain cast would round toward zero.
int Floor(double v) { return (int)std::floor(v); }
}  // namespace

// Most traits have the form S(...) * span / 2 + least: colours run from 50 to 150, branches from 6
// to 12, plantMaxSize from 184 to 368. a, b and c also serve as divisors, so none may be 0.
void CreatePlant(Plant& p, int slot, double a, double b, double c) {
    const double g = 1 / a;
    p.plantColour[0] = Floor(S(b + c + a) * 100 / 2) + 50;
    p.plantColour[1] = Floor(S(b + a - c) * 100 / 2) + 50;
    p.plantColour[2] = Floor(S(a + b * c) * 100 / 2) + 50;
    p.plantGrowth = (float)((S(a + b / c) * 0.8 / 2 + 0.2) * 0.1);
    p.branches = Floor(S(a - b + c) * 6 / 2) + 6;
    p.branchScale = (float)(S(a - b - c) * 0.5 / 2 + 0.25);
    p.plantMaxSize = Floor(S(a - b * c) * 184 / 2) + 184;
    // Each triple is the amplitude, rate and phase of a sine. The second set's rates reach 0.4
    // instead of 0.2. DrawPlantBranch colours with the first set and takes only blob count and
    // spacing from the second set's red triple.
    for (int n = 0; n < 2; ++n) {
        const double m = n + 1;
        const float red[3] = {(float)(S(a - b / c) * 5 / 2 + 25), (float)(S(c + b * a) * (0.2 * m) / 2),
                              (float)(S(b * a - c) * kFullTurn / 2)};
        const float green[3] = {(float)(S(a * b * c) * 5 / 2 + 25), (float)(0.2 * m * S(b * a / c) / 2),
                                (float)(S(c + a / b) * kFullTurn / 2)};
        const float blue[3] = {(float)(S(a / b - c) * 5 / 2 + 25), (float)(0.2 * m * S(c * (a / b)) / 2),
                               (float)(S(a / b / c) * kFullTurn / 2)};
        std::memcpy(p.tint[0][n], red, sizeof red);
        std::memcpy(p.tint[1][n], green, sizeof green);
        std::memcpy(p.tint[2][n], blue, sizeof blue);
    }
    p.patternSlot = slot;
    p.plantSize = 0;
    p.plantTime = plat::WallSeconds();
    const double wiggle[15] = {
        S(g + b + c) * 0.125 / 2 + 0.125, S(g + b - c) * 0.4 / 2 + 0.4,  S(g + b * c) * kFullTurn / 2,
        S(g * b + c) * 0.125 / 2 + 0.125, S(b / c + g) * 1.6 / 2 + 1.6,  S(g - b + c) * kFullTurn / 2,
        S(2 * a + b + c) * 0.125 / 2 + 0.125, S(2 * a + b - c) * 0.2 / 2 + 0.2, S(b * c + 2 * a) * kFullTurn / 2,
        S(b * a + c) * 0.125 / 2 + 0.125, S(b / c + 2 * a) * 0.4 / 2 + 0.4, S(2 * a - b + c) * kFullTurn / 2,
        S(g - b - c) * 2 / 2,             S(g - b * c) * kFullTurn / 2,     S(g - b / c) * kFullTurn / 2};
    for (int i = 0; i < 15; ++i) p.wiggle[i] = (float)wiggle[i];

    DrawTarget target;
    p.patternSlot = PatAlloc2(&target, p.patternSlot, kPlantSprite, kPlantSprite, PatColours(sprite::kPalette), 0, 0);
    // Without a slot the branches are still walked, with a null canvas, so the extents get
    // measured anyway.
    DrawTarget* canvas = p.patternSlot >= 0 ? &target : nullptr;
    p.extentDistance = 0;
    // In order: largest x, smallest x, largest y, smallest y. Each starts at the opposite edge so
    // that blobs can widen it.
    p.extent[0] = 0;
    p.extent[1] = kPlantSprite;
    p.extent[2] = 0;
    p.extent[3] = kPlantSprite;
    for (int i = 0; i < p.branches; ++i)
        DrawPlantBranch(canvas, p, kBranchDepth, i, kPlantSprite / 2, kPlantSprite, kPlantSprite, kPlantSprite,
                        p.branchScale);
    if (canvas) PatFinish(canvas, p.patternSlot);
}

// Returns a step to add to the branch's offset, not a position. Each axis sums two sines given as
// amplitude, rate and phase: genes 0 to 5 for x, 6 to 11 for y.
BranchSway SwayAfterBlob(const float* wiggle, int i, int k, double q) {
    // The genes are stored as floats, but the sines take them in double.
    double w[12];
    std::copy(wiggle, wiggle + 12, w);
    return {(std::sin(w[1] * i / 64 + w[2] * k) * w[0] + std::sin(w[4] * i / 64 + w[5] * k) * w[3]) * q,
            (std::sin(w[7] * i / 64 + w[8] * k) * w[6] + std::sin(w[10] * i / 64 + w[11] * k) * w[9]) * q};
}

void DrawPlantBranch(DrawTarget* target, Plant& p, int d, int k, int x, int y, int w, int h, double q) {
    const float* R = p.tint[0][0];
    const float* G = p.tint[1][0];
    const float* B = p.tint[2][0];
    const int step = Floor(S((double)p.tint[0][1][1] + k + d) * 10 / 2) + 1;   // only every step-th blob is drawn
    // Between 32 and 256, so 256 - i below never drops under 1.
    const int n = Floor(S((double)p.tint[0][1][0] + k) * 224 / 2) + 32;
    double sr = 0, sg = 0, sb = 0, dx = 0, dy = 0;
    int s = 0, H = 0;
    for (int i = 0; i < n; ++i) {
        const double u = k + d + (double)i / n;
        // The sines are summed from blob to blob, so the colour drifts along the branch instead of
        // jumping.
        sr += std::sin(u * R[1] + R[2]) * R[0];
        sg += std::sin(u * G[1] + G[2]) * G[0];
        sb += std::sin(u * B[1] + B[2]) * B[0];
        const int blob = CubeColour(std::clamp(Floor(p.plantColour[0] + sr), 0, 150),
                                    std::clamp(Floor(p.plantColour[1] + sg), 0, 150),
                                    std::clamp(Floor(p.plantColour[2] + sb), 0, 150));
        // Blobs shrink toward the tip: with q = 0.5, blob 0 has scale 128 and blob 100 has 78.
        s = Floor((256 - i) * q);
        H = PatternHeight(blob);
        // The blob's bottom rests on the branch, i/2 * q above its foot.
        const int bx = Floor(x + dx);
        const int by = Floor(y - i / 2.0 * q - Floor(H * s / 256.0) + dy);
        const int ex = bx - w / 2, ey = by - h / 2;
        // extentDistance is the square of the farthest blob's distance from the canvas centre.
        if (ex * ex + ey * ey > p.extentDistance) {
            const double rx = bx - w / 2.0, ry = by - h / 2.0;
            p.extentDistance = (float)(rx * rx + ry * ry);
        }
        p.extent[0] = std::max(p.extent[0], bx);
        p.extent[1] = std::min(p.extent[1], bx);
        p.extent[2] = std::max(p.extent[2], by);
        p.extent[3] = std::min(p.extent[3], by);
        // Skipped blobs still count for colour, extents and sway, so the spacing changes the look
        // but not the branch's course.
        if (i % step == 0) DrawScaledBlob(target, blob, bx, by, s, s);
        const BranchSway sway = SwayAfterBlob(p.wiggle, i, k, q);
        dx += sway.dx;
        dy += sway.dy;
    }
    if (d == 0) return;
    // Each sub-branch starts at the tip of its parent with the tip's scale.
    const int tipX = Floor(x + dx);
    // s and H still hold the last blob's values; n is at least 32, so the loop has set them.
    const int tipY = Floor(y - n / 2.0 * q - Floor(H * s / 256.0) + dy);
    // Up to 4. For k = 0 the sine is 0 and S gives 1, which makes 2 sub-branches.
    const int subBranches = Floor(S((double)p.wiggle[0] * k * d) * 4 / 2);
    for (int j = 0; j < subBranches; ++j) DrawPlantBranch(target, p, d - 1, j, tipX, tipY, w, h, s / 256.0);
}

void MakePlantTemplates() {
    // Template 0 has all three numbers at 1; the different rates spread the later ones between -9
    // and 11.
    for (int i = 0; i < kPlantTemplates; ++i)
        CreatePlant(sim.scenery.plantTemplates[i], -1, std::sin(i * 0.31415899999999997) * 10 + 1,
                    std::sin(i * 0.20943933333333334) * 10 + 1, std::sin(i * 0.15707949999999998) * 10 + 1);
}

// A plant's size is never below nothing, whatever a file or a planting time
// ahead of the clock makes of plantSize.
double PlantGrownSize(const Plant& p) {
    // A plantSize of 2000 gives 100. The inner max keeps the upper bound from falling below 0, as
    // std::clamp needs ordered bounds.
    return std::clamp((double)p.plantSize * 0.05, 0.0, (double)std::max(p.plantMaxSize, 0));
}

// The plant's x and y mark the middle of its foot, so the corner lies half a width left and a full
// height up. A 128 by 128 pattern at boxSize 128 is moved by 32 and 64.
PlantPlacement PlantDrawPlacement(const Plant& p) {
    const double g = p.boxSize;
    const int w = PatternWidth(p.patternSlot), h = PatternHeight(p.patternSlot);
    return {g, p.x - Floor(w / 2.0 * g / 256), p.y - Floor(h * g / 256), p.z};
}

// Unlike the drawing, the box starts at the plant's x and extends right; its depth reuses the
// width. A 128 by 128 pattern at grown size 64 spans 32 on each axis.
PlantBox AbsorptionBox(const Plant& p) {
    const double m = PlantGrownSize(p) / 256;
    const int W = PatternWidth(p.patternSlot), H = PatternHeight(p.patternSlot);
    return PlantBox{p.x, Floor(p.x + W * m), Floor(p.y - H * m), p.y, p.z, Floor(p.z + W * m)};
}

bool InsidePlant(const Plant& p, const Particle& q) { return AbsorptionBox(p).Holds(q); }

