// Presenting, clearing, the blitter path, the clipboard copy and palettes.
#include "gfx/vexel.h"

#include "gfx/gfx_state.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
struct Blt { int x, y, w, h, sx, sy; };
std::vector<Blt> blts;
int locks = 0;
// Stands in for the platform blt: it notes the destination rectangle and source corner, draws
// nothing and reports success, so tests can check how a present is split up.
int RecordBlt(int, int x, int y, int w, int h, VEXEL*, int sx, int sy) {
    blts.push_back({x, y, w, h, sx, sy});
    return 1;
}
// Counts the call, then does the real memory lock, so drawing still works while a test checks
// whether the buffer was locked at all.
int CountLock(VEXEL* v) {
    ++locks;
    return memoryScreenOps.lock(v);
}

struct PresentTest : ::testing::Test {
    VEXEL v{};
    void SetUp() override {
        ResetPatterns();
        blts.clear();
        locks = 0;
        VexelInitEx(&v, 1);
    }
    // The screen operations and display depth are globals shared with other tests, so whatever a
    // test replaced is put back here, the operations before the buffer is released.
    void TearDown() override {
        gfx.screenOps = memoryScreenOps;
        VexelEnd(&v);
        gfx.screen.displayBitsPerPixel = 32;
    }
    // Takes picture coordinates with row 0 at the top; going through row0Offset and rowStep keeps
    // that true for either orientation of the buffer.
    uint8_t& Pixel(int x, int y) { return v.pixels[v.row0Offset + y * v.rowStep + x]; }
};
}  // namespace

TEST_F(PresentTest, PresentsThroughThePlatformWithThePalette) {
    VexelSize(&v, 7, 3, 0, nullptr);
    for (int i = 0; i < 256; ++i) v.colours[i] = RgbQuad{(uint8_t)i, 2, 3, 9};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) Pixel(x, y) = (uint8_t)(10 * y + x);
    VexelPresent(&v, 1, 0, 0);
    const headless::Frame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 7);
    ASSERT_EQ(f.height, 3);
    // Row 2, column 4 was written as 10 * 2 + 4 = 24. The frame is indexed by width 7, so it must
    // hold no row padding.
    EXPECT_EQ(f.pixels[2 * 7 + 4], 24);
    // RgbQuad lists blue, green, red, reserved; the reserved 9 must not reach the frame's palette.
    EXPECT_EQ(f.palette[17], 0x030211u);   // red 3, green 2, blue 17
}

TEST_F(PresentTest, A640By480BufferIsOneBlt) {
    VexelSize(&v, 640, 480, 0, nullptr);
    gfx.screenOps.blt = RecordBlt;
    VexelPresent(&v, 1, 0, 0);
    ASSERT_EQ(blts.size(), 1u);
    EXPECT_EQ(blts[0].w, 640);
    EXPECT_EQ(blts[0].h, 480);
    EXPECT_EQ(blts[0].sx, 0);
}

TEST_F(PresentTest, AViewOriginWrapsAround) {
    VexelSize(&v, 640, 4, 0, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 640; ++x) Pixel(x, y) = (uint8_t)(x % 251);
    // Window columns 0 to 39 should show buffer columns 600 to 639, and columns 40 to 639 should
    // start again at buffer column 0.
    v.viewX = 600;
    gfx.screenOps.blt = RecordBlt;
    VexelPresent(&v, 1, 0, 0);
    // Compose the window from the blts.
    std::vector<int> window(640 * 4, -1);
    for (const Blt& b : blts)
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                // A cell still at -1 has not been covered yet, so finding anything else means two
                // blts hit the same window pixel.
                int& w = window[(b.y + y) * 640 + b.x + x];
                EXPECT_EQ(w, -1) << "pieces overlap";
                w = Pixel(b.sx + x, b.sy + y);
            }
    // Pixel values are never negative, so a gap left at -1 fails here as well as a wrong column.
    for (int x = 0; x < 640; ++x) EXPECT_EQ(window[x], (x < 40 ? 600 + x : x - 40) % 251) << x;
    EXPECT_EQ(window[3 * 640 + 39], 639 % 251);
}

TEST_F(PresentTest, ClearFillsOnlyThePictureOfEachRow) {
    VexelSize(&v, 5, 3, 0, nullptr);
    ASSERT_EQ(v.pitch, 8);
    std::memset(v.pixels, 0xAB, 8 * 3);
    // Only the low byte of the colour counts: 0x107 fills with 7. The three padding bytes of each
    // 8-byte row must keep 0xAB.
    VexelClear(&v, 0x107);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(v.pixels[row * 8 + i], i < 5 ? 7 : 0xAB) << row << "," << i;
    // At width 8 the rows have no padding, so all 16 bytes of the two rows are picture and must be
    // filled.
    VexelSize(&v, 8, 2, 0, nullptr);
    VexelClear(&v, 3);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v.pixels[i], 3);
}

TEST_F(PresentTest, PatternDrawAndBlitIntoTheBuffer) {
    VexelSize(&v, 20, 10, 0, nullptr);
    const Image im = RandomImage(6, 4, 12, 0);
    const int n = MakeSlot(im, 0);
    // With the hot spot at (1, 2) a draw at (x, y) puts the top-left at (x - 1, y - 2). So x = 21
    // starts at column 20, just past the right edge, and y = -3 covers rows -5 to -2.
    gfx.patterns.slots[n].hotX = 1;
    gfx.patterns.slots[n].hotY = 2;
    gfx.screenOps.lock = CountLock;
    // Wholly outside: not even locked.
    for (int x : {-20, 21, 100}) VexelPatBlit(&v, x, 5, n, 256, blitterTable.entries[0], 0);
    VexelPatBlit(&v, 5, -3, n, 256, blitterTable.entries[0], 0);
    EXPECT_EQ(locks, 0);
    // Partly outside: the same picture as PatDraw gives.
    VexelClear(&v, 200);
    VexelPatBlit(&v, 17, 8, n, 256, blitterTable.entries[0], 0);
    std::vector<uint8_t> blitted(v.dibPixels, v.dibPixels + v.pitch * v.height);
    VexelClear(&v, 200);
    PatternDraw d = Draw(n, 17, 8);
    EXPECT_EQ(VexelPatDraw(&v, &d), 1);
    EXPECT_EQ(std::vector<uint8_t>(v.dibPixels, v.dibPixels + v.pitch * v.height), blitted);
    // The draw at (17, 8) starts at (16, 6). Source value 0 is the transparent key, so there the
    // background 200 must remain.
    EXPECT_EQ(Pixel(16, 6), im.At(0, 0) ? im.At(0, 0) : 200);
    // A buffer that was never given a size has nothing to draw into, and the draw reports 0.
    VEXEL never{};
    EXPECT_EQ(VexelPatDraw(&never, &d), 0);
}

TEST_F(PresentTest, ClipboardCopyIsABottomUpDibEitherWay) {
    for (int orientation : {1, -1}) {
        SCOPED_TRACE(orientation);
        VexelSize(&v, 5, 3, 0, nullptr);
        v.orientation = orientation;
        VexelSize(&v, 5, 3, 0, nullptr);   // recreated in that orientation
        ASSERT_EQ(v.orientation, orientation);
        for (int i = 0; i < 256; ++i) v.colours[i] = RgbQuad{1, 2, 3, 0x77};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) Pixel(x, y) = (uint8_t)(y * 10 + x);
        ASSERT_EQ(VexelToClipboard(&v), 1);
        const std::vector<uint8_t>& dib = headless::Clipboard();
        // 1064 is the 40-byte header plus 256 palette entries of 4 bytes; three rows of 5 pixels
        // padded to 8 bytes follow.
        ASSERT_EQ(dib.size(), 1064u + 3 * 8);
        BitmapInfoHeader h;
        std::memcpy(&h, dib.data(), 40);
        EXPECT_EQ(h.size, 40u);
        EXPECT_EQ(h.width, 5);
        EXPECT_EQ(h.height, 3);
        EXPECT_EQ(h.bitCount, 8);
        EXPECT_EQ(dib[40 + 4 * 9 + 3], 0) << "reserved bytes cleared";
        EXPECT_EQ(dib[40 + 4 * 9 + 2], 3);
        const uint8_t* rows = dib.data() + 1064;
        EXPECT_EQ(rows[2 * 8 + 4], 4) << "picture row 0 last";
        // The first stored row is the bottom picture row, 2, so column 1 holds 2 * 10 + 1 = 21.
        EXPECT_EQ(rows[0 * 8 + 1], 21);
        EXPECT_EQ(rows[0 * 8 + 6], 0) << "padding zero";
    }
}

TEST(CubeColour, Cases) {
    struct Case { int r, g, b, index; };
    // The index is 24 + 36 r + 6 g + b with levels 0 to 5. Channel value 24 is level 0, 25 and 74
    // are level 1, 100 and 124 level 2; values out of range are clamped. So (24, 25, 74) gives 24
    // + 6 + 1 = 31.
    const Case cases[] = {{0, 0, 0, 24},      {255, 255, 255, 239}, {100, 100, 0, 108},
                          {24, 25, 74, 31},   {300, 300, 300, 239}, {-40, 0, 300, 29},
                          {-1000000, 2000000000, 124, 24 + 30 + 2}};
    for (const Case& k : cases) EXPECT_EQ(CubeColour(k.r, k.g, k.b), k.index) << k.r << "," << k.g << "," << k.b;
}

TEST(IdentityPalette, StaticColourDuplicatesOnAnEightBitDisplay) {
    RgbQuad table[256];
    for (int i = 0; i < 256; ++i) table[i] = RgbQuad{(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    const RgbQuad eight = gfx.screen.staticColours[8];
    // Two entries outside the static ranges now equal static colour 8, the duplicates that the
    // 8-bit case has to tell apart.
    table[40] = table[90] = eight;

    RgbQuad deep[256];
    // The first call works on a copy because the write-back flag lets it change its table, and the
    // 8-bit case needs the original duplicates.
    std::memcpy(deep, table, sizeof deep);
    gfx.screen.displayBitsPerPixel = 32;
    BuildIdentityPalette(deep, 1);
    EXPECT_EQ(gfx.screen.logicalPalette.entries[40].blue, eight.blue) << "deeper displays change nothing";
    EXPECT_EQ(gfx.screen.logicalPalette.entries[3].flags, kPaletteNoCollapse);

    gfx.screen.displayBitsPerPixel = 8;
    BuildIdentityPalette(table, 1);
    // Points into the shared logical palette, which a later build overwrites, so the same pointer
    // shows the results of the second table further down.
    const PaletteEntry* e = gfx.screen.logicalPalette.entries;
    // Each copy of a static colour has its blue lowered by its running number: 1 for entry 40, 2
    // for entry 90.
    EXPECT_EQ(e[40].blue, eight.blue - 1);
    EXPECT_EQ(e[90].blue, eight.blue - 2);
    EXPECT_EQ(table[90].blue, eight.blue - 2) << "written back";
    EXPECT_EQ(table[9].blue, gfx.screen.staticColours[9].blue) << "statics written back";
    // the statics come from the desktop and are not no-collapse
    EXPECT_EQ(e[9].blue, gfx.screen.staticColours[9].blue);
    EXPECT_EQ(e[9].flags, 0);
    // The statics fill ten entries at each end of the palette, so entry 250 takes static 250 - 236
    // = 14.
    EXPECT_EQ(e[250].green, gfx.screen.staticColours[14].green);
    EXPECT_EQ(e[100].flags, kPaletteNoCollapse);

    // Without writing back, a table's own entry 9 is what copies are told
    // from; a blue below the copy count is raised instead.
    RgbQuad own[256];
    for (int i = 0; i < 256; ++i) own[i] = RgbQuad{(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    // Blue 0 cannot be lowered by 1 or 2, so the two copies get 0 + 1 and 0 + 2.
    own[9] = own[50] = own[60] = RgbQuad{0, 5, 5, 0};
    BuildIdentityPalette(own, 0);
    EXPECT_EQ(e[50].blue, 1);
    EXPECT_EQ(e[60].blue, 2);
    EXPECT_EQ(own[60].blue, 0) << "not written back";
    // This test has no fixture to restore the global display depth, so it does so itself.
    gfx.screen.displayBitsPerPixel = 32;
}
