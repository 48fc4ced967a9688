// Screen structures: initialising, sizing with the picture kept, ending, and
// the self check.
#include "gfx/gfx_state.h"
#include "gfx/screen_state.h"
#include "gfx/vexel.h"

#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// Each test starts and ends without patterns, because the pattern table is global state that would
// otherwise leak into the next test.
struct VexelScreenTest : ::testing::Test {
    VEXEL v{};
    void SetUp() override { ResetPatterns(); }
    void TearDown() override {
        // Some tests leave v uninitialised, and VexelEnd reports such a structure with an error
        // box, so it is called only when the self check passes.
        if (VexelSelfCheck(&v)) VexelEnd(&v);
        PatFreeFrom(0);
    }
    // Takes picture coordinates with y = 0 at the top. For a 10 x 6 screen row 0 starts at byte 60
    // and rowStep is -12, so row 5 starts at byte 0.
    static uint8_t& Pixel(VEXEL& s, int x, int y) { return s.pixels[s.row0Offset + y * s.rowStep + x]; }
    static void Paint(VEXEL& s) {
        // The value depends on both x and y, wrapped to a byte, so a picture shifted by a column
        // or a row no longer matches.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) Pixel(s, x, y) = (uint8_t)(x * 7 + y * 13);
    }
};
}  // namespace

TEST_F(VexelScreenTest, InitialiseSizeAndAddressPixels) {
    VexelInitEx(&v, 3);
    EXPECT_EQ(v.self, &v);
    EXPECT_EQ(v.scale, 1);
    EXPECT_EQ(gfx.screen.backEnd, DibSection);
    EXPECT_EQ(gfx.screen.initCount, 1);
    EXPECT_TRUE(headless::Boxes().empty());
    VexelSize(&v, 10, 6, 0, nullptr);
    // Rows are padded to a multiple of four bytes, as Windows DIBs require: 10 pixels take 12
    // bytes.
    EXPECT_EQ(v.pitch, 12);
    EXPECT_EQ(v.rowStep, -12) << "bottom-up";
    EXPECT_EQ(v.row0Offset, 5 * 12);
    EXPECT_EQ(v.header.height, 6);
    EXPECT_EQ(v.bounds.clipRight, 10);
    DrawTarget t;
    ASSERT_EQ(VexelTarget(&t, &v), 1);
    EXPECT_EQ(t.base + t.offset, v.dibPixels + 5 * 12) << "picture row 0 is the last memory row";
    EXPECT_EQ(t.clipBottom, 6);
    // A successful VexelTarget leaves the screen locked, so it has to be paired with this call
    // before the named lock can be taken below.
    ScreenUnlock(&v);
    // the named lock was given back
    int held = plat::NamedLockAcquire("Vexel(-1-0)");
    EXPECT_GE(held, 0);
    plat::NamedLockRelease(held);
}

TEST_F(VexelScreenTest, SecondInitOnlyFillsAMissingWindow) {
    VexelInitEx(&v, 0);
    VexelSize(&v, 8, 4, 0, nullptr);
    uint8_t* pixels = v.pixels;
    // The first call left the window at 0, so 9 is filled in; the later call with 4 finds a window
    // set and changes nothing. Neither resets the size or the pixels, nor counts as another
    // initialisation.
    VexelInitEx(&v, 9);
    EXPECT_EQ(v.window, 9);
    EXPECT_EQ(v.pixels, pixels);
    EXPECT_EQ(v.width, 8);
    VexelInitEx(&v, 4);
    EXPECT_EQ(v.window, 9);
    EXPECT_EQ(gfx.screen.initCount, 1);
}

TEST_F(VexelScreenTest, ResizingKeepsThePictureAtTheTopLeft) {
    VexelInitEx(&v, 1);
    VexelSize(&v, 9, 5, 0, nullptr);
    Paint(v);
    struct Step { int w, h; };
    // grow, same size (recreated), shrink, grow again past the painted part
    int keptW = 9, keptH = 5;
    // The area compared only ever shrinks: 9 x 5 through both 13 x 8 steps, then 6 x 3. Growing
    // back to 9 x 5 still compares 6 x 3, as the rest was lost in the shrink.
    for (Step s : {Step{13, 8}, Step{13, 8}, Step{6, 3}, Step{9, 5}}) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        VexelSize(&v, s.w, s.h, 0, nullptr);
        ASSERT_EQ(v.width, s.w);
        ASSERT_EQ(v.height, s.h);
        keptW = std::min(keptW, s.w);
        keptH = std::min(keptH, s.h);
        for (int y = 0; y < keptH; ++y)
            for (int x = 0; x < keptW; ++x) ASSERT_EQ(Pixel(v, x, y), (uint8_t)(x * 7 + y * 13)) << x << "," << y;
    }
}

TEST_F(VexelScreenTest, PaletteComesFromThePatternAndIsLoadedOnce) {
    RgbQuad colours[256];
    // Each channel gets its own formula so that swapped channels show: entry 10 becomes blue 11,
    // green 10, red 245. The 0x55 in the reserved byte must come out as 0.
    for (int i = 0; i < 256; ++i) colours[i] = RgbQuad{(uint8_t)(i | 1), (uint8_t)i, (uint8_t)(255 - i), 0x55};
    DrawTarget t;
    PatAlloc2(&t, 0, 2, 2, colours, 0, 0);
    VexelInitEx(&v, 1);
    int palette = 0;
    VexelSize(&v, 4, 4, 0, &palette);
    EXPECT_NE(palette, 0);
    EXPECT_EQ(v.colours[10].blue, 11);
    EXPECT_EQ(v.colours[10].red, 245);
    EXPECT_EQ(v.colours[10].reserved, 0);
    EXPECT_EQ(gfx.screen.logicalPalette.entries[10].flags, kPaletteNoCollapse);
    // Loaded (entry 255's blue is set), a later size keeps it unless asked.
    for (auto& c : colours) c.green = 1;
    PatAlloc2(&t, 0, 2, 2, colours, 0, 0);
    // A null palette pointer keeps the colours already loaded, so green stays 10 although pattern
    // 0 now says 1; passing a pointer, as the next call does, loads them again.
    VexelSize(&v, 5, 5, 0, nullptr);
    EXPECT_EQ(v.colours[10].green, 10);
    VexelSize(&v, 5, 5, 0, &palette);
    EXPECT_EQ(v.colours[10].green, 1);
}

TEST_F(VexelScreenTest, TheLastEndFreesEveryPatternAndTheLibrary) {
    VEXEL second{};
    VexelInitEx(&v, 1);
    VexelInitEx(&second, 2);
    VexelSize(&v, 4, 4, 0, nullptr);
    DrawTarget t;
    PatAlloc2(&t, 3, 4, 4, nullptr, 0, 0);
    VexelEnd(&second);
    EXPECT_EQ(second.self, nullptr);
    // Slot 3 was the one allocated, and the count covers the slots up to it, hence 4.
    EXPECT_EQ(gfx.patterns.slotCount, 4) << "patterns live while a structure does";
    EXPECT_EQ(gfx.screen.registeredCount, 1);
    VexelEnd(&v);
    EXPECT_EQ(gfx.patterns.slotCount, 0);
    EXPECT_EQ(gfx.screen.initCount, 0);
    EXPECT_EQ(gfx.screen.backEnd, PlainDib);
    EXPECT_EQ(gfx.screen.registered, nullptr);
    EXPECT_EQ(v.pixels, nullptr);
    // and a new start chooses the back-end again
    VexelInitEx(&v, 1);
    EXPECT_EQ(gfx.screen.backEnd, DibSection);
}

TEST_F(VexelScreenTest, UninitialisedStructuresAreReported) {
    VEXEL never{};
    // The lambdas capture nothing, so they convert to plain function pointers and one loop can
    // drive calls with different signatures.
    struct Case { const char* context; void (*call)(VEXEL*); };
    const Case cases[] = {
        {"VexelSize:", [](VEXEL* s) { VexelSize(s, 4, 4, 0, nullptr); }},
        {"VexelEnd:", [](VEXEL* s) { VexelEnd(s); }},
        {"VexelScreenMode(1):", [](VEXEL* s) { VexelScreenMode(s, 1); }},
    };
    for (const Case& k : cases) {
        headless::Reset();
        k.call(&never);
        ASSERT_EQ(headless::Boxes().size(), 1u);
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the context.
        EXPECT_EQ(headless::Boxes()[0].text.rfind(k.context, 0), 0u) << headless::Boxes()[0].text;
        headless::Reset();
        k.call(nullptr);
        EXPECT_EQ(headless::Boxes().size(), 1u);
    }
    // Starts with non-zero sizes so that the zeroing on failure can be seen.
    DrawTarget t{1, 1, nullptr, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(VexelTarget(&t, &never), 0);
    EXPECT_EQ(t.width, 0) << "zeroed on failure";
    // initialised but never sized: there are no pixels to lock
    VexelInitEx(&v, 1);
    EXPECT_EQ(VexelTarget(&t, &v), 0);
    EXPECT_EQ(ScreenGetDC(&v), nullptr);
}

TEST_F(VexelScreenTest, ScreenModeWithoutFullScreen) {
    VexelInitEx(&v, 1);
    VexelSize(&v, 4, 4, 0, nullptr);
    // Set by hand, since no full screen is entered here; leaving the mode must clear it and
    // succeed, while entering it returns 0 and leaves no owner.
    gfx.fullScreenActive = 1;
    EXPECT_EQ(VexelScreenMode(&v, 0), 1);
    EXPECT_EQ(gfx.fullScreenActive, 0);
    EXPECT_EQ(VexelScreenMode(&v, 1), 0);
    EXPECT_EQ(VexelFullScreenOwner(), nullptr);
    DrawTarget* dc = ScreenGetDC(&v);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->base + dc->offset, v.pixels + v.row0Offset);
    ScreenReleaseDC(&v);
}
