/*
 * Draws a creature's sprite from its body genes and measures the body on the way.
 * BuildCreatureSprite prepares the canvas and calls DrawBodyNode for the root, which draws a blob
 * or a limb and calls itself for its children until depth reaches 0. Shapes, colours and branch
 * counts come from sines of genes, positions and indices, with no random draws, so the same genes
 * give the same body. One extent variable is passed by reference through the whole tree and
 * becomes the creature's radius.
 */
#include "sim/creature_body.h"

#include <algorithm>
#include <cmath>

#include "gfx/pattern_table.h"
#include "sim/creature.h"
#include "gfx/vexel.h"
#include "sim/blobs.h"
#include "sim/full_turn.h"
#include "sim/sprite_ids.h"

namespace {
constexpr int kSpriteSize = 64;
constexpr int kRootBase = 98;

// A plain cast would round negative values toward zero; this takes -0.5 to -1, so coordinates left
// of or above the canvas round the same way as those on it.
int Floor(double v) { return (int)std::floor(v); }

// A colour channel's level at a node: 128 and the channel's two waves, one
// by the node's index among its siblings, one by its depth in the tree.
int ColourLevel(const float* bg, int channel, int index, int depth) {
    // Each channel owns three genes in each group: green, channel 1, reads 30 to 32 by index and
    // 21 to 23 by depth.
    const GeneWave byIndex = BodyWave(bg, kIndexColourWaves + 3 * channel);
    const GeneWave byDepth = BodyWave(bg, kDepthColourWaves + 3 * channel);
    return Floor(std::sin(index * (double)byIndex.frequency + byIndex.phase) * byIndex.amplitude +
                 std::sin(depth * (double)byDepth.frequency + byDepth.phase) * byDepth.amplitude + 128);
}

// The angle a turn wave gives at n / divisor along it.
double TurnAngle(const GeneWave& w, int n, int divisor) {
    // An amplitude of 1 swings the angle by up to one kFullTurn either way.
    return std::sin(n * (double)w.frequency / divisor + w.phase) * w.amplitude * kFullTurn;
}
}  // namespace

void BuildCreatureSprite(Creature& c, int slot, int bodyDepth) {
    const float* bg = c.bodyGene;
    // A sine of 0 gives 6 branches, and the lowest value gives 2. This count is the root's; deeper
    // nodes get theirs from childBranches.
    const int branches = Floor(std::sin((double)bg[1] + bg[2] + bg[0]) * 4 + 4) + 2;
    int extent = 0;
    DrawTarget target;
    c.patternSlot = PatAlloc2(&target, slot, kSpriteSize, kSpriteSize, PatColours(sprite::kPalette), 0, 0);
    // Without a slot the body is still measured, so collisions keep working.
    DrawTarget* canvas = c.patternSlot >= 0 ? &target : nullptr;
    // Lies between 0.1 and 0.5 and stretches the root equally on both axes.
    const double s = std::sin((double)bg[9] + bg[10] + bg[11]) * 0.2 + 0.3;
    DrawBodyNode(canvas, bg, bodyDepth, branches, 0, kSpriteSize / 2, kSpriteSize / 2, kRootBase, s, s, extent);
    c.radius = extent;
    if (canvas) PatFinish(canvas, c.patternSlot);
}

// For a sprite of kSpriteSize this is (32, 32), the point where the root node is drawn.
void CentreCreatureSprite(int slot) {
    PatternSlot* p = PatSlotInUse(slot);
    if (!p) return;
    p->hotX = p->width / 2;
    p->hotY = p->height / 2;
}

// Here branches is the number of this node's own children, and sx and sy are its stretch, chosen
// by its parent. With 6 branches at the root and 3 below, a depth of 2 draws 1 + 6 + 18 = 25
// nodes.
void DrawBodyNode(DrawTarget* target, const float* bg, int depth, int branches, int index, int x, int y, int base,
                  double sx, double sy, int& extent) {
    const int red = ColourLevel(bg, 0, index, depth);
    const int green = ColourLevel(bg, 1, index, depth);
    const int blue = ColourLevel(bg, 2, index, depth);

    int kind = Floor(std::sin(bg[0] * 100.0 + x + index + depth) + 1);
    // Takes a sine of 0.8 or more, which holds for about a fifth of a sine's period, and overrides
    // the choice between the two blob styles.
    if (Floor((std::sin(bg[1] * 10.0 + x + index + depth) + 1) * 10 / 2) > 8) kind = 2;

    // The stretch for all children of this node, from 0.6 to 1 on each axis.
    const double fx = (std::sin((double)y + x + index + depth + bg[1]) + 1) * 0.4 / 2 + 0.6;
    const double fy = (std::sin((double)x - y + index + depth + bg[4]) + 1) * 0.4 / 2 + 0.6;

    if (kind == 2) {
        DrawLimb(target, x, y, base, red, green, blue, extent);
    } else {
        const int pattern = CubeColour(red, green, blue) + (kind == 1 ? sprite::kBlobSecondStyle : 0);
        DrawScaledBlob(target, pattern, x, y, Floor(base * sx), Floor(base * sy));
        // Extent is a canvas coordinate, counted from the left and top edges. A root at 32 with
        // base 98 and stretch 0.3 reaches 7 pixels further, which gives 39.
        extent = std::max({extent, x + Floor(base / 256.0 * sx * 64), y + Floor(base / 256.0 * sy * 64)});
    }
    if (depth == 0) return;

    const int childBranches = Floor((std::sin((double)index + depth + base + bg[3]) + 1) * 4 / 2) + 2;
    for (int j = 0; j < branches; ++j) {
        const int px = x + Floor(base * 16 / 256.0 * sx);
        const int py = y + Floor(base * 16 / 256.0 * sy);
        // A child's base is 0.6 to 0.9 of its parent's, so 98 becomes 58 to 88 and the body tapers
        // outward.
        const int cb = Floor(((std::sin((double)y - depth - index + j + bg[2]) + 1) * 0.3 / 2 + 0.6) * base);
        int cx, cy;
        const GeneWave byDepth = BodyWave(bg, kDepthTurnWaves[0]), byBranch = BodyWave(bg, kBranchTurnWaves[0]);
        if (kind == 2) {
            // A limb's children follow the first turn waves without their amplitudes.
            cx = Floor(std::cos(depth * (double)byDepth.frequency / 2 + byDepth.phase) * sx * 14 + px);
            cy = Floor(std::sin(j * (double)byBranch.frequency / branches + byBranch.phase) * sy * 14 + py);
        } else {
            const double a1 = TurnAngle(BodyWave(bg, kBranchTurnWaves[1]), j, branches) +
                              TurnAngle(BodyWave(bg, kDepthTurnWaves[1]), depth, 2);
            const double a2 = TurnAngle(byBranch, j, branches) + TurnAngle(byDepth, depth, 2);
            const double a = a1 + a2;
            // The child sits at angle a from its parent, at a distance that grows with the scaled
            // size of both blobs, so large ones are set further apart.
            cx = Floor((px - Floor(cb * 16 / 256.0 * fx)) + std::cos(a) * (base * sx + cb * fx) * 14 / 256);
            cy = Floor((py - Floor(cb * 16 / 256.0 * fy)) + std::sin(a) * (base * sy + cb * fy) * 14 / 256);
        }
        DrawBodyNode(target, bg, depth - 1, childBranches, j, cx, cy, cb, fx, fy, extent);
    }
}

// Traces a curve of about 200 points from (x, y) and sets blobs along it. No genes come in:
// position, base and colour alone fix the curve, so a change to any of them reshapes the limb.
void DrawLimb(DrawTarget* target, int x, int y, int base, int red, int green, int blue, int& extent) {
    const double p = x, q = y, r = base, R = red, G = green, B = blue;
    // Runs from 0 to 2, which puts the a factors between -2 and 1, the f factors between 0.5 and
    // 4.5, and step between 1 and 6.
    auto wave = [](double v) { return std::sin(v) + 1; };
    const double a1 = wave((R + p) * q * 0.01) * 3 / 2 - 2;
    const double a2 = wave((B + r + p) * q * 0.01) * 3 / 2 - 2;
    const double a3 = wave((q - r - B) * p * 0.01) * 3 / 2 - 2;
    const double a4 = wave((r + q) * p * 0.01) * 3 / 2 - 2;
    const double f1 = wave(r * p * 0.01) * 4 / 2 + 0.5;
    const double f2 = wave((p - r - R) * q * 0.01) * 4 / 2 + 0.5;
    const double f3 = wave((p - B) * q * 0.01) * 4 / 2 + 0.5;
    const double f4 = wave((r + p) * q * 0.01) * 4 / 2 + 0.5;
    const double h1 = wave((G + p) * (r + q) * 0.01) * kFullTurn / 2;
    const double h2 = wave((p - G) * r * q * 0.01) * kFullTurn / 2;
    const double h3 = wave(r * p * 0.01) * kFullTurn / 2;
    const double h4 = wave((p - r) * q * 0.01) * kFullTurn / 2;
    const double ta = wave(r * q * p * 0.01) * 3 / 2 + 0.5;
    const double tf = wave((q - r) * p * 0.01) / 2;
    const double th = wave(q * p * 0.01) * kFullTurn / 2;
    const int step = Floor(wave((r + p) * (r + q)) * 5 / 2) + 1;   // no 0.01 here
    const int pattern = CubeColour(red, green, blue);

    double X = p, Y = q;
    int counter = 0;
    // The steps add up in float; a double would give slightly different sums and so other points.
    for (float t = 0; t < 10; t += 0.05f) {
        X += (std::sin(f1 * t + h1) * a1 + std::cos(f2 * t + h2) * a2) * r / 256;
        Y += (std::sin(f3 * t + h3) * a3 + std::sin(f4 * t + h4) * a4) * r / 256;
        // Never below 32, which is a reach of 8 pixels; with base 98 it can grow to 74, a reach of
        // 18.
        const int scale = Floor(wave(tf * t + th) * (ta * 32) / 2 * r / 256) + 32;
        const int reach = Floor(scale / 256.0 * 64);
        // Measured at every point, also at those the counter leaves undrawn, so step has no
        // influence on the radius.
        extent = std::max({extent, reach + Floor(X), reach + Floor(Y)});
        if (counter == 0) DrawScaledBlob(target, pattern, Floor(X), Floor(Y), scale, scale);
        if (++counter == step) counter = 0;
    }
}
