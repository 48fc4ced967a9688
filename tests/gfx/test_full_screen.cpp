// Exclusive full screen on the scripted display: the mode chosen, the memory
// the surfaces take, the picture carried in and out, the clean fallback, the
// picture kept while in the background and the direct sprite path.
#include <vector>

#include "gfx/full_screen.h"
#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "gfx/vexel_activate.h"

#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
using Modes = std::vector<plat::DisplayMode>;

// Typically a test scripts the display's modes, starts v in a window, paints a pattern and
// compares the picture read back after a switch. The list of modes is taken once and kept in
// gfx.fullScreen, so SetUp clears that state; without it a test would choose from the modes of the
// one before.
struct FullScreenTest : ::testing::Test {
    VEXEL v{};
    void SetUp() override {
        ResetPatterns();
        gfx.fullScreen = FullScreenState{};
        gfx.fullScreenActive = 0;
    }
    void TearDown() override {
        // A test may have ended v itself, so the check comes first. The surfaces are counted after
        // v is gone, because ending it must also leave full screen.
        if (VexelSelfCheck(&v)) VexelEnd(&v);
        EXPECT_EQ(headless::FullScreen().liveSurfaces, 0) << "every surface was given back";
        PatFreeFrom(0);
    }
    // A structure on a display with these modes, its buffer painted.
    void Start(const Modes& modes, int width = 640, int height = 480) {
        // The modes must be scripted before the first structure is made, as that is when the list
        // is read. The window's 400 x 550 matches neither the buffer nor a mode, so a size that
        // was not put back shows.
        headless::SetDisplayModes(modes);
        plat::WindowCreate("", 400, 550, true);
        VexelInitEx(&v, 1);
        VexelSize(&v, width, height, 0, nullptr);
        Paint(v, 0);
    }
    static void Paint(VEXEL& s, int seed) {
        DrawTarget t;
        ASSERT_EQ(VexelTarget(&t, &s), 1);
        // The value wraps at 256 and depends on the seed at every pixel: (0, 0) is 0 with seed 0
        // and 99 with seed 99. Going through step lets the same loop paint buffers stored in
        // either row order.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) t.base[t.offset + y * t.step + x] = (uint8_t)(x * 7 + y * 13 + seed);
        ScreenUnlock(&s);
    }
    static std::vector<uint8_t> Picture(VEXEL& s) {
        DrawTarget t;
        std::vector<uint8_t> px;
        // A buffer that cannot be locked gives an empty vector, which differs from any painted
        // picture. Otherwise the rows come out top first and without padding, so window and
        // full-screen pictures compare directly.
        if (!VexelTarget(&t, &s)) return px;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) px.push_back(t.base[t.offset + y * t.step + x]);
        ScreenUnlock(&s);
        return px;
    }
    // The window as it was: no owner, memory back-end, nothing held.
    void ExpectWindowKept(const std::vector<uint8_t>& picture) {
        EXPECT_EQ(VexelFullScreenOwner(), nullptr);
        EXPECT_EQ(gfx.screen.backEnd, DibSection);
        EXPECT_EQ(gfx.fullScreenActive, 0);
        EXPECT_EQ(v.surface, nullptr);
        EXPECT_EQ(v.pixels, v.dibPixels);
        EXPECT_FALSE(headless::FullScreen().active);
        EXPECT_EQ(headless::FullScreen().liveSurfaces, 0);
        EXPECT_EQ(headless::FullScreen().cursorWidth, 0);
        EXPECT_EQ(headless::Window().clientWidth, 400) << "the window has its own size again";
        EXPECT_EQ(headless::Window().clientHeight, 550);
        EXPECT_EQ(Picture(v), picture);
    }
};
}  // namespace

TEST_F(FullScreenTest, ModeChoice) {
    struct Case {
        const char* name;
        Modes modes;
        int width, height, scale;
        bool exactOnly;
        bool found;
        ModeSize mode;
        int scaleAfter;
    };
    // Scale 1 asks for the buffer's size, 2 for double and 0 for half; the scale used is written
    // back. With 640 x 480 at 2, the scaled 1280 x 960 is not on offer, so the mode equal to the
    // buffer wins and the scale becomes 1. For 320 x 240 at 2 the aim is 640 x 480 = 307200
    // pixels, and 1024 x 768 = 786432 is more than twice that. Halved, the aim is 320 x 240, and
    // 400 x 300 is near enough.
    const Case cases[] = {
        {"exact", {{1024, 768, 32}, {640, 480, 8}, {800, 600, 16}}, 640, 480, 1, false, true, {640, 480}, 1},
        {"smallest that holds it", {{1024, 768, 8}, {800, 600, 8}}, 640, 480, 1, false, true, {800, 600}, 1},
        {"none big enough", {{320, 200, 8}, {512, 384, 8}}, 640, 480, 1, false, false, {}, 1},
        {"only exact asked", {{800, 600, 8}}, 640, 480, 1, true, false, {}, 1},
        {"too tall to fit one way", {{1024, 400, 8}, {600, 900, 8}, {700, 500, 8}}, 640, 480, 1, false, true,
         {700, 500}, 1},
        {"exact wins over the scaled size", {{640, 480, 8}}, 640, 480, 2, false, true, {640, 480}, 1},
        {"doubled: exact scaled size", {{800, 600, 8}, {640, 480, 8}}, 320, 240, 2, false, true, {640, 480}, 2},
        {"doubled: a mode of twice the area is too big", {{1024, 768, 8}}, 320, 240, 2, false, false, {}, 2},
        {"halved", {{1024, 768, 8}, {400, 300, 8}}, 640, 480, 0, false, true, {400, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx.fullScreen = FullScreenState{};
        headless::SetDisplayModes(c.modes);
        ListDisplayModes();
        int scale = c.scale;
        ModeSize got{};
        ASSERT_EQ(ChooseDisplayMode(c.width, c.height, &scale, c.exactOnly, &got), c.found);
        EXPECT_EQ(scale, c.scaleAfter);
        if (!c.found) continue;
        EXPECT_EQ(got.width, c.mode.width);
        EXPECT_EQ(got.height, c.mode.height);
    }
}

TEST_F(FullScreenTest, TheModeListIsTakenOnceAndSizesCountOnce) {
    Start({{800, 600, 8}, {800, 600, 32}, {640, 480, 16}});
    EXPECT_EQ(gfx.fullScreen.modeCount, 2) << "listed by the probe of the first structure";
    headless::SetDisplayModes({{320, 240, 8}});
    // 0x8001 is the enter request with the test bit 0x8000 added: it answers without switching.
    // The new list has only 320 x 240, which cannot hold the buffer, so 1 means the first list was
    // used.
    EXPECT_EQ(VexelScreenMode(&v, 0x8001), 1) << "the list stays what it was";
    EXPECT_FALSE(headless::FullScreen().active) << "a test changes nothing";
    EXPECT_TRUE(headless::FullScreen().surfaceRequests.empty());
}

TEST_F(FullScreenTest, EnteringTakesTheChosenModeAndCarriesThePictureInAndOut) {
    Start({{1024, 768, 8}, {800, 600, 8}});
    const std::vector<uint8_t> before = Picture(v);
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    const auto& fs = headless::FullScreen();
    EXPECT_TRUE(fs.active);
    EXPECT_EQ(fs.width, 800);
    EXPECT_EQ(fs.height, 600);
    EXPECT_EQ(VexelFullScreenOwner(), &v);
    EXPECT_EQ(gfx.fullScreenActive, 1);
    EXPECT_EQ(gfx.screen.backEnd, DirectDrawFull);
    EXPECT_EQ(v.pixels, nullptr) << "reached only while locked";
    EXPECT_EQ(v.orientation, -1);
    EXPECT_EQ(fs.cursorX, 0);
    EXPECT_EQ(fs.cursorY, 0);
    EXPECT_EQ(fs.cursorWidth, 640) << "the cursor stays on the buffer, not the whole mode";
    EXPECT_EQ(fs.cursorHeight, 480);
    EXPECT_EQ(Picture(v), before) << "the window's picture is in the surface";

    // Presented, the display shows the surface through the whole palette.
    VexelPresent(&v, 0, 0, 0);
    const headless::Frame& shown = headless::LastFrame();
    ASSERT_EQ(shown.width, 640);
    EXPECT_EQ(shown.pixels, before);
    for (int i = 0; i < 256; ++i) {
        const RgbQuad& c = v.colours[i];
        // The frame's palette packs a colour as 0xRRGGBB: red 1, green 2, blue 3 gives 0x010203.
        ASSERT_EQ(shown.palette[i], (uint32_t)c.red << 16 | (uint32_t)c.green << 8 | c.blue) << i;
    }

    // Drawn in full screen, the picture comes back to the window.
    Paint(v, 99);
    const std::vector<uint8_t> drawn = Picture(v);
    ASSERT_NE(drawn, before);
    ASSERT_EQ(VexelScreenMode(&v, 0), 1);
    ExpectWindowKept(drawn);
    VexelPresent(&v, 0, 0, 0);
    EXPECT_EQ(headless::LastFrame().pixels, drawn);
}

TEST_F(FullScreenTest, SurfacesTryDisplayMemoryThenSystemMemory) {
    struct Case {
        const char* name;
        unsigned flags;
        bool refuseDisplay, refuseSystem;
        std::vector<int> asked;
        int result, inVideoMemory;
    };
    const int D = plat::SurfaceDisplayMemory, S = plat::SurfaceSystemMemory;
    // asked holds the surface requests in order. In the last case the page-flipping request is
    // refused, then the plain display-memory one, and system memory serves in the end; flag 8
    // rules that last step out and flag 4 starts with it.
    const Case cases[] = {
        {"display memory first", 1, false, false, {D}, 1, 1},
        {"system memory when the display has none", 1, true, false, {D, S}, 1, 0},
        {"neither", 1, true, true, {D, S}, 0, 0},
        {"system memory only", 1 | 4, false, false, {S}, 1, 0},
        {"display memory only, refused", 1 | 8, true, false, {D}, 0, 0},
        {"page flipping: the owner's surface is the back buffer", 1 | 0x10, false, false, {D}, 1, 1},
        {"no back buffer: a plain display", 1 | 0x10, true, false, {D, D, S}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is run by hand so that each round starts with an empty mode list; the VexelEnd at
        // the bottom leaves v free to be started again.
        SetUp();
        Start({{640, 480, 8}});
        const std::vector<uint8_t> before = Picture(v);
        headless::RefuseFullScreen(false, c.refuseDisplay, c.refuseSystem);
        ASSERT_EQ(VexelScreenMode(&v, c.flags), c.result);
        EXPECT_EQ(headless::FullScreen().surfaceRequests, c.asked);
        if (c.result) {
            EXPECT_EQ(gfx.screen.registered[0].inVideoMemory, c.inVideoMemory);
            EXPECT_EQ(Picture(v), before);
            EXPECT_EQ(v.surface == gfx.fullScreen.backBuffer, (c.flags & 0x10) && !c.refuseDisplay);
            // After a refusal there is nothing to leave, yet the window must be in the same state
            // as after a proper exit, so one check follows both paths.
            ASSERT_EQ(VexelScreenMode(&v, 0), 1);
        }
        ExpectWindowKept(before);
        VexelEnd(&v);
    }
}

TEST_F(FullScreenTest, EveryFailureFallsBackToTheWindowWithResultZero) {
    struct Case { const char* name; Modes modes; bool refuseEnter; };
    const Case cases[] = {
        {"no mode holds the buffer", {{512, 384, 8}}, false},
        {"the display has no modes", {}, false},
        {"the display refuses the mode", {{640, 480, 8}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Start(c.modes);
        const std::vector<uint8_t> before = Picture(v);
        headless::RefuseFullScreen(c.refuseEnter, false, false);
        EXPECT_EQ(VexelScreenMode(&v, 1), 0);
        ExpectWindowKept(before);
        EXPECT_TRUE(headless::Boxes().empty()) << "a failed switch is no error";
        VexelEnd(&v);
    }
}

TEST_F(FullScreenTest, OnlyTheOwnerLeavesAndASecondStructureIsCarriedToo) {
    Start({{640, 480, 8}});
    VEXEL other{};
    VexelInitEx(&other, 2);
    VexelSize(&other, 30, 20, 0, nullptr);
    Paint(other, 5);
    const std::vector<uint8_t> otherBefore = Picture(other);
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    // The switch asked for by v also moves other, which gets its own surface and keeps its
    // picture.
    EXPECT_NE(other.surface, nullptr);
    EXPECT_EQ(Picture(other), otherBefore);
    EXPECT_EQ(headless::FullScreen().liveSurfaces, 2);

    EXPECT_EQ(VexelScreenMode(&other, 0), 1) << "not the owner: nothing to leave";
    // The flag drops to 0 on this call while v still holds the display, so VexelFullScreenOwner,
    // not the flag, tells whether full screen is on.
    EXPECT_EQ(gfx.fullScreenActive, 0);
    EXPECT_EQ(VexelFullScreenOwner(), &v);
    EXPECT_TRUE(headless::FullScreen().active);

    Paint(other, 6);
    const std::vector<uint8_t> otherDrawn = Picture(other);
    ASSERT_EQ(VexelScreenMode(&v, 0), 1);
    EXPECT_EQ(other.surface, nullptr);
    EXPECT_EQ(Picture(other), otherDrawn);
    // The fixture ends v only; other is local and must be ended before it goes out of scope.
    VexelEnd(&other);
}

TEST_F(FullScreenTest, AStructureWithoutAWindowCannotSwitch) {
    headless::SetDisplayModes({{640, 480, 8}});
    VexelInitEx(&v, 0);
    VexelSize(&v, 640, 480, 0, nullptr);
    EXPECT_EQ(VexelScreenMode(&v, 0), 0) << "no report when nothing was asked";
    EXPECT_TRUE(headless::Boxes().empty());
    EXPECT_EQ(VexelScreenMode(&v, 1), 0);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_NE(headless::Boxes()[0].text.find("VexelInitEx"), std::string::npos);
    EXPECT_FALSE(headless::FullScreen().active);
}

TEST_F(FullScreenTest, ResizingOrEndingTheOwnerLeavesFullScreen) {
    Start({{640, 480, 8}});
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    Paint(v, 42);
    const std::vector<uint8_t> drawn = Picture(v);
    VexelSize(&v, 640, 240, 0, nullptr);
    EXPECT_EQ(VexelFullScreenOwner(), nullptr);
    EXPECT_FALSE(headless::FullScreen().active);
    // VexelSize itself leaves full screen and brings the picture back; the first 640 * 240 =
    // 153600 bytes are the top 240 rows because Picture reads from the top.
    EXPECT_EQ(Picture(v), std::vector<uint8_t>(drawn.begin(), drawn.begin() + 640 * 240)) << "top half kept";
    // 0x20 accepts an exact match only, so the 640 x 480 mode does not serve although it could
    // hold the buffer.
    ASSERT_EQ(VexelScreenMode(&v, 1 | 0x20), 0) << "no mode is exactly 640 x 240";
    VexelSize(&v, 640, 480, 0, nullptr);
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    VexelEnd(&v);
    EXPECT_EQ(VexelFullScreenOwner(), nullptr);
    EXPECT_EQ(gfx.screen.backEnd, PlainDib);
    EXPECT_FALSE(headless::FullScreen().active);
}

TEST_F(FullScreenTest, TheBackgroundSpoilsDisplayMemoryAndActivationRestoresIt) {
    Start({{640, 480, 8}});
    VEXEL inSystem{};
    VexelInitEx(&inSystem, 2);
    VexelSize(&inSystem, 16, 8, 0, nullptr);
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    Paint(v, 3);
    const std::vector<uint8_t> drawn = Picture(v);

    EXPECT_EQ(VexelActivate(0), 1);
    EXPECT_NE(gfx.screen.registered[0].saved.pixels, nullptr);
    // With display memory overwritten, only the copy saved by VexelActivate(0) can bring the
    // picture back.
    headless::SpoilDisplayMemory(0xAB);
    ASSERT_NE(Picture(v), drawn) << "the display lost the picture meanwhile";
    EXPECT_EQ(VexelActivate(1), 1);
    EXPECT_EQ(Picture(v), drawn);
    EXPECT_EQ(gfx.screen.registered[0].saved.pixels, nullptr) << "the copy is given back";

    // A second deactivation saves afresh; a repeated one keeps the first copy.
    Paint(v, 4);
    const std::vector<uint8_t> redrawn = Picture(v);
    VexelActivate(0);
    // Drawn while already in the background: the second VexelActivate(0) must not save this over
    // the copy with seed 4, which is what activation puts back.
    Paint(v, 5);
    VexelActivate(0);
    VexelActivate(1);
    EXPECT_EQ(Picture(v), redrawn);
    VexelEnd(&inSystem);
}

TEST_F(FullScreenTest, SystemMemoryPicturesAreNotSaved) {
    Start({{640, 480, 8}});
    // Flag 4 puts the surface in system memory, which losing the display does not spoil, so no
    // copy is made.
    ASSERT_EQ(VexelScreenMode(&v, 1 | 4), 1);
    VexelActivate(0);
    EXPECT_EQ(gfx.screen.registered[0].saved.pixels, nullptr);
    VexelActivate(1);
    // and in a window, activation does nothing at all
    ASSERT_EQ(VexelScreenMode(&v, 0), 1);
    EXPECT_EQ(VexelActivate(0), 1);
    EXPECT_EQ(gfx.screen.registered[0].saved.pixels, nullptr);
}

namespace {
// The counting blitter draws nothing, so pixels that appear while the count stays 0 came from the
// direct path. The count is global and has to be set to 0 before each draw that is checked against
// it.
int blitterCalls = 0;
void CountingBlitter(BlitParams*) { ++blitterCalls; }
}  // namespace

TEST_F(FullScreenTest, PatternCopiesGoStraightOntoTheSurface) {
    const int key = 9;
    Image im = RandomImage(12, 7, 77, key);
    const int n = MakeSlot(im, key);
    gfx.patterns.slots[n].hotX = 2;
    gfx.patterns.slots[n].hotY = 1;
    Start({{640, 480, 8}});
    EXPECT_EQ(PatSurfaceCreate(n), 0) << "no copies in a window";
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    ASSERT_EQ(PatSurfaceCreate(n), 1);
    VexelClear(&v, 200);

    // Placed with its hot spot at (1, 3): the left column is cut by the edge.
    blitterCalls = 0;
    VexelPatBlit(&v, 1, 3, n, 256, CountingBlitter, 0);
    EXPECT_EQ(blitterCalls, 0) << "the direct path";
    std::vector<uint8_t> px = Picture(v);
    // Hot spot (2, 1) at (1, 3) puts the image's corner at (-1, 2), so image pixel (x, y) lands at
    // (x - 1, y + 2) and column 0 is off the surface. Pixels of the key colour 9 leave the 200
    // from VexelClear.
    for (int y = 0; y < 7; ++y)
        for (int x = 1; x < 12; ++x) {
            const uint8_t want = im.At(x, y) == key ? 200 : im.At(x, y);
            ASSERT_EQ(px[(size_t)(y + 2) * 640 + (x - 1)], want) << x << "," << y;
        }
    EXPECT_EQ(px[(size_t)1 * 640], 200) << "nothing above the image";
    // A scale or a table takes the blitter.
    VexelPatBlit(&v, 100, 100, n, 512, CountingBlitter, 0);
    EXPECT_EQ(blitterCalls, 1);

    // Drawing into the pattern again refreshes its copy.
    DrawTarget t;
    ASSERT_EQ(PatOpen(&t, n), 1);
    t.base[t.offset] = 1;   // picture pixel (0, 0)
    ASSERT_EQ(PatFinish(&t, n), 1);
    // PatFinish updates the copy kept for direct drawing; without that the sprite would go on
    // showing its old pixels in full screen.
    ASSERT_NE(gfx.patterns.slots[n].surface, nullptr);
    EXPECT_EQ(((uint8_t*)gfx.patterns.slots[n].surface)[0], 1);

    ASSERT_EQ(VexelScreenMode(&v, 0), 1);
    EXPECT_EQ(gfx.patterns.slots[n].surface, nullptr) << "copies go with full screen";
    // With the copy gone, a full-size draw that would have been direct takes the blitter.
    blitterCalls = 0;
    VexelPatBlit(&v, 100, 100, n, 256, CountingBlitter, 0);
    EXPECT_EQ(blitterCalls, 1);
}

TEST_F(FullScreenTest, TextAndClipboardReachTheSurface) {
    Start({{640, 480, 8}});
    ASSERT_EQ(VexelScreenMode(&v, 1), 1);
    DrawTarget* dc = ScreenGetDC(&v);
    ASSERT_NE(dc, nullptr);
    dc->base[dc->offset + 5 * dc->step + 7] = 77;
    ScreenReleaseDC(&v);
    EXPECT_EQ(Picture(v)[5 * 640 + 7], 77);
    ASSERT_EQ(VexelToClipboard(&v), 1);
    const std::vector<uint8_t>& dib = headless::Clipboard();
    // At 640 wide a row is a multiple of 4 bytes and needs no padding, so the pixels take exactly
    // 640 * 480. Row 5 from the top is stored as row 479 - 5 = 474.
    ASSERT_EQ(dib.size(), (size_t)kHeaderBlockBytes + 640 * 480);
    EXPECT_EQ(((const BitmapInfoHeader*)dib.data())->height, 480) << "bottom-up";
    EXPECT_EQ(dib[kHeaderBlockBytes + (size_t)(479 - 5) * 640 + 7], 77);
}
