#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gfx/pattern_table.h"
#include "gfx/raster_ops.h"

namespace {

// A bottom-up destination whose pixels all differ from their neighbours, so a
// wrong d or a pixel off by one shows.
struct Picture {
    int width, height;
    std::vector<uint8_t> pixels;
    DrawTarget target;
    Picture(int w, int h, bool blank) : width(w), height(h), pixels(w * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) at(x, y) = blank ? 0 : static_cast<uint8_t>(1 + (x * 7 + y * 29) % 250);
        target = {w, h, pixels.data(), (h - 1) * w, -w, 0, 0, w, h};
    }
    uint8_t& at(int x, int y) { return pixels[(height - 1 - y) * width + x]; }
};

// A sprite with transparent holes (colour 0 is its key) and no two columns alike.
int MakeSprite(int w, int h, const std::function<int(int, int)>& colour) {
    DrawTarget t;
    const int n = PatAlloc2(&t, -1, w, h, nullptr, 0, 0);
    EXPECT_GE(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.base[t.offset + y * t.step + x] = static_cast<uint8_t>(colour(x, y));
    EXPECT_EQ(PatFinish(&t, n), 1);
    return n;
}
int HoledSprite() {
    return MakeSprite(13, 7, [](int x, int y) { return (x + 2 * y) % 5 == 0 ? 0 : 40 + x * 11 + y; });
}

struct Draw {
    uint32_t flags;
    int x, y, xScale, yScale;
    const uint8_t* table = nullptr;
    uint32_t stipple = 0xFFFFFFFF;
};

void Put(Picture& p, int pattern, const Draw& d) {
    PatternDraw draw{};
    draw.flags = d.flags;
    draw.pattern = pattern;
    draw.x = d.x, draw.y = d.y;
    draw.xScale = d.xScale, draw.yScale = d.yScale;
    draw.table = d.table;
    draw.stipple = d.stipple;
    PatDraw(&p.target, &draw);
}

class BlitterKinds : public testing::Test {
protected:
    void SetUp() override { PatFreeFrom(0); }
    void TearDown() override { PatFreeFrom(0); }
};

// Placements covering the four walks, shrinking and enlarging (an integer and a
// fractional factor), clipping on either side, upside down and stretched rows.
const Draw kPlacements[] = {
    {0, 5, 3, 256, 256},       {0, -4, 9, 256, 256},     {0x80, 30, 2, 256, 256},
    {0x2, 3, 1, 128, 256},     {0x2, -6, 4, 512, 256},   {0x2, 20, 6, 384, 256},
    {0x82, 2, 11, 1000, 256},  {0x102, 4, 2, 512, 640},  {0x2, 35, 8, 300, 256},
};

// Every kind, in every walk, changes exactly the pixels the copy blitter of the
// same walk covers, each by its own rule, and nothing else.
TEST_F(BlitterKinds, EachKindAppliesItsRuleWhereCopyWouldDraw) {
    const int sprite = HoledSprite();
    std::vector<uint8_t> rop(kRopTableBytes), convert(256), shape(256);
    for (int i = 0; i < kRopTableBytes; ++i) rop[i] = static_cast<uint8_t>((i >> 8) * 3 + (i & 255) * 5 + 1);
    for (int c = 0; c < 256; ++c) convert[c] = static_cast<uint8_t>(255 - c), shape[c] = static_cast<uint8_t>(c ^ 0x5A);
    const uint32_t stipple = 0x8C3A51E7;
    for (const Draw& place : kPlacements)
        for (int walk : {0, 1}) {
            for (int gaps : {0, 32}) {
                const uint32_t geometry = (place.flags & 0x2) | walk | gaps | (place.flags & ~0x3Fu);
                SCOPED_TRACE(testing::Message() << "flags " << std::hex << geometry << std::dec << " at " << place.x
                                                << " scale " << place.xScale);
                Picture cover(48, 24, true);
                Draw d = place;
                d.flags = geometry;
                Put(cover, sprite, d);
                for (int kind = 1; kind <= 4; ++kind) {
                    SCOPED_TRACE(kind);
                    Picture before(48, 24, false), after(48, 24, false);
                    Draw k = d;
                    k.flags = geometry | kind << 2;
                    k.table = kind == 1 ? rop.data() : kind == 2 ? convert.data() : shape.data();
                    k.stipple = stipple;
                    Put(after, sprite, k);
                    int changed = 0;
                    for (int y = 0; y < 24; ++y)
                        for (int x = 0; x < 48; ++x) {
                            const uint8_t s = cover.at(x, y), old = before.at(x, y);
                            uint8_t want = old;
                            if (s) {
                                switch (kind) {
                                case 1: want = rop[s * 256 + old]; break;
                                case 2: want = convert[s]; break;
                                case 3: want = (stipple >> (8 * (3 - y % 4) + 7 - x % 8)) & 1 ? s : old; break;
                                case 4: want = shape[old]; break;
                                }
                            }
                            changed += want != old;
                            ASSERT_EQ(after.at(x, y), want) << x << "," << y;
                        }
                    EXPECT_GT(changed, 5);
                }
            }
        }
}

// Fresh tables reproduce the copy; the unused kinds and the gap group's
// unscaled entries are the copy blitters themselves.
TEST_F(BlitterKinds, NeutralTablesAndAliasesDrawAsCopy) {
    const int sprite = HoledSprite();
    uint8_t* rop = CreateRop();
    uint8_t* identity = CreateConvertTable();
    struct Case { int entry, same; const uint8_t* table; } cases[] = {
        {4, 0, rop}, {5, 1, rop}, {6, 2, rop}, {7, 3, rop},
        {8, 0, identity}, {9, 1, identity}, {10, 2, identity}, {11, 3, identity},
        {32, 0, nullptr}, {33, 1, nullptr}, {36, 4, rop}, {41, 9, identity}, {45, 13, nullptr}, {48, 16, identity},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int e = 20; e < 32; ++e) all.push_back({e, e % 4, nullptr});
    for (int e = 52; e < 64; ++e) all.push_back({e, 32 + e % 4, nullptr});
    for (const Case& c : all)
        for (const Draw& place : kPlacements) {
            // the scaled entries of the gap group enlarge with gaps: not aliases
            if ((c.entry & 32) && !(c.same & 32) && (place.flags & 0x2)) continue;
            SCOPED_TRACE(testing::Message() << c.entry << " vs " << c.same << " at " << place.x);
            Picture a(48, 24, false), b(48, 24, false);
            Draw d = place;
            d.table = c.table;
            d.stipple = 0x5A3C9966;
            d.flags = (place.flags & ~0x3Fu) | c.entry | (place.flags & 0x2);
            Put(a, sprite, d);
            d.flags = (place.flags & ~0x3Fu) | c.same | (place.flags & 0x2);
            Put(b, sprite, d);
            ASSERT_EQ(a.pixels, b.pixels);
        }
    DeleteRop(rop);
    DeleteConvertTable(identity);
}

TEST_F(BlitterKinds, ShapeFilterIgnoresTheImageColours) {
    auto shapeOf = [](int x, int y) { return (x * x + y) % 3 != 0; };
    const int red = MakeSprite(10, 6, [&](int x, int y) { return shapeOf(x, y) ? 200 : 0; });
    const int mixed = MakeSprite(10, 6, [&](int x, int y) { return shapeOf(x, y) ? 1 + x * 13 + y : 0; });
    std::vector<uint8_t> table(256);
    for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c / 2);
    for (uint32_t flags : {16u, 17u, 18u, 19u, 50u}) {
        Picture a(40, 16, false), b(40, 16, false);
        Put(a, red, {flags, 3, 2, 384, 256, table.data()});
        Put(b, mixed, {flags, 3, 2, 384, 256, table.data()});
        EXPECT_EQ(a.pixels, b.pixels) << flags;
        EXPECT_NE(a.pixels, Picture(40, 16, false).pixels) << flags;
    }
}

// The stipple belongs to the target: moving the sprite by one pixel moves the
// image, not the pattern.
TEST_F(BlitterKinds, StippleIsFixedToTheTarget) {
    const int solid = MakeSprite(12, 8, [](int, int) { return 9; });
    const uint32_t checker = 0xAA55AA55;
    for (uint32_t flags : {12u, 13u, 14u, 0x80u | 12u, 0x100u | 14u}) {
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{3, 2}}) {
            SCOPED_TRACE(testing::Message() << flags << " moved " << dx << "," << dy);
            Picture a(40, 30, true), b(40, 30, true);
            Put(a, solid, {flags, 4, 5, 320, 384, nullptr, checker});
            Put(b, solid, {flags, 4 + dx, 5 + dy, 320, 384, nullptr, checker});
            int inked = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const bool onPattern = (x + y) % 2 == 0;   // 0xAA on rows 0, 2 ...: even columns
                    if (a.at(x, y)) {
                        ASSERT_TRUE(onPattern) << x << "," << y;
                    }
                    if (b.at(x, y)) {
                        ASSERT_TRUE(onPattern) << x << "," << y;
                    }
                    inked += a.at(x, y) != 0;
                }
            EXPECT_GE(inked, 40);
        }
    }
}

TEST_F(BlitterKinds, GapEnlargementLeavesTheRestOfEachSpan) {
    const int solid = MakeSprite(8, 4, [](int, int) { return 77; });
    Picture filled(40, 8, true), gapped(40, 8, true);
    Put(filled, solid, {2, 4, 2, 512, 256});
    Put(gapped, solid, {34, 4, 2, 512, 256});
    for (int x = 0; x < 40; ++x) {
        const bool inSprite = x >= 4 && x < 20;
        EXPECT_EQ(filled.at(x, 3), inSprite ? 77 : 0) << x;
        EXPECT_EQ(gapped.at(x, 3), inSprite && (x - 4) % 2 == 0 ? 77 : 0) << x;
    }
}

// Mirrored entries touch the reflection of what their plain entries touch, at
// any scale; where the scale is a whole factor that is the plain entry's
// drawing of the mirrored image, gaps included.
auto lopsided = [](int x, int y) { return x < y + 2 || x == 7 ? 60 + x * 3 + y : 0; };

TEST_F(BlitterKinds, MirroredKindsTouchTheReflectedPixels) {
    const int image = MakeSprite(9, 5, lopsided);
    std::vector<uint8_t> mark(256, 250);
    uint8_t* rop = CreateRop();
    for (int plain : {0, 2, 4, 6, 8, 10, 16, 18})
        for (int scale : {256, 384, 512, 300, 160}) {
            SCOPED_TRACE(testing::Message() << plain << " at " << scale);
            Picture a(40, 10, true), b(40, 10, true);
            const uint32_t flags = static_cast<uint32_t>(plain) | (scale != 256 ? 2 : 0);
            const uint8_t* table = (plain & 28) == 4 ? rop : mark.data();
            Put(a, image, {flags, 2, 1, scale, 256, table});
            Put(b, image, {flags | 1, 2, 1, scale, 256, table});
            const int right = 2 + (scale == 256 ? 9 : (9 * scale) >> 8);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 40; ++x) {
                    const bool inside = x >= 2 && x < right;
                    ASSERT_EQ(a.at(x, y) != 0, inside && b.at(right - 1 - (x - 2), y) != 0) << x << "," << y;
                }
        }
    DeleteRop(rop);
}

TEST_F(BlitterKinds, MirroredKindsDrawTheMirroredImageAtWholeFactors) {
    const int image = MakeSprite(9, 5, lopsided);
    const int mirrored = MakeSprite(9, 5, [&](int x, int y) { return lopsided(8 - x, y); });
    std::vector<uint8_t> table(kRopTableBytes);
    for (int i = 0; i < kRopTableBytes; ++i) table[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
    for (int plain : {0, 2, 34, 4, 6, 38, 8, 10, 42, 12, 14, 46, 16, 18, 50})
        for (int scale : {256, 512, 768})
            for (int x : {2, -5, 33}) {
                SCOPED_TRACE(testing::Message() << plain << " at " << scale << " x " << x);
                Picture a(40, 10, false), b(40, 10, false);
                const uint32_t flags = static_cast<uint32_t>(plain) | (scale != 256 ? 2 : 0);
                Put(a, mirrored, {flags, x, 1, scale, 256, table.data(), 0x39C6A55A});
                Put(b, image, {flags | 1, x, 1, scale, 256, table.data(), 0x39C6A55A});
                ASSERT_EQ(a.pixels, b.pixels);
            }
}

// Kind 7 is a copy kind, whatever the stipple: a solid stipple must not turn
// it into another kind. One row of three pixels (the middle one transparent)
// at x = 1 over colour 9, with a shape-filter table that would show if used.
TEST_F(BlitterKinds, KindSevenCopiesWithAnyStipple) {
    const int sprite = MakeSprite(3, 1, [](int x, int) { return x == 0 ? 5 : x == 1 ? 0 : 7; });
    std::vector<uint8_t> table(kRopTableBytes);
    for (int i = 0; i < kRopTableBytes; ++i) table[i] = static_cast<uint8_t>(100 + i % 50);
    struct Case { uint32_t flags; int scale; uint8_t want[8]; } cases[] = {
        {28, 256, {9, 5, 9, 7, 9, 9, 9, 9}},
        {29, 256, {9, 7, 9, 5, 9, 9, 9, 9}},
        {30, 512, {9, 5, 5, 9, 9, 7, 7, 9}},
        {31, 512, {9, 7, 7, 9, 9, 5, 5, 9}},
        {62, 512, {9, 5, 9, 9, 9, 7, 9, 9}},
        {63, 512, {9, 7, 9, 9, 9, 5, 9, 9}},
    };
    for (const Case& c : cases)
        for (uint32_t stipple : {0xFFFFFFFFu, 0xAA55AA55u}) {
            SCOPED_TRACE(testing::Message() << "entry " << c.flags << " stipple " << std::hex << stipple);
            Picture p(8, 1, true);
            for (uint8_t& px : p.pixels) px = 9;
            Put(p, sprite, {c.flags, 1, 0, c.scale, 256, table.data(), stipple});
            EXPECT_EQ(p.pixels, std::vector<uint8_t>(c.want, c.want + 8));
        }
}

// Enlarging with gaps puts each source pixel in the column where its span
// starts; a pixel whose start is clipped away shows nowhere, even when the
// rest of its span is visible. Pixels 5 6 7 over colour 9, 8 columns visible;
// mirrored draws place the mirrored image (7 6 5) the same way.
TEST_F(BlitterKinds, GapEnlargementClipsEachPixelByItsFirstColumn) {
    const int sprite = MakeSprite(3, 1, [](int x, int) { return 5 + x; });
    std::vector<uint8_t> convert(256);
    for (int c = 0; c < 256; ++c) convert[c] = static_cast<uint8_t>(c + 100);
    struct Case { uint32_t entry; int scale, x; uint8_t want[8]; } cases[] = {
        // three columns a pixel: starts at x, x + 3, x + 6
        {34, 768, 1, {9, 5, 9, 9, 6, 9, 9, 7}},
        {34, 768, -1, {9, 9, 6, 9, 9, 7, 9, 9}},    // 5 starts at -1
        {34, 768, -2, {9, 6, 9, 9, 7, 9, 9, 9}},
        {34, 768, 3, {9, 9, 9, 5, 9, 9, 6, 9}},     // 7 starts at 9
        {35, 768, 1, {9, 7, 9, 9, 6, 9, 9, 5}},
        {35, 768, -1, {9, 9, 6, 9, 9, 5, 9, 9}},
        {35, 768, 3, {9, 9, 9, 7, 9, 9, 6, 9}},
        // two and a half columns a pixel: starts at x, x + 2, x + 5
        {34, 640, -1, {9, 6, 9, 9, 7, 9, 9, 9}},
        {34, 640, -2, {6, 9, 9, 7, 9, 9, 9, 9}},
        {35, 640, -2, {6, 9, 9, 5, 9, 9, 9, 9}},
        {34, 640, 4, {9, 9, 9, 9, 5, 9, 6, 9}},
        // other kinds share the walk: convert adds 100
        {42, 768, -1, {9, 9, 106, 9, 9, 107, 9, 9}},
        {43, 768, -1, {9, 9, 106, 9, 9, 105, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " scale " << c.scale << " at " << c.x);
        Picture p(8, 1, true);
        for (uint8_t& px : p.pixels) px = 9;
        Put(p, sprite, {c.entry, c.x, 0, c.scale, 256, convert.data()});
        EXPECT_EQ(p.pixels, std::vector<uint8_t>(c.want, c.want + 8));
    }
}

TEST_F(BlitterKinds, TableKindsWithoutATableDrawNothing) {
    const int sprite = HoledSprite();
    for (uint32_t flags : {4u, 9u, 18u, 19u, 38u, 51u}) {
        Picture p(48, 24, false);
        Put(p, sprite, {flags, 5, 3, 512, 256});
        EXPECT_EQ(p.pixels, Picture(48, 24, false).pixels) << flags;
    }
}

}  // namespace
