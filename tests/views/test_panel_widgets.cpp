// Gauges, food-mix icons and the stone pile under a point.
#include "world_fixture.h"

#include "sim/sim_state.h"
#include "gfx/pattern_table.h"
#include "sim/blobs.h"
#include "sim/mix_icons.h"
#include "sim/particles.h"
#include "sim/tank_scenery.h"
#include "views/panel_widgets.h"

namespace {
struct PanelWidgets : WorldFixture {};

// A gauge is copies of one blob drawn upside down, one pixel apart. The
// expected picture draws those copies at offsets worked out by hand for each
// value: with scale 32 the 32 x 32 blob is 4 x 4, so every copy sits 2 left
// of its step and 2 above the gauge's y; at scale 64 it is 4 and 4. The steps
// are floor(direction x t x 10) for t = 0, 0.1, ... while t < |value| / 2.
struct GaugeCase {
    float value;
    int scale;
    int pattern;
    int dy;
    std::vector<int> dx;
    GaugeGrowth growth = GaugeGrowth::BySign;
};

TEST_F(PanelWidgets, GaugesDrawOneCopyPerTenthOnTheirSide) {
    const GaugeCase cases[] = {
        {0.0f, 32, 0, 0, {}},                          // nothing at all
        {1.0f, 32, 90, -2, {-2, -1, 0, 1, 2}},         // five copies rightwards
        {-1.0f, 32, 205, -2, {-2, -3, -4, -5, -6}},    // five red copies leftwards
        {0.3f, 32, 90, -2, {-2, -1}},                  // 0.15 passes t = 0 and 0.1
        {0.2f, 32, 90, -2, {-2}},                      // 0.1 is not above t = 0.1
        {0.0001f, 32, 90, -2, {-2}},                   // any positive value shows a copy
        {-0.0001f, 32, 205, -2, {-2}},
        {1.0f, 64, 90, -4, {-4, -3, -2, -1, 0}},
        // Growing rightwards whatever the sign: red copies on the positive side.
        {-1.0f, 32, 205, -2, {-2, -1, 0, 1, 2}, GaugeGrowth::Rightwards},
        {1.0f, 32, 90, -2, {-2, -1, 0, 1, 2}, GaugeGrowth::Rightwards},
    };
    const int x = 200, y = 100;
    for (const GaugeCase& c : cases) {
        VexelClear(&screen(), 0);
        PatternDraw d{};
        d.flags = DrawScaledCopyUpsideDown;
        d.pattern = c.pattern;
        d.xScale = d.yScale = c.scale;
        d.y = y + c.dy;
        for (int dx : c.dx) {
            d.x = x + dx;
            VexelPatDraw(&screen(), &d);
        }
        const std::vector<uint8_t> expected = Pixels();
        VexelClear(&screen(), 0);
        DrawGauge(&screen(), x, y, c.scale, c.value, c.growth);
        EXPECT_EQ(Pixels(), expected) << "value " << c.value << " scale " << c.scale << " growth "
                                      << (int)c.growth;
    }
}

TEST_F(PanelWidgets, MixIconsPlaceColumnsAndRowsOfSubstances) {
    int saved[kSubstanceCount];
    for (int s = 0; s < kSubstanceCount; ++s) saved[s] = sim.substances.foodRecipe[20][s];
    const int amounts[kSubstanceCount] = {3, 0, 0, 0, 1, 0, 0, 2, 0, 3};
    for (int s = 0; s < kSubstanceCount; ++s) sim.substances.foodRecipe[20][s] = amounts[s];
    // Substances 0 to 4 stand in columns 16 apart, centred on y 25 - 2n;
    // 5 to 9 lie in rows 6 apart, centred on x 40 - 8n. Half-size icons.
    struct Copy { int pattern, x, y; };
    const Copy copies[] = {
        {565, 0, 13}, {565, 0, 19}, {565, 0, 25},   // substance 0, three units
        {569, 64, 21},                              // substance 4, one unit
        {572, 24, 17}, {572, 40, 17},               // substance 7, two units
        {574, 16, 29}, {574, 32, 29}, {574, 48, 29},   // substance 9, three units
    };
    int icon = -1;
    BuildMixIcon(&icon, 20);
    ASSERT_GE(icon, 0);
    ASSERT_EQ(PatternWidth(icon), 80);
    ASSERT_EQ(PatternHeight(icon), 40);

    DrawTarget t;
    int reference = PatAlloc2(&t, -1, 80, 40, PatColours(0), 0, 0);
    ASSERT_GE(reference, 0);
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.xScale = d.yScale = 128;
    for (const Copy& c : copies) {
        d.pattern = c.pattern;
        d.x = c.x;
        d.y = c.y;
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
    // A 32-high stone at scale 256 has radius 12.8; the pile top is
    // floor(sqrt(12.8^2 - d^2)) above the stone's y, measured from the bottom at 400.
    struct Case { int x, z, top; } cases[] = {
        {100, 100, 12 + 20},    // on the centre: floor(12.8)
        {105, 100, 11 + 20},    // 5 off: sqrt(163.84 - 25) = 11.78
        {100, 112, 4 + 20},     // 12 off in z: sqrt(19.84) = 4.45
        {100, 120, 0},          // 20 off: outside the radius
        {112, 100, 4 + 20},
        {113, 100, 0},          // 13 > 12.8: outside the radius
        {298, 300, 12 + 10},    // the nearer stone decides: sqrt(163.84 - 4) = 12.64
    };
    for (const Case& c : cases) EXPECT_EQ(StoneTopAt(c.x, c.z), c.top) << c.x << "," << c.z;

    // A stone four times as big (radius 51.2) reaches 20 away in z, but the
    // pile ends there: only points less than 20 off in z stand on it.
    t.stones[0] = Stone{100, 380, 100, 469, 1024, 0, {}};
    t.stoneCount = 1;
    const Case big[] = {
        {100, 119, 47 + 20},   // sqrt(2621.44 - 361) = 47.54
        {100, 81, 47 + 20},
        {100, 120, 0},
        {100, 80, 0},
        {140, 100, 31 + 20},   // 40 off in x alone is fine: sqrt(1021.44) = 31.96
    };
    for (const Case& c : big) EXPECT_EQ(StoneTopAt(c.x, c.z), c.top) << c.x << "," << c.z;
    t.stoneCount = savedCount;
}
}  // namespace
