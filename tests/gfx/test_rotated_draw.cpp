#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/rotated_draw.h"
#include "gfx/vexel.h"

namespace {

int locks = 0;
int CountingLock(VEXEL* v) {
    ++locks;
    return memoryScreenOps.lock(v);
}

class RotatedDraw : public testing::Test {
protected:
    VEXEL v{};
    void SetUp() override {
        PatFreeFrom(0);
        VexelInitEx(&v, 0);
        VexelSize(&v, 160, 120, -1, nullptr);
        gfx.screenOps.lock = CountingLock;
        locks = 0;
    }
    void TearDown() override {
        gfx.screenOps = memoryScreenOps;
        VexelEnd(&v);
        PatFreeFrom(0);
    }
    uint8_t& At(int x, int y) { return v.pixels[v.row0Offset + y * v.rowStep + x]; }
    std::vector<uint8_t> Picture() {
        std::vector<uint8_t> out;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) out.push_back(At(x, y));
        return out;
    }
    // A ground of colours no sprite has, varying so that a pixel moved shows.
    void Ground() {
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) At(x, y) = static_cast<uint8_t>(252 + (x + y) % 3);
    }
    void Clear() {
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) At(x, y) = 0;
    }
};

// key 0 is transparent: a sprite with holes; without holes every pixel is
// distinct from its neighbours, so a pixel from the wrong place shows. The row
// padding keeps the fill 251, a colour no sprite has, so a read past a row's
// end shows too.
int MakeSprite(int w, int h, int key, const std::function<int(int, int)>& colour) {
    DrawTarget t;
    const int n = PatAlloc2(&t, -1, w, h, nullptr, 251, key);
    EXPECT_GE(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.base[t.offset + y * t.step + x] = static_cast<uint8_t>(colour(x, y));
    EXPECT_EQ(PatFinish(&t, n), 1);
    return n;
}
int Distinct(int x, int y) { return 1 + (x * 17 + y * 5) % 250; }
int Holed(int x, int y) { return (x + y) % 4 == 0 ? 0 : Distinct(x, y); }

// The rotated draw one pixel at a time, every position checked against the
// pattern: the plain form of the walk, which the fast one must match pixel for
// pixel.
// a * b / c in 64 bits, rounded to nearest (halves away from zero).
int64_t PlainMulDiv(int64_t a, int64_t b, int64_t c) {
    int64_t p = a * b;
    if (c < 0) p = -p, c = -c;
    return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}

// One of the two strips whose intersection is the rotated rectangle: per row a
// left edge (1/1024 pixel), its movement per row, and a width.
struct PlainStrip {
    int64_t left, step, width;
    void Normalise() {
        if (width < 0) left += width, width = -width;
    }
};

void PlainRotatedDraw(VEXEL* v, int x, int y, int pattern, int hx, int hy, int angle, int n) {
    DrawTarget src;
    if (n <= 0 || !v || pattern < 0 || pattern >= kPatternSlots || !PatOpen(&src, pattern)) return;
    const int64_t W = src.width, H = src.height;
    const int key = gfx.patterns.slots[pattern].key;
    const int64_t kc = RotationSine(angle + 64), ks = RotationSine(angle);

    // Corners in 1/1024 pixel: the source's top-left lands at p0, its width
    // edge is u and its height edge is vv.
    const int64_t p0x = int64_t(x) * 1024 - (kc * hx - ks * hy) / n;
    const int64_t p0y = int64_t(y) * 1024 - (ks * hx + kc * hy) / n;
    const int64_t ux = W * kc / n, uy = W * ks / n;
    const int64_t vx = (H * -ks) / n, vy = H * kc / n;
    const int64_t y0 = p0y, y1 = p0y + uy, y2 = p0y + vy, y3 = p0y + uy + vy;

    int64_t top = std::min(std::min({y1, y2, y3}) + 1, y0);
    top = std::max(top, int64_t(v->bounds.clipTop) * 1024);
    top = (top + 1023) & ~int64_t(1023);
    const int64_t firstRow = top / 1024;
    const int64_t lastRow = std::min<int64_t>(std::max(std::max({y1, y2, y3}) - 1, y0) >> 10, v->bounds.clipBottom - 1);
    if (lastRow < firstRow) return;

    PlainStrip s1, s2;
    if (uy == 0 || vy == 0) {
        s1 = {p0x, 0, uy == 0 ? ux : vx};
        s2 = s1;
    } else {
        const int64_t d = top - p0y;
        s1 = {p0x + PlainMulDiv(kc, d, ks), PlainMulDiv(kc, 1024, ks), vx + PlainMulDiv(kc, -vy, ks)};
        s2 = {p0x + PlainMulDiv(-ks, d, kc), PlainMulDiv(-ks, 1024, kc), ux + PlainMulDiv(-ks, -uy, kc)};
    }
    s1.Normalise();
    s2.Normalise();

    DrawTarget dst;
    if (!VexelTarget(&dst, v)) return;
    // Source steps per destination pixel, 2^18 units, and the source position
    // of destination column 0 on the first row.
    const int64_t cs = PlainMulDiv(kc, n, 256), ss = PlainMulDiv(ks, n, 256);
    const int64_t ty = top - int64_t(y) * 1024;
    int64_t rowU = PlainMulDiv(ss, ty, 1024) - cs * x + (int64_t(hx) << 18);
    int64_t rowV = PlainMulDiv(cs, ty, 1024) + ss * x + (int64_t(hy) << 18);
    // Kept in locals: the stores below may alias anything reached through memory.
    const int transparent = key >= 0 && key <= 255 ? key : -1;   // -1 matches no pixel
    const uint8_t* const pixels = src.base + src.offset;
    const int64_t srcStep = src.step;
    uint8_t* const dstRow0 = dst.base + dst.offset;
    const int64_t dstStep = dst.step, dstWidth = dst.width;
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        const int64_t from = std::max(s1.left, s2.left), to = std::min(s1.left + s1.width, s2.left + s2.width);
        const int64_t firstColumn = std::max<int64_t>((from + 1023) >> 10, 0);
        const int64_t endColumn = std::min<int64_t>(to >> 10, dstWidth);
        uint8_t* out = dstRow0 + row * dstStep;
        int64_t u = rowU + firstColumn * cs, w = rowV - firstColumn * ss;
        for (int64_t column = firstColumn; column < endColumn; ++column, u += cs, w -= ss) {
            // The rounding of the steps can land one row or column beyond the
            // pattern at the rectangle's edges; such a pixel is left out.
            const int64_t sc = u >> 18, sr = w >> 18;
            if (sc < 0 || sc >= W || sr < 0 || sr >= H) continue;
            const uint8_t pixel = pixels[sr * srcStep + sc];
            if (pixel == transparent) continue;
            out[column] = pixel;
        }
        rowU += ss;
        rowV += cs;
        s1.left += s1.step;
        s2.left += s2.step;
    }
    ScreenUnlock(v);
}

TEST_F(RotatedDraw, AngleZeroAtNaturalSizeIsThePlainDraw) {
    const int sprite = MakeSprite(21, 13, 0, Holed);
    for (int angle : {0, 256, -256, 512}) {
        for (auto [x, y] : {std::pair{40, 30}, std::pair{3, 2}, std::pair{150, 115}}) {
            SCOPED_TRACE(testing::Message() << angle << " at " << x << "," << y);
            Clear();
            VexelPatDrawRotated(&v, x, y, sprite, 10, 6, angle, 256);
            const std::vector<uint8_t> rotated = Picture();
            Clear();
            DrawTarget t;
            ASSERT_TRUE(VexelTarget(&t, &v));
            PatternDraw d{};
            d.pattern = sprite;
            d.x = x - 10, d.y = y - 6;
            PatDraw(&t, &d);
            ScreenUnlock(&v);
            EXPECT_EQ(rotated, Picture());
        }
    }
}

TEST_F(RotatedDraw, QuarterTurnTurnsClockwise) {
    const int sprite = MakeSprite(9, 5, 0, Distinct);
    VexelPatDrawRotated(&v, 50, 40, sprite, 4, 2, 64, 256);
    // The pattern's top row now runs down the right-hand side; source row r
    // lands in column 50 + 2 - r, source column c in row 40 - 4 + c. The
    // column that would take row 5 (one beyond the pattern) stays untouched.
    for (int y = 30; y < 50; ++y)
        for (int x = 40; x < 60; ++x) {
            const int c = y - 36, r = 52 - x;
            const bool inside = c >= 0 && c < 9 && r >= 0 && r < 5 && r != 0;
            ASSERT_EQ(At(x, y), inside ? Distinct(c, r) : 0) << x << "," << y;
        }
}

// Every pixel written takes the source pixel nearest below-right of where the
// inverse rotation puts the destination pixel; every pixel well inside the
// turned rectangle is written; nothing from outside the pattern is read.
TEST_F(RotatedDraw, EveryAngleSamplesTheInverseRotation) {
    struct Case { int w, h, hx, hy, n, key; } cases[] = {
        {23, 11, 11, 5, 256, 0}, {16, 16, 8, 8, 128, 0}, {7, 19, 0, 3, 300, 0}, {12, 9, 6, 4, 255, -1},
    };
    for (const Case& k : cases) {
        PatFreeFrom(0);
        const int sprite = MakeSprite(k.w, k.h, k.key, Distinct);
        for (int angle = 0; angle < 256; angle += 5) {
            SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " n " << k.n << " angle " << angle);
            Clear();
            VexelPatDrawRotated(&v, 80, 60, sprite, k.hx, k.hy, angle, k.n);
            const double a = angle * 2 * std::numbers::pi / 256, c = std::cos(a), s = std::sin(a), f = k.n / 256.0;
            int written = 0;
            for (int y = 0; y < v.height; ++y)
                for (int x = 0; x < v.width; ++x) {
                    const double u = k.hx + ((x - 80) * c + (y - 60) * s) * f;
                    const double w = k.hy + (-(x - 80) * s + (y - 60) * c) * f;
                    const int got = At(x, y);
                    if (got) {
                        ++written;
                        bool match = false;   // positions on a pixel edge may round either way
                        for (double du : {-0.001, 0.0, 0.001})
                            for (double dw : {-0.001, 0.0, 0.001}) {
                                const int sc = static_cast<int>(std::floor(u + du)), sr = static_cast<int>(std::floor(w + dw));
                                match |= sc >= 0 && sc < k.w && sr >= 0 && sr < k.h && Distinct(sc, sr) == got;
                            }
                        ASSERT_TRUE(match) << x << "," << y << " has " << got << " for " << u << "," << w;
                    } else {
                        const bool deepInside = u > 1.5 && u < k.w - 1.5 && w > 1.5 && w < k.h - 1.5;
                        ASSERT_FALSE(deepInside) << x << "," << y << " empty at " << u << "," << w;
                    }
                }
            EXPECT_GT(written, 0);
        }
    }
}

TEST_F(RotatedDraw, AnglesRepeatEveryTurn) {
    const int sprite = MakeSprite(15, 10, 0, Holed);
    for (int angle : {32, 64, 100, 200}) {
        Clear();
        VexelPatDrawRotated(&v, 70, 50, sprite, 7, 5, angle, 200);
        const std::vector<uint8_t> first = Picture();
        for (int turned : {angle + 256, angle - 256, angle + 0x7F00}) {
            Clear();
            VexelPatDrawRotated(&v, 70, 50, sprite, 7, 5, turned, 200);
            EXPECT_EQ(Picture(), first) << angle << " as " << turned;
        }
    }
}

TEST_F(RotatedDraw, ClipTopCutsAndBelowTheClipNothingIsLocked) {
    const int sprite = MakeSprite(20, 20, 0, Distinct);
    VexelPatDrawRotated(&v, 60, 15, sprite, 10, 10, 32, 256);
    const std::vector<uint8_t> whole = Picture();
    Clear();
    v.bounds.clipTop = 12;
    VexelPatDrawRotated(&v, 60, 15, sprite, 10, 10, 32, 256);
    const std::vector<uint8_t> cut = Picture();
    int kept = 0;
    for (int i = 0; i < v.width * v.height; ++i) {
        const int y = i / v.width;
        ASSERT_EQ(cut[i], y < 12 ? 0 : whole[i]) << i;
        kept += cut[i] != 0;
    }
    EXPECT_GT(kept, 100);

    v.bounds.clipTop = 0;
    Clear();
    locks = 0;
    VexelPatDrawRotated(&v, 60, v.bounds.clipBottom + 15, sprite, 10, 10, 32, 256);   // wholly below
    VexelPatDrawRotated(&v, 60, 60, sprite, 10, 10, 32, 0);                           // no size
    VexelPatDrawRotated(&v, 60, 60, sprite + 1, 10, 10, 32, 256);                     // no pattern
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(Picture(), std::vector<uint8_t>(v.width * v.height, 0));
    VexelPatDrawRotated(&v, 60, 60, sprite, 10, 10, 32, 256);
    EXPECT_EQ(locks, 1);
}

// Size 256 as the views pass it (n = 65536 / 257 = 255) is a hair larger than
// natural: 255 columns cover 256 destination columns.
TEST_F(RotatedDraw, InverseScale255EnlargesSlightly) {
    VexelSize(&v, 300, 40, -1, nullptr);
    const int sprite = MakeSprite(255, 3, 0, [](int x, int) { return 1 + x % 250; });
    VexelPatDrawRotated(&v, 10, 10, sprite, 0, 0, 0, 255);
    int first = -1, last = -1;
    for (int x = 0; x < v.width; ++x)
        if (At(x, 11)) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last - first + 1, 256);
    // every source column appears, in order
    int column = 0;
    for (int x = first; x <= last; ++x) {
        const int got = At(x, 11) - 1;
        if (got != column % 250) column++;
        ASSERT_EQ(got, column % 250) << x;
    }
    EXPECT_EQ(column, 254);
}

// Tiny patterns at every angle and many sizes, partly off every edge: run
// under AddressSanitizer this shows any read outside the pattern.
TEST_F(RotatedDraw, NoAngleOrSizeReadsOutsideThePattern) {
    struct Shape { int w, h; } shapes[] = {{1, 1}, {2, 3}, {5, 2}, {31, 17}};
    for (const Shape& shape : shapes) {
        PatFreeFrom(0);
        const int sprite = MakeSprite(shape.w, shape.h, 0, Distinct);
        for (int n : {1, 3, 64, 128, 255, 256, 257, 400, 1024, 65536})
            for (int angle = 0; angle < 256; ++angle)
                for (auto [x, y] : {std::pair{80, 60}, std::pair{0, 0}, std::pair{159, 119}, std::pair{-3, 60}})
                    VexelPatDrawRotated(&v, x, y, sprite, shape.w / 2, shape.h / 2, angle, n);
    }
    // Whatever was drawn came from the pattern.
    for (uint8_t p : Picture()) ASSERT_LE(p, 250);
}

// The fast walk against the plain one over patterns of both row orders, with
// and without a transparent colour, up to the largest it takes in 16-bit
// offsets and beyond, at every angle, sizes from large to tiny, and places cut
// by every edge (the right edge leaves less than eight bytes of the row).
TEST_F(RotatedDraw, MatchesThePlainWalkPixelForPixel) {
    VexelSize(&v, 180, 150, -1, nullptr);
    struct Shape { int w, h, key; } shapes[] = {
        {32, 32, 0}, {33, 7, 0}, {5, 40, -1}, {64, 64, -1}, {1, 1, 0},
        {256, 256, 0}, {449, 145, 0}, {449, 145, -1},   // 65536 bytes from the first to the last pixel, and one more
    };
    for (const Shape& shape : shapes) {
        PatFreeFrom(0);
        // Holes elsewhere than Holed's, so that the pattern's first and last pixels are not holes.
        const int sprite = MakeSprite(shape.w, shape.h, shape.key,
                                      [](int x, int y) { return (x + y) % 4 == 1 ? 0 : Distinct(x, y); });
        for (int n : {40, 200, 255, 256, 300, 4096, 20000})
            for (int angle = 0; angle < 256; angle += shape.w > 100 ? 29 : 7)
                for (int place = 0; place < 6; ++place) {
                    // Four places with the hot spot inside, and the right-hand
                    // corners of the pattern (the highest offset in either row
                    // order) as the hot spot.
                    const int x = std::array{90, 2, 176, -9, 90, 90}[place], y = std::array{75, 3, 147, 75, 75, 75}[place];
                    const int hx = place < 4 ? shape.w / 2 : shape.w - 1;
                    const int hy = std::array{shape.h / 3, shape.h / 3, shape.h / 3, shape.h / 3, 0, shape.h - 1}[place];
                    SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h << " key " << shape.key << " n " << n
                                                    << " angle " << angle << " at " << x << "," << y);
                    v.bounds.clipTop = place == 0 ? 70 : 0;
                    Ground();
                    VexelPatDrawRotated(&v, x, y, sprite, hx, hy, angle, n);
                    const std::vector<uint8_t> fast = Picture();
                    Ground();
                    PlainRotatedDraw(&v, x, y, sprite, hx, hy, angle, n);
                    ASSERT_EQ(fast, Picture());
                }
    }
}

TEST(RotationSine, QuarterTableAndItsSymmetries) {
    EXPECT_EQ(RotationSine(0), 0);
    EXPECT_EQ(RotationSine(64), 262144);
    EXPECT_EQ(RotationSine(128), 0);
    EXPECT_EQ(RotationSine(192), -262144);
    for (int a = 0; a < 256; ++a) {
        EXPECT_NEAR(RotationSine(a) / 262144.0, std::sin(a * 2 * std::numbers::pi / 256), 1e-5) << a;
        EXPECT_EQ(RotationSine(a + 256), RotationSine(a));
    }
}

}  // namespace

namespace {
// Where the rotated draw writes is where the cover query says it lays a
// pixel: at every angle, on a sprite with holes, shrunk and enlarged. Only
// the rectangle's rim may differ, where the draw's edge rounding can take or
// leave a pixel whose source lies just inside.
TEST_F(RotatedDraw, TheCoverQueryFindsThePixelsTheDrawWrites) {
    struct Case { int w, h, hx, hy, n; } cases[] = {{23, 11, 11, 5, 256}, {9, 9, 4, 4, 64}, {16, 12, 8, 6, 400}};
    for (const Case& k : cases) {
        PatFreeFrom(0);
        const int sprite = MakeSprite(k.w, k.h, 0, Holed);
        for (int angle = 0; angle < 256; angle += 7) {
            SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " n " << k.n << " angle " << angle);
            Clear();
            VexelPatDrawRotated(&v, 80, 60, sprite, k.hx, k.hy, angle, k.n);
            int agree = 0, rim = 0;
            for (int y = 0; y < v.height; ++y)
                for (int x = 0; x < v.width; ++x) {
                    const bool drawn = At(x, y) != 0;
                    const bool covered = RotatedNearestCover(80, 60, sprite, k.hx, k.hy, angle, k.n, x, y, 0) == 0;
                    if (drawn == covered) {
                        agree += drawn;
                        continue;
                    }
                    ++rim;
                    const double a = angle * 2 * std::numbers::pi / 256, c = std::cos(a), s = std::sin(a);
                    const double f = k.n / 256.0;
                    const double u = k.hx + ((x - 80) * c + (y - 60) * s) * f;
                    const double w = k.hy + (-(x - 80) * s + (y - 60) * c) * f;
                    const double margin = 1.01 * std::max(1.0, f);
                    ASSERT_FALSE(u > margin && u < k.w - margin && w > margin && w < k.h - margin)
                        << x << "," << y << (drawn ? " drawn, not covered" : " covered, not drawn");
                }
            EXPECT_GT(agree, 0);
            EXPECT_LE(rim, agree / 4 + 2);
        }
    }
}

TEST_F(RotatedDraw, TheCoverQueryMeasuresTheNearestPixelWithinReach) {
    PatFreeFrom(0);
    const int dot = MakeSprite(1, 1, 0, Distinct);   // one opaque pixel, drawn at (80, 60)
    EXPECT_EQ(RotatedNearestCover(80, 60, dot, 0, 0, 0, 256, 80, 60, 3), 0);
    EXPECT_EQ(RotatedNearestCover(80, 60, dot, 0, 0, 0, 256, 82, 61, 3), 5);   // 2 across, 1 down
    EXPECT_EQ(RotatedNearestCover(80, 60, dot, 0, 0, 0, 256, 84, 60, 3), -1);  // beyond reach
    EXPECT_EQ(RotatedNearestCover(80, 60, dot, 0, 0, 0, 256, 83, 63, 3), 18);  // the corner of reach
    const int hole = MakeSprite(1, 1, 0, [](int, int) { return 0; });        // transparent only
    EXPECT_EQ(RotatedNearestCover(80, 60, hole, 0, 0, 0, 256, 80, 60, 3), -1);
    EXPECT_EQ(RotatedNearestCover(80, 60, 1279, 0, 0, 0, 256, 80, 60, 3), -1);  // a slot not in use
    EXPECT_EQ(RotatedNearestCover(80, 60, dot, 0, 0, 0, 0, 80, 60, 3), -1);     // no size
}
}  // namespace
