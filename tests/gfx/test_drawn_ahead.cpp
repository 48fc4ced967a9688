// Scaled draws served from what was drawn ahead against the general walk: the
// same pixels for every size, scale, flag and place, and a slot that changes
// is walked again.
#include "gfx/drawn_ahead.h"
#include "gfx/placed_draw.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {

struct DrawnAheadTest : ::testing::Test {
    void SetUp() override {
        ResetPatterns();
        DrawnAheadClear();
    }
    void TearDown() override {
        PatFreeFrom(0);
        DrawnAheadClear();
    }
    // The draw through PatDraw (twice, so the second is certainly served from
    // what was drawn ahead) and through the walk alone, over the same noise.
    static void ExpectSameAsWalked(const PatternDraw& d) {
        Canvas served(60, 50), walked(60, 50);
        uint32_t seed = 11;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) served.Ref(x, y) = walked.Ref(x, y) = (uint8_t)Lcg(seed);
        DrawTarget a = served.Target(), b = walked.Target();
        PatDraw(&a, &d);
        PatDraw(&a, &d);
        PatDrawWalked(&b, &d);
        EXPECT_EQ(served.Crop().px, walked.Crop().px);
        EXPECT_TRUE(served.GuardIntact());
    }
};

struct Case {
    int width, height;
    int key;            // -1: no transparent pixel
    int xScale, yScale;
};

TEST_F(DrawnAheadTest, EveryScaledDrawMatchesTheWalk) {
    const Case cases[] = {
        {1, 1, -1, 128, 128},   {3, 5, 0, 512, 512},     {16, 16, 0, 96, 96},    {16, 16, 0, 48, 48},
        {32, 32, -1, 768, 768}, {32, 32, 7, 256, 512},   {32, 32, 7, 512, 256},  {17, 9, 0, 200, 37},
        {40, 30, 0, 255, 257},  {40, 30, 0, 1, 1},       {24, 24, 3, 768, 128},  {50, 40, 0, 160, 160},
    };
    const uint32_t flagsOf[] = {DrawScaledCopy, DrawScaledCopyUpsideDown, DrawScaledCopy | DrawMirror,
                                DrawScaleX, DrawScaleY};
    for (const Case& c : cases) {
        Image im = RandomImage(c.width, c.height, (uint32_t)(c.width * 31 + c.height), c.key);
        const int n = MakeSlot(im, c.key < 0 ? 0 : c.key);
        gfx.patterns.slots[n].hotX = (int16_t)(c.width / 3);
        gfx.patterns.slots[n].hotY = (int16_t)(c.height / 2);
        for (uint32_t flags : flagsOf) {
            // inside, touching each clip edge from inside, and across each edge
            const int w = c.width * c.xScale / 256, h = c.height * c.yScale / 256;
            const int hx = c.width / 3 * c.xScale / 256, hy = c.height / 2 * c.yScale / 256;
            const int places[][2] = {{20, 20},         {hx, hy},          {60 - w + hx, 50 - h + hy},
                                     {hx - 1, 20},     {20, hy - 1},      {61 - w + hx, 20},
                                     {20, 51 - h + hy}, {-w, 20},          {70, 70}};
            for (const auto& p : places) {
                SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " key " << c.key << " scales "
                                                << c.xScale << "/" << c.yScale << " flags " << flags << " at "
                                                << p[0] << "," << p[1]);
                ExpectSameAsWalked(Draw(n, p[0], p[1], flags, c.xScale, c.yScale));
            }
        }
        PatFree(n);
    }
}

// A slot drawn ahead and then changed in any way is drawn as it is now.
TEST_F(DrawnAheadTest, AChangedSlotIsDrawnAsItIsNow) {
    const int n = MakeSlot(RandomImage(20, 20, 1, 0), 0);
    ExpectSameAsWalked(Draw(n, 10, 10, DrawScaledCopy, 128, 128));

    DrawTarget t;   // redrawn through its DIB
    ASSERT_EQ(PatOpen(&t, n), 1);
    for (int y = 0; y < 20; ++y) t.base[t.offset + y * t.step + y] = 200;
    ASSERT_EQ(PatFinish(&t, n), 1);
    ExpectSameAsWalked(Draw(n, 10, 10, DrawScaledCopy, 128, 128));

    gfx.patterns.slots[n].hotX = 7;   // a hot spot moved by hand, the rows as they were
    ExpectSameAsWalked(Draw(n, 10, 10, DrawScaledCopy, 128, 128));

    PatFree(n);     // made anew at the same number, with another size
    ASSERT_EQ(MakeSlot(RandomImage(30, 12, 2, 0), 0, n), n);
    ExpectSameAsWalked(Draw(n, 10, 10, DrawScaledCopy, 128, 128));
}

// Only scaled copies are served; the draws that keep the walk still draw as
// it does: an opaque run slot (drawn into through its rows), the other kinds,
// row effects and a scale of 256.
TEST_F(DrawnAheadTest, DrawsItDoesNotServeAreLeftToTheWalk) {
    const int n = MakeSlot(RandomImage(20, 20, 3, 0), 0);
    Canvas c(60, 50);
    DrawTarget t = c.Target();
    PatternDraw plain = Draw(n, 10, 10, DrawScaledCopy, 256, 256);
    PatternDraw convert = Draw(n, 10, 10, DrawScaledCopy | 0x08, 128, 128);
    PatternDraw wave = Draw(n, 10, 10, 0x202, 128, 256);
    wave.waveAmplitude = 3;
    wave.wavePeriod = 5;
    for (const PatternDraw& d : {plain, convert, wave}) EXPECT_FALSE(DrawnAhead(&t, &d));
    EXPECT_TRUE(DrawnAhead(&t, &(const PatternDraw&)Draw(n, 10, 10, DrawScaledCopy, 128, 128)));

    DrawTarget rows;
    const int opaque = PatAlloc2(&rows, -1, 8, 8, nullptr, 5, -1);
    ASSERT_GE(opaque, 0);
    const PatternDraw d = Draw(opaque, 10, 10, DrawScaledCopy, 128, 128);
    EXPECT_FALSE(DrawnAhead(&t, &d));
}
}  // namespace
