// Gauges, food-mix icons and the stone pile under a point.
#include "world_fixture.h"

#include "sim/sim_state.h"
#include "gfx/pattern_table.h"
#include "sim/blobs.h"
#include "sim/particles.h"
#include "sim/tank_scenery.h"
#include "views/panel_widgets.h"

namespace {
struct PanelWidgets : WorldFixture {};

// What DrawGauge must draw: `copies` copies of `pattern`, one pixel apart.
std::vector<uint8_t> ExpectedGauge(int pattern, int x, int y, int scale, int copies, int direction) {
    VexelClear(&WorldFixture::screen(), 0);
    PatternDraw d{};
    d.flags = DrawScaledCopyUpsideDown;
    d.pattern = pattern;
    d.xScale = d.yScale = scale;
    d.y = y - (int)std::floor(PatternHeight(pattern) / 2.0 * scale / 256);
    for (int k = 0; k < copies; ++k) {
        d.x = x + direction * k + (int)std::floor(-PatternWidth(pattern) / 2.0 * scale / 256);
        VexelPatDraw(&WorldFixture::screen(), &d);
    }
    return WorldFixture::Pixels();
}

TEST_F(PanelWidgets, GaugesDrawFiveCopiesPerUnitOnTheirSide) {
    VexelClear(&screen(), 0);
    const std::vector<uint8_t> empty = Pixels();
    DrawGauge(&screen(), 200, 100, 32, 0.0f);
    EXPECT_EQ(Pixels(), empty);

    std::vector<uint8_t> expected = ExpectedGauge(90, 200, 100, 32, 5, 1);
    VexelClear(&screen(), 0);
    DrawGauge(&screen(), 200, 100, 32, 1.0f);
    EXPECT_EQ(Pixels(), expected);
    EXPECT_NE(expected, empty);

    expected = ExpectedGauge(205, 200, 100, 32, 5, -1);
    VexelClear(&screen(), 0);
    DrawGauge(&screen(), 200, 100, 32, -1.0f);
    EXPECT_EQ(Pixels(), expected);
}

TEST_F(PanelWidgets, MixIconsStackASubstanceInItsColumn) {
    int saved[kSubstanceCount];
    for (int s = 0; s < kSubstanceCount; ++s) saved[s] = sim.substances.foodRecipe[20][s];
    for (int s = 0; s < kSubstanceCount; ++s) sim.substances.foodRecipe[20][s] = 0;
    sim.substances.foodRecipe[20][0] = 3;
    int icon = -1;
    BuildMixIcon(&icon, 20);
    ASSERT_GE(icon, 0);
    ASSERT_EQ(PatternWidth(icon), 80);
    ASSERT_EQ(PatternHeight(icon), 40);

    // The same three draws by hand into a fresh 80 x 40 pattern.
    DrawTarget t;
    int reference = PatAlloc2(&t, -1, 80, 40, PatColours(0), 0, 0);
    ASSERT_GE(reference, 0);
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.xScale = d.yScale = 128;
    d.pattern = kSubstanceIcon;
    for (int y : {13, 19, 25}) {
        d.y = y;
        PatDraw(&t, &d);
    }
    PatFinish(&t, reference);
    // Both drawn into the back buffer at the same place must agree pixel for pixel.
    auto drawn = [&](int pattern) {
        VexelClear(&screen(), 0);
        PatternDraw p{};
        p.pattern = pattern;
        p.x = 100;
        p.y = 100;
        VexelPatDraw(&screen(), &p);
        return Pixels();
    };
    EXPECT_EQ(drawn(icon), drawn(reference));
    PatFree(reference);
    PatFree(icon);
    for (int s = 0; s < kSubstanceCount; ++s) sim.substances.foodRecipe[20][s] = saved[s];
}

TEST_F(PanelWidgets, PointerPositionsFollowTheBufferScale) {
    headless::SetPointer(120, 301);
    VEXEL& v = screen();
    struct Case { int scale, x, y; } cases[] = {{1, 120, 301}, {2, 60, 150}, {0, 240, 602}};
    for (auto& c : cases) {
        v.scale = c.scale;
        Point p = PointerInBuffer(&v);
        EXPECT_EQ(p.x, c.x) << c.scale;
        EXPECT_EQ(p.y, c.y) << c.scale;
        Point click = ClickPointerPos(&v);
        EXPECT_EQ(click.x, c.x + 4);
        EXPECT_EQ(click.y, c.y + 7);
    }
    v.scale = 1;
}

TEST_F(PanelWidgets, StoneTopIsTheDomeOfTheNearestStone) {
    TankScenery& t = sim.scenery;
    int savedCount = t.stoneCount;
    t.stoneCount = 0;
    EXPECT_EQ(StoneTopAt(100, 100), 0);
    t.stones[0] = Stone{100, 380, 100, 469, 256, 0, {}};
    t.stones[1] = Stone{300, 390, 300, 470, 256, 0, {}};
    t.stoneCount = 2;
    const float r = PatternHeight(469) * 256 * 0.4f / 256;   // 12.8 for a 32-high stone
    EXPECT_EQ(StoneTopAt(100, 100), (int)std::floor(r) + 400 - 380);
    EXPECT_EQ(StoneTopAt(105, 100), (int)std::floor(std::sqrt(r * r - 25)) + 20);
    EXPECT_EQ(StoneTopAt(100, 120), 0);   // 20 away in z: off the pile even inside its radius
    EXPECT_EQ(StoneTopAt(100 + 13, 100), 0);   // outside the radius
    EXPECT_EQ(StoneTopAt(298, 300), (int)std::floor(std::sqrt(r * r - 4)) + 10);   // the nearer stone decides
    t.stoneCount = savedCount;
}
}  // namespace
