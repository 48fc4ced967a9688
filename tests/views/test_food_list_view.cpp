// The food list: the markers of a mix, the composer, the benefit gauges of
// the creatures, the buttons offered, and the icon of a mix being composed.
#include "panel_view_fixture.h"

#include <algorithm>

#include "draw_recorder.h"
#include "gfx/gfx_state.h"
#include "sim/mix_icons.h"
#include "views/food_list_view.h"

namespace {
constexpr FoodListMode kBrowsing = FoodListMode::Browsing, kComposing = FoodListMode::Composing;
constexpr int kMix = 3;
constexpr int kTwoOfOneOneOfFive[kSubstanceCount] = {0, 2, 0, 0, 0, 1, 0, 0, 0, 0};

struct FoodList : PanelViewFixture {
    void SetUp() override {
        PanelViewFixture::SetUp();
        SetRecipe(kMix, kTwoOfOneOneOfFive);
        sim.substances.currentRecipe = kMix;
        viewState.feedNumber = 7;
    }
    static std::vector<Drawn> Frame(FoodListMode mode) {
        viewState.foodListMode = mode;
        DrawRecorder r;
        DrawFoodList(&screen());
        return r.All();
    }
};

struct Marker {
    int pattern, x, y;
    bool operator==(const Marker&) const = default;
};

std::vector<Marker> MarkersIn(const std::vector<Drawn>& draws, int first) {
    std::vector<Marker> out;
    for (const Drawn& d : draws)
        if (d.pattern >= first && d.pattern < first + kSubstanceCount && d.xScale == 192 && d.yScale == 192)
            out.push_back({d.pattern, d.x, d.y});
    return out;
}

// Browsing packs the substances present into rows from the top; composing
// keeps each on its own row (substances 5 to 9 in the right column) over
// three empty places per row, with its plus and minus buttons.
TEST_F(FoodList, MarkersPackWhenBrowsingAndKeepTheirRowsWhenComposing) {
    struct Case {
        FoodListMode mode;
        std::vector<Marker> filled;
        size_t emptyPlaces;
    };
    const Case cases[] = {
        {kBrowsing, {{590, 50, 20}, {590, 82, 20}, {594, 50, 32}}, 0},
        {kComposing, {{590, 50, 32}, {590, 82, 32}, {594, 200, 20}}, 30},
    };
    for (const Case& c : cases) {
        DrawRecorder r;
        viewState.foodListMode = c.mode;
        DrawFoodList(&screen());
        const bool composing = c.mode == kComposing;
        EXPECT_EQ(MarkersIn(r.All(), 589), c.filled) << "mode " << (int)c.mode;
        const std::vector<Marker> empty = MarkersIn(r.All(), 576);
        ASSERT_EQ(empty.size(), c.emptyPlaces) << "mode " << (int)c.mode;
        if (composing) {
            EXPECT_EQ(empty.front(), (Marker{576, 50, 20}));
            EXPECT_EQ(empty[3 * 9 + 2], (Marker{585, 264, 68}));   // substance 9, third place
        }
        for (int i = 0; i < kSubstanceCount; ++i) {
            EXPECT_EQ(r.HasRecord(SubstancePlus(i)), composing) << "plus " << i;
            EXPECT_EQ(r.HasRecord(SubstanceMinus(i)), composing) << "minus " << i;
        }
        EXPECT_TRUE(r.Has(sim.substances.mixIcon[kMix], 20, 100, 256));
        EXPECT_TRUE(r.HasLabel("Complex004"));
        EXPECT_EQ(r.HasLabel("Number to Feed:         7"), !composing);
    }
}

// The gauge of creature c sits at (40, 200 + 20 c); its copies are drawn
// upside down two pixels above that row at scale 32.
std::vector<Drawn> GaugeOf(const std::vector<Drawn>& draws, int c) {
    std::vector<Drawn> out;
    for (const Drawn& d : draws)
        if (d.flags == 0x182 && d.y == 200 + 20 * c - 2 && (d.pattern == 90 || d.pattern == 205)) out.push_back(d);
    return out;
}

// The benefit of the mix to a creature is 2 x its adaptability for
// substance 1 plus that for substance 5, limited to 100 either way and
// drawn at a fifteenth.
TEST_F(FoodList, BenefitGaugesAreLimitedAndPointTheirWay) {
    struct Case {
        float benefit;
        int pattern;
        size_t copies;
    };
    const Case cases[] = {{1500, 90, 34}, {100, 90, 34}, {30, 90, 10}, {-40, 205, 14}, {-1500, 205, 34}, {0, 0, 0}};
    const int n = (int)std::size(cases);
    sim.creatures.creatureCount = n;
    for (int c = 0; c < n; ++c) {
        Creature& k = sim.creatures.creatures[c];
        std::fill(k.adaptability, k.adaptability + kSubstanceCount, 0.0f);
        k.adaptability[1] = cases[c].benefit / 4;
        k.adaptability[5] = cases[c].benefit / 2;
    }
    const std::vector<Drawn> draws = Frame(kBrowsing);
    for (int c = 0; c < n; ++c) {
        const std::vector<Drawn> gauge = GaugeOf(draws, c);
        ASSERT_EQ(gauge.size(), cases[c].copies) << "benefit " << cases[c].benefit;
        if (gauge.empty()) continue;
        EXPECT_EQ(gauge.front().x, 38) << "benefit " << cases[c].benefit;
        // About a pixel a copy, always on the benefit's side; the tenths the
        // gauge counts in are not exact, so a copy may share or skip a pixel.
        const int side = cases[c].benefit > 0 ? 1 : -1;
        for (size_t k = 1; k < gauge.size(); ++k) {
            EXPECT_EQ(gauge[k].pattern, cases[c].pattern);
            const int step = side * (gauge[k].x - gauge[k - 1].x);
            EXPECT_TRUE(step >= 0 && step <= 2) << "benefit " << cases[c].benefit << ", copy " << k;
        }
        EXPECT_NEAR(side * (gauge.back().x - gauge.front().x), (int)gauge.size() - 1, 1);
    }
    const std::vector<Drawn> limited = GaugeOf(draws, 0), full = GaugeOf(draws, 1);
    for (size_t k = 0; k < limited.size(); ++k) EXPECT_EQ(limited[k].x, full[k].x);
}

TEST_F(FoodList, FiftyCreaturesFillFiveColumnsOfTen) {
    ASSERT_EQ(sim.creatures.creatureCount, 50);
    const std::vector<Drawn> draws = Frame(kBrowsing);
    int sprites = 0;
    for (const Drawn& d : draws) sprites += d.xScale == 96 && d.flags == 0x102;
    EXPECT_EQ(sprites, 50);
    for (int c = 0; c < 50; ++c) {
        const int x = 43 + 80 * (c / 10), y = 200 + 20 * (c % 10);
        const int slot = sim.creatures.creatures[c].patternSlot;
        EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const Drawn& d) {
            return d.pattern == slot && d.x == x && d.y == y && d.xScale == 96;
        })) << "creature " << c;
    }
}

// Previous where there is one, next where there is one, else a new mix while
// browsing and the table has room; the number buttons only while browsing.
TEST_F(FoodList, ButtonsFollowTheMixAndTheMode) {
    struct Case {
        const char* what;
        int mixes, current;
        FoodListMode mode;
        bool previous, next, newMix;
    };
    const Case cases[] = {
        {"first of ten", 10, 0, kBrowsing, false, true, false},
        {"middle of ten", 10, 4, kBrowsing, true, true, false},
        {"last of ten", 10, 9, kBrowsing, true, false, true},
        {"last of a hundred", 100, 99, kBrowsing, true, false, false},
        {"last of ninety-nine", 99, 98, kBrowsing, true, false, true},
        {"composing the last", 11, 10, kComposing, true, false, false},
        {"composing the only", 1, 0, kComposing, false, false, false},
    };
    for (const Case& c : cases) {
        sim.substances.mixCount = c.mixes;
        sim.substances.currentRecipe = c.current;
        viewState.foodListMode = c.mode;
        DrawRecorder r;
        DrawFoodList(&screen());
        for (Control always : {Control::TankView, Control::CreatureList, Control::FeedOrAddMix, Control::ReleaseAll,
                               Control::FreezeAll})
            EXPECT_TRUE(r.HasRecord(always)) << c.what << ", record " << (int)always;
        for (Control number : {Control::FeedPlus10, Control::FeedMinus10, Control::FeedPlus50, Control::FeedMinus50})
            EXPECT_EQ(r.HasRecord(number), c.mode == kBrowsing) << c.what << ", record " << (int)number;
        EXPECT_EQ(r.HasRecord(Control::Previous), c.previous) << c.what;
        EXPECT_EQ(r.HasRecord(Control::Next), c.next) << c.what;
        EXPECT_EQ(r.HasRecord(Control::NewMix), c.newMix) << c.what;
        EXPECT_TRUE(r.HasLabel("Release ALL") && r.HasLabel("Freeze ALL")) << c.what;
    }
}

// Composing redraws the mix's icon every frame into the one slot it holds:
// the first frame gives a new mix its slot, later frames and a mix started
// again reuse it. Browsing leaves the icon as it is.
TEST_F(FoodList, TheComposedIconIsRedrawnInItsOwnSlot) {
    const int mix = 10;
    sim.substances.mixCount = 11;
    sim.substances.currentRecipe = mix;
    sim.substances.mixIcon[mix] = -1;
    SetRecipe(mix, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Frame(kComposing);
    const int slot = sim.substances.mixIcon[mix];
    ASSERT_GE(slot, 0);
    const int slots = gfx.patterns.slotCount;

    SetRecipe(mix, {1, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    const std::vector<Drawn> draws = Frame(kComposing);
    EXPECT_EQ(sim.substances.mixIcon[mix], slot);
    EXPECT_EQ(gfx.patterns.slotCount, slots);
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const Drawn& d) {
        return d.pattern == slot && d.x == 20 && d.y == 100 && d.xScale == 256;
    }));
    int reference = -1;
    BuildMixIcon(&reference, mix);
    const std::vector<uint8_t> composed = PictureOf(reference);
    PatFree(reference);
    EXPECT_EQ(PictureOf(slot), composed);

    SetRecipe(mix, {0, 0, 0, 0, 4, 0, 0, 0, 0, 0});
    Frame(kBrowsing);
    EXPECT_EQ(PictureOf(slot), composed);
    for (int again = 0; again < 5; ++again) Frame(kComposing);
    EXPECT_EQ(sim.substances.mixIcon[mix], slot);
    EXPECT_EQ(gfx.patterns.slotCount, slots);
    EXPECT_NE(PictureOf(slot), composed);
}
}  // namespace
