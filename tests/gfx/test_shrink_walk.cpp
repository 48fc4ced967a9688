// Shrinking draws against the rule that places them. Across: placed column X,
// counted from the placed image's left edge (its right edge when mirrored),
// shows source pixel ceil(256 X / xScale), the first one that starts in that
// column, and nothing once that is past the image. Down: in drawing order
// (upwards from the bottom, downwards upside down) row i shows the source row
// floor(256 c / yScale) + floor(256 i / yScale) counted from the image's
// bottom, c being the rows cut off where drawing starts. Clipping hides
// columns and rows; it never moves the ones that show.
#include <algorithm>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {

struct ShrinkWalk : ::testing::Test {
    void SetUp() override { ResetPatterns(); }
    void TearDown() override { PatFreeFrom(0); }
};

// Source pixel of placed column X at xScale (256 = unscaled), or -1.
int SourceColumn(int X, int xScale, int width) {
    const int k = xScale == 256 ? X : (int)((256 * (int64_t)X + xScale - 1) / xScale);
    return k < width ? k : -1;
}

// Source row, counted from the bottom, of drawing-order row i.
int SourceRowFromBottom(int i, int cut, int yScale) { return cut * 256 / yScale + i * 256 / yScale; }

enum Kind { Copy, Blend, Stipple };

struct Shrink {
    int entry;                 // blitter number; the scale bit is added when xScale != 256
    Kind kind;
    int xScale, yScale;        // yScale 256: rows unscaled
    bool upsideDown;
    int x, y;                  // where the image's top-left lands (no hot spot)
};

constexpr uint32_t kStipple = 0x5AC3F00Fu;

// The canvas a draw should leave, from the rule alone.
Image Expected(const Image& im, int key, const Shrink& d, const Image& before, const std::vector<uint8_t>& blend) {
    Image out = before;
    const bool mirror = d.entry & 1;
    const int placedW = d.xScale == 256 ? im.width : (int)(((int64_t)im.width * d.xScale) >> 8);
    const int placedH = d.yScale == 256 ? im.height : (int)(((int64_t)im.height * d.yScale) >> 8);
    const int left = d.x, right = d.x + placedW, top = d.y, bottom = d.y + placedH;
    const int visTop = std::max(top, 0), visBottom = std::min(bottom, before.height);
    const int cut = d.upsideDown ? visTop - top : bottom - visBottom;
    for (int i = 0; i < visBottom - visTop; ++i) {
        const int y = d.upsideDown ? visTop + i : visBottom - 1 - i;
        const int sourceRow = im.height - 1 - SourceRowFromBottom(i, cut, d.yScale);
        for (int x = std::max(left, 0); x < std::min(right, before.width); ++x) {
            const int column = SourceColumn(mirror ? right - 1 - x : x - left, d.xScale, im.width);
            if (column < 0) continue;
            const uint8_t s = im.At(column, sourceRow);
            if (s == key) continue;
            uint8_t& p = out.px[(size_t)y * out.width + x];
            switch (d.kind) {
            case Copy: p = s; break;
            case Blend: p = blend[s * 256 + p]; break;
            case Stipple:
                if ((kStipple >> (8 * (3 - y % 4) + 7 - x % 8)) & 1) p = s;
                break;
            }
        }
    }
    return out;
}

// A background whose neighbours all differ, so a blend that read the wrong
// destination pixel shows.
Canvas Background(int width, int height) {
    Canvas c(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) c.Ref(x, y) = (uint8_t)(1 + (x * 7 + y * 29) % 250);
    return c;
}

void Check(const Image& im, int key, int slot, const Shrink& d, int canvasW, int canvasH,
           const std::vector<uint8_t>& blend) {
    Canvas canvas = Background(canvasW, canvasH);
    const Image want = Expected(im, key, d, canvas.Crop(), blend);
    uint32_t flags = (uint32_t)d.entry;
    if (d.xScale != 256) flags |= DrawScaleX;
    if (d.yScale != 256) flags |= DrawScaleY;
    if (d.upsideDown) flags |= DrawUpsideDown;
    PatternDraw draw = Draw(slot, d.x, d.y, flags, d.xScale, d.yScale);
    draw.table = blend.data();
    draw.stipple = kStipple;
    DrawTarget t = canvas.Target();
    PatDraw(&t, &draw);
    ASSERT_TRUE(canvas.GuardIntact());
    const Image got = canvas.Crop();
    for (int y = 0; y < canvasH; ++y)
        for (int x = 0; x < canvasW; ++x) ASSERT_EQ(got.At(x, y), want.At(x, y)) << "at " << x << "," << y;
}

// A blend table that mixes source and destination, so a pixel written twice
// or in the wrong column changes the result.
std::vector<uint8_t> MixingBlend() {
    std::vector<uint8_t> blend(65536);
    for (int i = 0; i < 65536; ++i) blend[i] = (uint8_t)((i >> 8) * 3 + (i & 0xFF) * 5 + 1);
    return blend;
}

}  // namespace

// Hand-worked rows of ten pixels 10 ... 19 at x = 2 on a canvas of 12.
TEST_F(ShrinkWalk, ColumnsOfAFewScalesWorkedByHand) {
    Image im{10, 1, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    const int n = MakeSlot(im, -1);
    struct Case { uint32_t flags; int scale, x; uint8_t want[12]; } cases[] = {
        // 128: columns start pixels 0, 2, 4, 6, 8
        {DrawScaleX, 128, 2, {0, 0, 10, 12, 14, 16, 18, 0, 0, 0, 0, 0}},
        // 192: placed 7; column X shows ceil(4X / 3): 0, 2, 3, 4, 6, 7, 8
        {DrawScaleX, 192, 2, {0, 0, 10, 12, 13, 14, 16, 17, 18, 0, 0, 0}},
        // the same cut on the left by three columns and on the right by one
        {DrawScaleX, 192, -3, {14, 16, 17, 18, 0, 0, 0, 0, 0, 0, 0, 0}},
        {DrawScaleX, 192, 6, {0, 0, 0, 0, 0, 0, 10, 12, 13, 14, 16, 17}},
        // mirrored, counted from the right edge: 0, 2, 3, 4, 6, 7, 8 from the right
        {DrawScaleX | DrawMirror, 192, 2, {0, 0, 18, 17, 16, 14, 13, 12, 10, 0, 0, 0}},
        {DrawScaleX | DrawMirror, 192, 6, {0, 0, 0, 0, 0, 0, 18, 17, 16, 14, 13, 12}},
        {DrawScaleX | DrawMirror, 192, -3, {14, 13, 12, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
        // 100: placed 3; ceil(2.56 X): 0, 3, 6
        {DrawScaleX, 100, 2, {0, 0, 10, 13, 16, 0, 0, 0, 0, 0, 0, 0}},
        // the gap group shrinks as the plain blitters do
        {DrawScaleX | DrawGapEnlarge, 192, -3, {14, 16, 17, 18, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags << " scale " << c.scale << " at " << c.x);
        Canvas canvas(12, 1);
        DrawTarget t = canvas.Target();
        PatternDraw d = Draw(n, c.x, 0, c.flags, c.scale);
        PatDraw(&t, &d);
        EXPECT_TRUE(canvas.GuardIntact());
        EXPECT_EQ(canvas.Crop().px, std::vector<uint8_t>(c.want, c.want + 12));
    }
}

// Hand-worked rows: an image of rows 1 ... 6 (top to bottom), one pixel wide.
TEST_F(ShrinkWalk, RowsOfAFewScalesWorkedByHand) {
    Image im{1, 6, {1, 2, 3, 4, 5, 6}};
    const int n = MakeSlot(im, -1);
    struct Case { uint32_t flags; int yScale, y, canvasH; std::vector<uint8_t> want; } cases[] = {
        // 128: placed 3, from the bottom rows 0, 2, 4 of the source: 6, 4, 2
        {DrawScaleY, 128, 0, 3, {2, 4, 6}},
        // 192: placed 4, from the bottom floor(4i / 3) = 0, 1, 2, 4: 6, 5, 4, 2
        {DrawScaleY, 192, 0, 4, {2, 4, 5, 6}},
        // the bottom row cut off: c = 1 starts at floor(4 / 3) = 1, then + 0, 1, 2
        {DrawScaleY, 192, 0, 3, {3, 4, 5}},
        // upside down from the top: 6, 5, 4, 2; with the top row cut, 5, 4, 3
        {DrawScaleY | DrawUpsideDown, 192, 0, 4, {6, 5, 4, 2}},
        {DrawScaleY | DrawUpsideDown, 192, -1, 3, {5, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags << " scale " << c.yScale << " at " << c.y);
        Canvas canvas(1, c.canvasH);
        DrawTarget t = canvas.Target();
        PatternDraw d = Draw(n, 0, c.y, c.flags, 256, c.yScale);
        PatDraw(&t, &d);
        EXPECT_TRUE(canvas.GuardIntact());
        EXPECT_EQ(canvas.Crop().px, c.want);
    }
}

// Random images, scales, clips and kinds against the rule: the short rows
// take the column-by-column walk, the taller ones its tables, and the widest
// images more columns than the tables hold.
TEST_F(ShrinkWalk, ShrunkColumnsFollowTheRule) {
    const std::vector<uint8_t> blend = MixingBlend();
    const struct { int entry; Kind kind; } kinds[] = {
        {0, Copy}, {1, Copy}, {32, Copy}, {33, Copy}, {4, Blend}, {5, Blend}, {12, Stipple}, {13, Stipple},
    };
    uint32_t seed = 99;
    for (int round = 0; round < 300; ++round) {
        const int w = round % 10 == 3 ? 1100 + (int)(Lcg(seed) % 2000) : 1 + (int)(Lcg(seed) % 90);
        const int h = 1 + (int)(Lcg(seed) % 6);
        const int key = Lcg(seed) % 4 == 0 ? -1 : 0;
        const Image im = RandomImage(w, h, seed, key);
        const int n = MakeSlot(im, key);
        ASSERT_GE(n, 0);
        // scales across the range, the small ones (many pixels to a column) included
        const int scale = round % 5 == 0 ? 1 + (int)(Lcg(seed) % 8) : 1 + (int)(Lcg(seed) % 255);
        const int placed = (int)(((int64_t)w * scale) >> 8);
        // from uncut to cut on both sides, and placed partly off either edge
        const int canvasW = 1 + (int)(Lcg(seed) % (placed + 12));
        const int x = (int)(Lcg(seed) % (placed + canvasW + 6)) - placed - 3;
        for (const auto& k : kinds) {
            const Shrink d{k.entry, k.kind, scale, 256, false, x, 1};
            SCOPED_TRACE(::testing::Message() << "entry " << k.entry << " image " << w << "x" << h << " scale "
                                              << scale << " at " << x << " on " << canvasW);
            Check(im, key, n, d, canvasW, h + 2, blend);
        }
        PatFree(n);
    }
}

TEST_F(ShrinkWalk, ShrunkRowsFollowTheRule) {
    const std::vector<uint8_t> blend = MixingBlend();
    uint32_t seed = 7;
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + (int)(Lcg(seed) % 40), h = 1 + (int)(Lcg(seed) % 60);
        const int key = Lcg(seed) % 3 == 0 ? -1 : 0;
        const Image im = RandomImage(w, h, seed, key);
        const int n = MakeSlot(im, key);
        ASSERT_GE(n, 0);
        const int xScale = Lcg(seed) % 4 == 0 ? 256 : 1 + (int)(Lcg(seed) % 255);
        const int yScale = 1 + (int)(Lcg(seed) % 255);
        const bool upsideDown = Lcg(seed) % 2 == 0;
        const int entry = Lcg(seed) % 2 == 0 ? 0 : 1;
        const int placedH = (h * yScale) >> 8;
        const int canvasH = 1 + (int)(Lcg(seed) % 30);
        const int x = (int)(Lcg(seed) % 20) - 8, top = (int)(Lcg(seed) % (placedH + canvasH + 1)) - placedH;
        const Shrink d{entry, Copy, xScale, yScale, upsideDown, x, top};
        SCOPED_TRACE(::testing::Message() << "image " << w << "x" << h << " scales " << xScale << "/" << yScale
                                          << " at " << x << "," << top << (upsideDown ? " upside down" : "")
                                          << (entry ? " mirrored" : ""));
        Check(im, key, n, d, 60, canvasH, blend);
        PatFree(n);
    }
}
