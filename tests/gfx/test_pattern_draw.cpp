// PatDraw: placement, clipping, mirroring, scaling and the row modes.
#include <climits>

#include "gfx/gfx_state.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
constexpr int kKey = 0;

struct PatDrawTest : ::testing::Test {
    void SetUp() override { ResetPatterns(); }
    void TearDown() override { PatFreeFrom(0); }
};

// The expected picture: column c of the placed image shows source column
// columnOf(c), row r shows source row rowOf(r); key pixels leave the canvas.
template <class ColumnOf, class RowOf>
Image Expected(const Image& im, int canvasW, int canvasH, uint8_t background, int left, int top, int placedW,
               int placedH, ColumnOf columnOf, RowOf rowOf) {
    Image out{canvasW, canvasH, std::vector<uint8_t>((size_t)canvasW * canvasH, background)};
    for (int r = 0; r < placedH; ++r)
        for (int c = 0; c < placedW; ++c) {
            int x = left + c, y = top + r;
            if (x < 0 || y < 0 || x >= canvasW || y >= canvasH) continue;
            int sx = columnOf(c), sy = rowOf(r);
            if (sx < 0 || sy < 0) continue;
            uint8_t p = im.At(sx, sy);
            if (p != kKey) out.px[(size_t)y * canvasW + x] = p;
        }
    return out;
}

Image Drawn(int canvasW, int canvasH, const PatternDraw& d, uint8_t background = 200) {
    Canvas c(canvasW, canvasH, background);
    DrawTarget t = c.Target();
    PatDraw(&t, &d);
    EXPECT_TRUE(c.GuardIntact());
    return c.Crop();
}
}  // namespace

TEST_F(PatDrawTest, ClippingOnEverySideShowsOnlyTheVisiblePart) {
    const Image im = RandomImage(13, 9, 7, kKey);
    const int n = MakeSlot(im, kKey);
    struct Case { int x, y; uint32_t flags; const char* what; };
    const Case cases[] = {
        {5, 4, 0, "inside"},          {-6, 4, 0, "left"},           {24, 4, 0, "right"},
        {5, -5, 0, "top"},            {5, 15, 0, "bottom"},         {-6, -5, 0, "top-left"},
        {24, 15, 0, "bottom-right"},  {-13, 4, 0, "touching left"}, {30, 4, 0, "touching right"},
        {5, -9, 0, "touching top"},   {5, 20, 0, "touching bottom"}, {-100, -100, 0, "far away"},
        {-6, -5, DrawMirror, "mirrored top-left"}, {24, 15, DrawMirror, "mirrored bottom-right"},
        {-6, -5, DrawUpsideDown, "upside down top-left"}, {24, 15, DrawUpsideDown, "upside down bottom-right"},
        {5, -5, DrawUpsideDown | DrawMirror, "both, clipped at the top"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const bool mirror = k.flags & DrawMirror, flip = k.flags & DrawUpsideDown;
        Image want = Expected(
            im, 30, 20, 200, k.x, k.y, 13, 9, [&](int c) { return mirror ? 12 - c : c; },
            [&](int r) { return flip ? 8 - r : r; });
        EXPECT_EQ(Drawn(30, 20, Draw(n, k.x, k.y, k.flags)).px, want.px);
    }
}

TEST_F(PatDrawTest, UpsideDownClippedAtTheTopLosesTheImagesBottomRows) {
    Image im{1, 4, {1, 2, 3, 4}};   // top row 1 ... bottom row 4
    const int n = MakeSlot(im, kKey);
    Image got = Drawn(1, 4, Draw(n, 0, -2, DrawUpsideDown));
    // Upside down the rows read 4 3 2 1; the two above the canvas (4 and 3) are cut.
    EXPECT_EQ(got.px, (std::vector<uint8_t>{2, 1, 200, 200}));
}

TEST_F(PatDrawTest, ScaleOf256DrawsAsUnscaled) {
    const Image im = RandomImage(11, 7, 3, kKey);
    const int n = MakeSlot(im, kKey);
    const Image plain = Drawn(20, 12, Draw(n, 3, 2));
    EXPECT_EQ(Drawn(20, 12, Draw(n, 3, 2, DrawScaleX, 256, 999)).px, plain.px);
    EXPECT_EQ(Drawn(20, 12, Draw(n, 3, 2, DrawScaleY, 999, 256)).px, plain.px);
    // with yScale 256 the wave bits are ignored too
    PatternDraw d = Draw(n, 3, 2, DrawScaledCopy | 0x600, 256, 256);
    d.wavePeriod = 0;
    d.waveAmplitude = 40;
    EXPECT_EQ(Drawn(20, 12, d).px, plain.px);
}

TEST_F(PatDrawTest, HorizontalShrinkAndEnlargeOf32Pixels) {
    const Image im = RandomImage(32, 3, 11, -1);
    const int n = MakeSlot(im, -1);
    struct Case { int scale; uint32_t flags; int placed; int (*column)(int); };
    const Case cases[] = {
        {128, DrawScaleX, 16, [](int c) { return 2 * c; }},
        {512, DrawScaleX, 64, [](int c) { return c / 2; }},
        {128, DrawScaleX | DrawMirror, 16, [](int c) { return 30 - 2 * c; }},
        {512, DrawScaleX | DrawMirror, 64, [](int c) { return 31 - c / 2; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scale);
        Image want = Expected(im, 70, 3, 200, 2, 0, k.placed, 3, k.column, [](int r) { return r; });
        EXPECT_EQ(Drawn(70, 3, Draw(n, 2, 0, k.flags, k.scale)).px, want.px);
    }
}

TEST_F(PatDrawTest, ScaledDrawClippedOnTheLeftMatchesTheUnclippedOne) {
    const Image im = RandomImage(20, 2, 5, kKey);
    const int n = MakeSlot(im, kKey);
    for (int scale : {100, 128, 200, 300, 384, 512, 700}) {
        for (uint32_t mirror : {0u, (uint32_t)DrawMirror}) {
            SCOPED_TRACE(scale);
            const Image whole = Drawn(60, 2, Draw(n, 20, 0, DrawScaleX | mirror, scale));
            const Image cut = Drawn(60, 2, Draw(n, -7, 0, DrawScaleX | mirror, scale));
            for (int x = 0; x < 33; ++x)
                for (int y = 0; y < 2; ++y) ASSERT_EQ(cut.At(x, y), whole.At(x + 27, y)) << x;
        }
    }
}

TEST_F(PatDrawTest, VerticalScaleRepeatsAndDropsRows) {
    Image im{1, 4, {1, 2, 3, 4}};
    const int n = MakeSlot(im, kKey);
    // 384/256: from the bottom the source rows fill 1, 2, 1, 2 destination rows.
    EXPECT_EQ(Drawn(1, 6, Draw(n, 0, 0, DrawScaleY, 256, 384)).px, (std::vector<uint8_t>{1, 1, 2, 3, 3, 4}));
    EXPECT_EQ(Drawn(1, 8, Draw(n, 0, 0, DrawScaleY, 256, 512)).px, (std::vector<uint8_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    // Shrinking keeps every other row counted from the bottom.
    EXPECT_EQ(Drawn(1, 2, Draw(n, 0, 0, DrawScaleY, 256, 128)).px, (std::vector<uint8_t>{2, 4}));
    // Stretch with gaps: each source row once, the rest of its span untouched.
    EXPECT_EQ(Drawn(1, 8, Draw(n, 0, 0, 0x700, 256, 512)).px,
              (std::vector<uint8_t>{200, 1, 200, 2, 200, 3, 200, 4}));
    // The same stretch with its lowest rows clipped continues the pattern.
    EXPECT_EQ(Drawn(1, 3, Draw(n, 0, 0, DrawScaleY, 256, 512)).px, (std::vector<uint8_t>{1, 1, 2}));
}

TEST_F(PatDrawTest, RowModesThatDrawNothingOrPlainly) {
    const Image im = RandomImage(8, 8, 9, kKey);
    const int n = MakeSlot(im, kKey);
    const Image blank = Drawn(12, 12, Draw(n, 99, 99));
    const Image plain = Drawn(12, 12, Draw(n, 2, 2));
    PatternDraw d = Draw(n, 2, 2, 0x600);
    EXPECT_EQ(Drawn(12, 12, d).px, blank.px) << "row mode 6";
    d = Draw(n, 2, 2, DrawWaveY);
    d.wavePeriod = 0;
    EXPECT_EQ(Drawn(12, 12, d).px, blank.px) << "vertical wave without a period";
    d = Draw(n, 2, 2, DrawWaveX);
    d.waveAmplitude = 0;
    d.wavePeriod = 5;
    EXPECT_EQ(Drawn(12, 12, d).px, plain.px) << "horizontal wave without amplitude";
    d.waveAmplitude = 30;
    d.wavePeriod = 0;
    EXPECT_EQ(Drawn(12, 12, d).px, plain.px) << "horizontal wave without a period";
}

TEST_F(PatDrawTest, HorizontalWaveShiftsRowsAndFlipsWithANegativePeriod) {
    Image im{1, 4, {1, 2, 3, 4}};
    const int n = MakeSlot(im, kKey);
    PatternDraw d = Draw(n, 20, 0, DrawWaveX);
    d.waveAmplitude = 16;          // shift = (127 * 16) >> 7 = 15 at phase 64
    d.wavePhase = 64;
    d.wavePeriod = 1 << 20;        // the index stays at the phase
    Image got = Drawn(40, 4, d);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(got.At(35, y), 4 - (3 - y)) << y;
    d.wavePeriod = -(1 << 20);     // rows alternate +15 and -16, from the bottom row up
    got = Drawn(40, 4, d);
    EXPECT_EQ(got.At(35, 3), 4);
    EXPECT_EQ(got.At(4, 2), 3);
    EXPECT_EQ(got.At(35, 1), 2);
    EXPECT_EQ(got.At(4, 0), 1);
}

TEST_F(PatDrawTest, VerticalWaveStaysInsideTheImage) {
    const Image im = RandomImage(6, 40, 21, -1);
    const int n = MakeSlot(im, -1);
    for (int phase = 0; phase < 256; phase += 16) {
        for (uint32_t flags : {(uint32_t)DrawWaveY, (uint32_t)(DrawWaveY | DrawScaleY)}) {
            PatternDraw d = Draw(n, 0, 0, flags, 256, 300);
            d.wavePeriod = 3;
            d.wavePhase = phase;
            Image got = Drawn(6, 50, d);
            const int placed = (flags & DrawScaleY) ? 46 : 40;
            // every drawn row is one of the image's rows
            for (int y = 0; y < placed; ++y) {
                bool found = false;
                for (int r = 0; r < 40 && !found; ++r)
                    found = std::memcmp(&got.px[(size_t)y * 6], &im.px[(size_t)r * 6], 6) == 0;
                ASSERT_TRUE(found) << "row " << y << " phase " << phase;
            }
        }
    }
}

TEST_F(PatDrawTest, HotSpotIsPlacedAtTheDrawPosition) {
    const Image im = RandomImage(8, 6, 4, kKey);
    const int n = MakeSlot(im, kKey);
    gfx.patterns.slots[n].hotX = 4;
    gfx.patterns.slots[n].hotY = 2;
    Image want = Expected(
        im, 20, 20, 200, 6, 8, 8, 6, [](int c) { return c; }, [](int r) { return r; });
    EXPECT_EQ(Drawn(20, 20, Draw(n, 10, 10)).px, want.px);
    // scaled: the hot spot scales with the image
    Image big = Expected(
        im, 20, 20, 200, 2, 6, 16, 12, [](int c) { return c / 2; }, [](int r) { return r / 2; });
    EXPECT_EQ(Drawn(20, 20, Draw(n, 10, 10, DrawScaledCopy, 512, 512)).px, big.px);
}

TEST_F(PatDrawTest, EmptyOrRowlessSlotsAndHugeScalesDrawNothingAndStayInBounds) {
    const Image im = RandomImage(8, 8, 4, kKey);
    const int n = MakeSlot(im, kKey);
    const Image blank = Drawn(16, 16, Draw(n, 99, 99));
    EXPECT_EQ(Drawn(16, 16, Draw(1279, 0, 0)).px, blank.px);
    EXPECT_EQ(Drawn(16, 16, Draw(5000, 0, 0)).px, blank.px);
    EXPECT_EQ(Drawn(16, 16, Draw(-3, 0, 0)).px, blank.px);
    // the largest scale a caller can pass: a placed size beyond 32 bits is refused
    const int wide = MakeSlot(RandomImage(4000, 1, 2, -1), -1);
    EXPECT_EQ(Drawn(16, 16, Draw(wide, 0, 0, DrawScaledCopy, INT_MAX, INT_MAX)).px, blank.px);
    // one that still fits fills the clip rectangle from the first pixel
    Image huge = Drawn(16, 16, Draw(n, 0, 0, DrawScaledCopy, INT_MAX, INT_MAX));
    EXPECT_EQ(huge.px, std::vector<uint8_t>(256, im.At(0, 0) ? im.At(0, 0) : 200));
    // zero and negative scales place nothing
    EXPECT_EQ(Drawn(16, 16, Draw(n, 0, 0, DrawScaledCopy, 0, 256)).px, blank.px);
    EXPECT_EQ(Drawn(16, 16, Draw(n, 0, 0, DrawScaledCopy, 256, -40)).px, blank.px);
    // a slot left without rows (its rebuild failed) is never read through them
    uint8_t* rows = gfx.patterns.slots[n].rows;
    gfx.patterns.slots[n].rows = nullptr;
    EXPECT_EQ(Drawn(16, 16, Draw(n, 0, 0)).px, blank.px);
    gfx.patterns.slots[n].rows = rows;
}

TEST_F(PatDrawTest, TheBlitterTableAliasesTheCopyBlitters) {
    const Image im = RandomImage(10, 5, 8, kKey);
    const int n = MakeSlot(im, kKey);
    for (int k = 0; k < 4; ++k) {
        for (int alias : {20 + k, 24 + k, 28 + k}) {
            EXPECT_EQ(blitterTable.entries[alias], blitterTable.entries[k]);
        }
        if (k < 2) {
            EXPECT_EQ(blitterTable.entries[32 + k], blitterTable.entries[k]);
        }
    }
    // 34 leaves every second column of a doubled sprite alone; 2 fills them
    Image gaps = Drawn(20, 5, Draw(n, 0, 0, 34, 512), 200);
    Image full = Drawn(20, 5, Draw(n, 0, 0, 2, 512), 200);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 20; ++x) {
            if (x % 2) {
                EXPECT_EQ(gaps.At(x, y), 200);
            } else {
                EXPECT_EQ(gaps.At(x, y), full.At(x, y));
            }
        }
}

// Row mode 3, the horizontal wave over a vertical stretch, worked by hand. The
// image is 3 x 4, row r showing 10 (r + 1) + column. yScale 384 places 6 rows;
// in drawing order (from the bottom) row j shows source row
// floor(j * floor(256 rows / 384) / rows) from the bottom and is shifted by
// (SineTable[64 j & 255] * 20) >> 7 with period 8: 0, 19, 0, -20, 0, 19.
TEST_F(PatDrawTest, StretchedHorizontalWaveRowsWorkedByHand) {
    Image im{3, 4, {10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42}};
    const int n = MakeSlot(im, kKey);
    struct Row { int left, imageRow; };
    struct Case { int x, canvasW, canvasH; std::vector<Row> rows; const char* what; } cases[] = {
        // from the top: j = 5 ... 0; source rows 3, 2, 2, 1, 0, 0 from the bottom
        {25, 50, 6, {{44, 0}, {25, 1}, {5, 1}, {25, 2}, {44, 3}, {25, 3}}, "inside"},
        {18, 39, 6, {{37, 0}, {18, 1}, {-2, 1}, {18, 2}, {37, 3}, {18, 3}}, "cut at both sides"},
        // two rows cut at the bottom: 4 rows left, starting at source row
        // floor(2 * 256 / 384) = 1 and stepping floor(4 * 256 / 384) = 2 over 4
        {25, 50, 4, {{5, 1}, {25, 1}, {44, 2}, {25, 2}}, "cut at the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image want{c.canvasW, c.canvasH, std::vector<uint8_t>((size_t)c.canvasW * c.canvasH, 200)};
        for (int y = 0; y < c.canvasH; ++y)
            for (int k = 0; k < 3; ++k) {
                const int x = c.rows[y].left + k;
                if (x >= 0 && x < c.canvasW) want.px[(size_t)y * c.canvasW + x] = im.At(k, c.rows[y].imageRow);
            }
        PatternDraw d = Draw(n, c.x, 0, DrawScaleY | DrawWaveX, 256, 384);
        d.waveAmplitude = 20;
        d.wavePeriod = 8;
        d.wavePhase = 0;
        EXPECT_EQ(Drawn(c.canvasW, c.canvasH, d).px, want.px);
    }
}
