// The body drawn from the genome: reproducible to the pixel, measured while
// drawn, and limbs in place of blobs where the genes say so.
#include <cmath>

#include "gfx/gfx_state.h"
#include "sim/creature_body.h"
#include "sim_world.h"

namespace {
struct CreatureBody : SimWorld {
    Creature RandomGenome(uint32_t seed) {
        SeedRandom(seed);
        Creature c;
        CreateRandomCreature(c, 2, -1, 400, 350);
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
};

TEST_F(CreatureBody, TheSameGenomeGivesTheSameSpriteAndRadius) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        Creature a = RandomGenome(seed), b = a;
        BuildCreatureSprite(a, 900, 2);
        BuildCreatureSprite(b, 901, 2);
        EXPECT_EQ(a.patternSlot, 900);
        EXPECT_EQ(b.patternSlot, 901);
        EXPECT_GT(PaintedPixels(900), 0);
        EXPECT_EQ(SlotPixels(900), SlotPixels(901)) << seed;
        EXPECT_EQ(a.radius, b.radius);
        EXPECT_GT(a.radius, 32);   // the root blob alone reaches past the middle
        // Drawing again into the same slot gives the same again.
        BuildCreatureSprite(b, 901, 2);
        EXPECT_EQ(SlotPixels(900), SlotPixels(901));
    }
    Creature a = RandomGenome(1), other = RandomGenome(2);
    BuildCreatureSprite(a, 900, 2);
    BuildCreatureSprite(other, 901, 2);
    EXPECT_NE(SlotPixels(900), SlotPixels(901));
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

TEST_F(CreatureBody, ALimbNodeAtDepthZeroDrawsOnlyItsLimb) {
    // Genes that make the root a limb: floor((sin(bg1 * 10 + 32) + 1) * 5) > 8.
    Creature c = RandomGenome(9);
    float bg1 = 0;
    while (std::floor((std::sin(bg1 * 10.0 + 32) + 1) * 10 / 2) <= 8) bg1 += 0.001f;
    c.bodyGene[1] = bg1;
    int nodeExtent = 0, limbExtent = 0;
    const auto node = Drawn(900, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 0, 5, 0, 32, 32, 98, 0.3, 0.3, nodeExtent); });
    const auto red = (int)std::floor(std::sin(0 * (double)c.bodyGene[28] + c.bodyGene[29]) * c.bodyGene[27] +
                                     std::sin(0 * (double)c.bodyGene[19] + c.bodyGene[20]) * c.bodyGene[18] + 128);
    const auto green = (int)std::floor(std::sin((double)c.bodyGene[32]) * c.bodyGene[30] +
                                       std::sin((double)c.bodyGene[23]) * c.bodyGene[21] + 128);
    const auto blue = (int)std::floor(std::sin((double)c.bodyGene[35]) * c.bodyGene[33] +
                                      std::sin((double)c.bodyGene[26]) * c.bodyGene[24] + 128);
    const auto limb = Drawn(901, [&](DrawTarget* t) { DrawLimb(t, 32, 32, 98, red, green, blue, limbExtent); });
    EXPECT_GT(PaintedPixels(900), 0);
    EXPECT_EQ(node, limb);
    EXPECT_EQ(nodeExtent, limbExtent);

    // Above depth 0 the limb node still has children.
    int deeperExtent = 0;
    const auto deeper = Drawn(902, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 1, 5, 0, 32, 32, 98, 0.3, 0.3, deeperExtent); });
    EXPECT_NE(deeper, limb);
    EXPECT_GE(deeperExtent, limbExtent);
}

TEST_F(CreatureBody, TheRadiusIsMeasuredEvenWhereDrawingIsClipped) {
    // A node far off the pattern draws nothing but still counts.
    Creature c = RandomGenome(11);
    c.bodyGene[1] = 0;
    int extent = 0;
    const auto pixels = Drawn(900, [&](DrawTarget* t) { DrawBodyNode(t, c.bodyGene, 0, 3, 0, 300, 300, 98, 0.5, 0.5, extent); });
    EXPECT_EQ(PaintedPixels(900), 0);
    EXPECT_GE(extent, 300);
}
}  // namespace
