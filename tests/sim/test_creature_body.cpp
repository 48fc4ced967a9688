// The body drawn from the genome, checked against bodies worked out by hand
// from the genes: which blob each node uses, where it lands, how big it is and
// how far the body reaches. The stand-in blobs are discs of radius 30 in a
// 64 x 64 square with their hot spot at the top left, in colour c % 250 + 1,
// so a blob drawn at (x, y) with scale s covers a disc of radius 30 s / 256
// around (x + 32 s / 256, y + 32 s / 256). The pixels checked lie well inside
// or well outside those discs.
#include <cmath>
#include <numbers>
#include <utility>

#include "gfx/gfx_state.h"
#include "sim/creature_body.h"
#include "support/sim_world.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct Pixel {
    int x, y, colour;
};

struct CreatureBody : SimWorld {
    Creature RandomGenome(uint32_t seed) {
        SeedRandom(seed);
        Creature c;
        CreateRandomCreature(c, 2, -1, 400, 350);
        return c;
    }
    // Every body gene 0 but those given; a zero gene switches its term off.
    static Creature Genome(std::initializer_list<std::pair<int, double>> genes) {
        Creature c{};
        c.patternSlot = -1;
        for (auto [i, v] : genes) c.bodyGene[i] = (float)v;
        return c;
    }
    // Draws through `draw` into a fresh 64 x 64 slot and returns its pixels.
    template <typename F>
    std::vector<uint8_t> Drawn(int slot, F draw) {
        DrawTarget t;
        EXPECT_EQ(PatAlloc2(&t, slot, 64, 64, PatColours(0), 0, 0), slot);
        draw(&t);
        PatFinish(&t, slot);
        return SlotPixels(slot);
    }
    static void ExpectPixels(const std::vector<uint8_t>& pixels, std::initializer_list<Pixel> expected) {
        ASSERT_EQ(pixels.size(), 64u * 64u);
        for (const Pixel& p : expected)
            EXPECT_EQ(pixels[p.y * 64 + p.x], p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
};

TEST_F(CreatureBody, ARootAloneIsOneBlobOfItsCubeColourAndScale) {
    // Root at (32, 32), base 98, depth 0, index 0:
    //   red   128 + 110 sin(pi/2) = 237 -> level 5
    //   green 128 +  80 sin(-pi/2) = 48 -> level 1
    //   blue  128                       -> level 3, so blob 24 + 36*5 + 6*1 + 3 = 213, drawn in 214
    //   kind 0: sin(bg0 * 100 + 32) = sin(36) < 0; no limb: floor((sin(32) + 1) * 5) = 7
    //   scale floor(98 * 0.48) = 47 with s = 0.3 + 0.2 sin(bg10) = 0.48, an 11-pixel square from 32
    //   radius 32 + floor(98 / 256 * 0.48 * 64) = 32 + 11 = 43
    const Creature c = Genome({{0, 0.04}, {10, std::asin(0.9)}, {27, 110}, {29, kPi / 2}, {30, 80}, {32, -kPi / 2}});
    // The slot held another body before; building over it clears it first.
    Creature other = RandomGenome(1);
    BuildCreatureSprite(other, 900, 2);
    ASSERT_GT(PaintedPixels(900), 0);

    Creature body = c;
    BuildCreatureSprite(body, 900, 0);
    EXPECT_EQ(body.patternSlot, 900);
    EXPECT_EQ(body.radius, 43);
    const auto pixels = SlotPixels(900);
    ExpectPixels(pixels, {{38, 38, 214}, {36, 41, 214},   // inside the disc around (37.9, 37.9), radius 5.5
                          {31, 34, 0}, {43, 34, 0}, {36, 43, 0}, {32, 32, 0}});
    int painted = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t p = pixels[y * 64 + x];
            if (!p) continue;
            ++painted;
            EXPECT_EQ(p, 214) << x << ", " << y;
            EXPECT_TRUE(x >= 32 && x < 43 && y >= 32 && y < 43) << x << ", " << y;
        }
    EXPECT_GT(painted, 60);   // the whole disc of radius 5.5, not a few stray pixels
}

TEST_F(CreatureBody, ATreeOfDepthOneDrawsTheRootThenEachChildWhereItsDirectionPoints) {
    // Body depth 1, s = 0.48 as above; two branches: sin(bg0 + bg1 + bg2) = sin(-1.58) = -1.0, floor(0) + 2.
    // Root (depth 1, index 0) at (32, 32), scale 47, kind 0 (sin(42 + 33) = -0.39):
    //   red 128 + 110 sin(pi/2 * 1) = 237 -> 5, green 128 -> 3, blue 128 - 100 sin(pi/2 * 1) = 28 -> 1:
    //   blob 24 + 180 + 18 + 1 = 223, drawn in 224.
    // Children's factors: fx = (sin(65 + bg1) + 1) * 0.2 + 0.6 = 0.940, fy = (sin(1 + bg4) + 1) * 0.2 + 0.6 = 0.608;
    // both start from px = py = 32 + floor(98 / 16 * 0.48) = 34.
    // Child 0: cb = floor(((sin(31 - 2.2) + 1) * 0.15 + 0.6) * 98) = 66, direction a = sin(-0.3) * 0.45 * 6.28318 = -0.836,
    //   x = floor(34 - floor(66 / 16 * 0.940) + cos(a) * (47.04 + 62.0) * 14 / 256) = floor(31 + 4.0) = 35,
    //   y = floor(34 - floor(66 / 16 * 0.608) + sin(a) * (47.04 + 40.1) * 14 / 256) = floor(32 - 3.5) = 28,
    //   scales floor(66 * 0.940) = 62, floor(66 * 0.608) = 40; depth 0, index 0: all channels 128 -> blob 153;
    //   kind 1 (sin(42 + 35) = 1.0), so blob 153 + 216 = 369, drawn in 120.
    // Child 1: cb = floor(((sin(32 - 2.2) + 1) * 0.15 + 0.6) * 98) = 58, a = sin(pi/2 - 0.3) * 0.45 * 6.28318 = 2.70,
    //   x = floor(34 - 3 - 0.905 * (47.04 + 54.5) * 14 / 256) = 25, y = floor(34 - 2 + 0.426 * (47.04 + 35.3) * 14 / 256) = 33,
    //   scales floor(58 * 0.940) = 54, floor(58 * 0.608) = 35; green 128 + 100 sin(pi/2) = 227 -> 5, so
    //   blob 24 + 108 + 30 + 3 = 165, drawn in 166; kind 0 (sin(42 + 26) = -0.90).
    // No node is a limb: sin(bg1 * 10 + x + index + depth) stays below 0.8 for all three.
    // Radius: child 0 reaches 35 + floor(66 / 256 * 0.940 * 64) = 50, past the root's 43 and child 1's 41.
    Creature c = Genome({{0, 0.42}, {1, 0.2}, {2, -2.2}, {4, 4}, {10, std::asin(0.9)},
                         {15, 0.45}, {16, kPi}, {17, -0.3},
                         {18, 110}, {19, kPi / 2}, {24, -100}, {25, kPi / 2}, {30, 100}, {31, kPi / 2}});
    BuildCreatureSprite(c, 900, 1);
    EXPECT_EQ(c.radius, 50);
    ExpectPixels(SlotPixels(900), {
        {36, 41, 224}, {41, 38, 224},   // the root's lower part, which neither child covers
        {38, 34, 120},                   // child 0, above and right of the root's middle
        {29, 39, 166},                   // child 1, left of the root
        {50, 31, 0}, {40, 27, 0}, {34, 30, 0}, {25, 33, 0}, {43, 38, 0}, {28, 41, 0}, {36, 43, 0},
    });
}

TEST_F(CreatureBody, ANewSlotIsTakenWhenNoneIsGiven) {
    Creature c = RandomGenome(5);
    const int before = gfx.patterns.slotCount;
    BuildCreatureSprite(c, -1, 2);
    EXPECT_EQ(c.patternSlot, before);
    EXPECT_EQ(gfx.patterns.slots[before].width, 64);
    CentreCreatureSprite(c.patternSlot);
    EXPECT_EQ(gfx.patterns.slots[before].hotX, 32);
    EXPECT_EQ(gfx.patterns.slots[before].hotY, 32);
}

TEST_F(CreatureBody, ALimbNodeDrawsItsLimbAndPlacesItsChildrenByTheLimbRule) {
    // bg1 = 0.05 makes a node at (32, 32) a limb at depth 0 and 1:
    // floor((sin(0.5 + 32) + 1) * 5) = 9 and floor((sin(0.5 + 33) + 1) * 5) = 9, both above 8.
    // Red gets 110 sin(depth * pi/2): 128 at depth 0, 237 at depth 1; green and blue stay 128.
    const Creature c = Genome({{1, 0.05}, {18, 110}, {19, kPi / 2}});

    // At depth 0 the node is nothing but DrawLimb in grey (128, 128, 128) -> blob 153, drawn in 154.
    int nodeExtent = 0, limbExtent = 0;
    const auto node = Drawn(900, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 0, 2, 0, 32, 32, 98, 0.3, 0.3, nodeExtent); });
    const auto limb = Drawn(901, [&](DrawTarget* t) { DrawLimb(t, 32, 32, 98, 128, 128, 128, limbExtent); });
    EXPECT_EQ(node, limb);
    // The limb's path runs between x 28 and 35 and y 11 and 34 with blobs of scale 37 to 38,
    // so it reaches 35 + floor(38 / 4) = 44.
    EXPECT_EQ(limbExtent, 44);
    EXPECT_EQ(nodeExtent, 44);
    ExpectPixels(node, {{36, 25, 154}, {50, 25, 0}, {36, 45, 0}, {20, 30, 0}});
    for (uint8_t p : node) EXPECT_TRUE(p == 0 || p == 154) << (int)p;

    // At depth 1 the limb (red 237 -> blob 24 + 180 + 18 + 3 = 225, drawn in 226) still has children.
    // Both sit at (floor(cos(0) * 0.3 * 14 + 33), floor(sin(0) * 0.3 * 14 + 33)) = (37, 33), with
    // px = py = 32 + floor(98 / 16 * 0.3) = 33, and take the limb node's own factors
    // fx = (sin(65.05) + 1) * 0.2 + 0.6 = 0.960 and fy = (sin(1) + 1) * 0.2 + 0.6 = 0.968.
    // Child 1 is drawn last: cb = floor(((sin(32) + 1) * 0.15 + 0.6) * 98) = 81, scales
    // floor(81 * 0.960) = 77 and floor(81 * 0.968) = 78, kind 1 (sin(38) = 0.30; floor((sin(38.5) + 1) * 5) = 8,
    // no limb), grey -> blob 369, drawn in 120;
    // it reaches 37 + floor(81 / 256 * 0.960 * 64) = 56, past the limb's 46.
    int deeperExtent = 0;
    const auto deeper = Drawn(902, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 1, 2, 0, 32, 32, 98, 0.3, 0.3, deeperExtent); });
    EXPECT_EQ(deeperExtent, 56);
    ExpectPixels(deeper, {
        {30, 20, 226},                                   // the limb, up and left where no child reaches
        {46, 42, 120}, {40, 43, 120}, {46, 35, 120},     // inside child 1's disc around (46.6, 42.8)
        {36, 43, 0}, {46, 32, 0}, {58, 42, 0},           // just beyond it
    });
}

TEST_F(CreatureBody, TheRadiusCountsWhatTheSpriteClipsAway) {
    // All genes 0: at (x, y) a depth-0 node is a blob of kind 0 when sin(x) < 0, grey -> blob 153, drawn
    // in 154; at scale 0.5 it is floor(98 * 0.5) = 49 across 12 pixels and reaches 12 past its corner.
    const Creature c = Genome({});
    struct Case {
        int x, y, extent, painted;
    };
    // sin(56) = -0.52, sin(300) = -1.00, sin(10) = -0.54: kind 0 and no limb in each case.
    for (const Case& k : {Case{56, 56, 68, 1}, Case{300, 10, 312, 0}, Case{10, 300, 312, 0}}) {
        int extent = 0;
        const auto pixels = Drawn(900, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 0, 3, 0, k.x, k.y, 98, 0.5, 0.5, extent); });
        EXPECT_EQ(extent, k.extent) << k.x << ", " << k.y;
        EXPECT_EQ(PaintedPixels(900) > 0, k.painted == 1) << k.x << ", " << k.y;
        // The blob at (56, 56) is cut at the edge: its disc around (62.1, 62.1) shows in the corner.
        if (k.painted) ExpectPixels(pixels, {{62, 62, 154}, {60, 60, 154}, {55, 62, 0}});
    }
}
}  // namespace
