#include <gtest/gtest.h>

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
