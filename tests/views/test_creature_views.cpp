// The creature list, 25 to a page, and the page of one creature: cells,
// page buttons, the page kept in use, the stomach warnings, the vitality
// gauge and every label of the page.
#include "panel_view_fixture.h"

#include <algorithm>
#include <cstring>

#include "draw_recorder.h"
#include "platform/headless/headless.h"
#include "sim/sprite_ids.h"
#include "views/creature_views.h"
#include "views/tank_view.h"

namespace {
struct CreatureViews : PanelViewFixture {
    static Creature& At(int i) { return sim.creatures.creatures[i]; }
};

// Cell b of a page: sprite at (45 + 80 (b mod 5), 35 + 80 row), the name
// below it, and the active or frozen mark over the name's start.
TEST_F(CreatureViews, TwentySixCreaturesMakeTwoPages) {
    struct Case {
        int page;
        int first, cells;
        bool previous, profile, next;
    };
    const Case cases[] = {{0, 0, 25, false, false, true}, {1, 25, 1, true, true, false}};
    sim.creatures.creatureCount = 26;
    At(3).state = kCreatureFrozen;
    At(25).state = kCreatureFrozen;
    std::strcpy(At(25).name, "Last_One");
    for (const Case& c : cases) {
        viewState.listPage = c.page;
        DrawRecorder r;
        DrawCreatureList(&screen());
        EXPECT_EQ(viewState.listPage, c.page);
        int cells = 0;
        for (const Drawn& d : r.All()) cells += d.xScale == 240;
        EXPECT_EQ(cells, c.cells) << "page " << c.page;
        for (int b = c.first; b < c.first + c.cells; ++b) {
            const int x = 45 + 80 * (b % 5), y = 35 + 80 * ((b % 25) / 5);
            EXPECT_TRUE(r.Has(At(b).patternSlot, x, y, 240)) << "creature " << b;
            EXPECT_TRUE(r.Has(At(b).state == kCreatureActive ? 526 : 525, x - 19, y + 21, 256)) << "creature " << b;
            const std::vector<Drawn> labels = r.Labels();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Drawn& d) {
                return d.text == At(b).name && d.x == x - 23 && d.y == y + 20 && d.height == 10 && d.colour == 83;
            })) << "creature " << b;
        }
        for (Control always : {Control::TankView, Control::FoodList, Control::ReleaseAll, Control::FreezeAll})
            EXPECT_TRUE(r.HasRecord(always)) << "page " << c.page << ", record " << (int)always;
        EXPECT_EQ(r.HasRecord(Control::Previous), c.previous) << "page " << c.page;
        EXPECT_EQ(r.HasRecord(Control::ProfileSpot), c.profile) << "page " << c.page;
        EXPECT_EQ(r.HasRecord(Control::Next), c.next) << "page " << c.page;
    }
}

// A page past the last creature (creatures died while it showed) turns back
// to the first, in either view, whichever way the dispatcher reaches it.
TEST_F(CreatureViews, APageWithoutCreaturesTurnsBackToTheFirst) {
    struct Case {
        View view;
        int creatures, page, shown;
    };
    const Case cases[] = {
        {View::CreatureList, 20, 1, 0}, {View::CreatureList, 25, 1, 0}, {View::CreatureList, 26, 1, 1},
        {View::CreatureList, 50, 2, 0}, {View::CreatureList, 50, 1, 1}, {View::CreaturePage, 20, 1, 0},
        {View::CreaturePage, 26, 1, 1}, {View::CreatureList, 0, 0, 0},
    };
    for (const Case& c : cases) {
        sim.creatures.creatureCount = c.creatures;
        viewState.viewMode = c.view;
        viewState.listPage = c.page;
        viewState.selectedCreature = 0;
        DrawRecorder r;
        RunView(&screen());
        EXPECT_EQ(viewState.listPage, c.shown)
            << "view " << (int)c.view << ", " << c.creatures << " creatures, page " << c.page;
        if (c.view == View::CreatureList && c.shown == 0 && c.creatures > 0) {
            EXPECT_TRUE(r.Has(At(0).patternSlot, 45, 35, 240));
        }
    }
}

// The stomach total counts each stomach unit twice and each particle the
// creature carries once: 9 units and one carried particle make 19.
TEST_F(CreatureViews, StomachWarningsStartAtTheirLimits) {
    struct Case {
        int units, carried;
        const char* total;
        const char* warning;   // null: none
    };
    const Case cases[] = {
        {0, 0, "         0", "HUNGRY"}, {9, 1, "        19", "HUNGRY"}, {10, 0, "        20", nullptr},
        {39, 1, "        79", nullptr},  {40, 0, "        80", "SATIETY"}, {60, 3, "       123", "SATIETY"},
    };
    sim.creatures.creatureCount = 3;
    viewState.selectedCreature = 1;
    for (int s = 0; s < kSubstanceCount; ++s) sim.substances.particleCount[s] = 0;
    for (const Case& c : cases) {
        std::fill(At(1).stomach, At(1).stomach + kSubstanceCount, 0);
        At(1).stomach[4] = c.units;
        sim.substances.particleCount[2] = 0;
        for (int k = 0; k < c.carried; ++k) {
            Particle& p = sim.substances.particles[2][sim.substances.particleCount[2]++];
            p = Particle{};
            p.sprite = sprite::SubstanceIcon(2);
            p.holder = 1;
        }
        VexelClear(&screen(), 0);
        DrawRecorder r;
        DrawCreaturePage(&screen());
        EXPECT_TRUE(r.HasLabel(c.total)) << c.total;
        EXPECT_EQ(r.HasLabel("HUNGRY"), c.warning && std::strcmp(c.warning, "HUNGRY") == 0) << c.total;
        EXPECT_EQ(r.HasLabel("SATIETY"), c.warning && std::strcmp(c.warning, "SATIETY") == 0) << c.total;
        // Only a warning is red where it stands.
        const std::vector<uint8_t> pixels = Pixels();
        int red = 0;
        for (int y = 150; y < 170; ++y)
            for (int x = 150; x < 260; ++x) red += pixels[y * 400 + x] == 249;
        EXPECT_EQ(red > 0, c.warning != nullptr) << c.total;
    }
}

// The vitality gauge is limited to 20 (vitality 1000); the label keeps the
// whole value.
TEST_F(CreatureViews, VitalityGaugeIsLimitedButItsValueIsNot) {
    struct Case {
        float vitality;
        int pattern;
        size_t copies;
        const char* label;
    };
    const Case cases[] = {
        {5000, 90, 100, "5000.0000"}, {1000, 90, 100, "1000.0000"},
        {1.5f, 90, 1, "1.5000"},      {-20, 205, 2, "-20.0000"},
    };
    sim.creatures.creatureCount = 1;
    viewState.selectedCreature = 0;
    for (const Case& c : cases) {
        At(0).vitality = c.vitality;
        DrawRecorder r;
        DrawCreaturePage(&screen());
        // Copies at scale 64 stand four pixels above the gauge's row, 331.
        size_t copies = 0;
        for (const Drawn& d : r.All())
            if (d.flags == 0x182 && d.y == 327 && d.xScale == 64) {
                EXPECT_EQ(d.pattern, c.pattern) << c.label;
                ++copies;
            }
        EXPECT_EQ(copies, c.copies) << c.label;
        const std::vector<Drawn> labels = r.Labels();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Drawn& d) {
            return d.text == c.label && d.x == 220 && d.y == 321 && d.height == 14 && d.colour == 83;
        })) << c.label;
    }
}

struct Text {
    const char* text;
    int x, y, height, colour;
};

// Every label of the page in its order, with the substance icons between the
// two numbers of their row.
TEST_F(CreatureViews, ThePageShowsItsLabelsInOrder) {
    sim.creatures.creatureCount = 2;
    viewState.selectedCreature = 0;
    for (int s = 0; s < kSubstanceCount; ++s) sim.substances.particleCount[s] = 0;
    Creature& c = At(0);
    std::strcpy(c.name, "Bubbles");
    c.age = 1234;
    std::fill(c.stomach, c.stomach + kSubstanceCount, 0);
    c.stomach[2] = 25;
    for (int i = 0; i < kSubstanceCount; ++i) {
        c.adaptability[i] = i - 5.0f;
        c.taste[i] = 0.125f * i;
    }
    c.meatEating = 0.5f;
    c.vitality = 123.25f;
    const char* adaptability[kSubstanceCount] = {"     -5.0000", "     -4.0000", "     -3.0000", "     -2.0000",
                                                 "     -1.0000", "     +0.0000", "     +1.0000", "     +2.0000",
                                                 "     +3.0000", "     +4.0000"};
    const char* taste[kSubstanceCount] = {"     +0.0000", "     +0.1250", "     +0.2500", "     +0.3750",
                                          "     +0.5000", "     +0.6250", "     +0.7500", "     +0.8750",
                                          "     +1.0000", "     +1.1250"};
    std::vector<Text> expected = {
        {"Bubbles", 50, 110, 18, 83},
        {"Age :", 50, 135, 14, 75},
        {"      1234", 90, 135, 14, 83},
        {"Stomach :", 50, 150, 14, 75},
        {"        50", 90, 150, 14, 83},
        // Lower than 14, so that its descenders stay off the column heads.
        {"Adaptability and Taste for Substances", 50, 165, 12, 75},
        {"Substance", 70, 175, 12, 75},
        {"Adaptability", 155, 175, 12, 75},
        {"       Taste", 255, 175, 12, 75},
    };
    for (int i = 0; i < kSubstanceCount; ++i) {
        expected.push_back({adaptability[i], 155, 185 + 12 * i, 12, 83});
        expected.push_back({"icon", 104, 185 + 12 * i, 128, 589 + i});
        expected.push_back({taste[i], 255, 185 + 12 * i, 12, 83});
    }
    const std::vector<Text> tail = {
        {"Charactor of Meat-Eating :", 50, 306, 14, 75},
        {"0.5000", 220, 306, 14, 83},
        {"Vitality :", 158, 321, 14, 75},
        {"123.2500", 220, 321, 14, 83},
        {"Release ALL", 10, 480, 11, 75},
        {"Freeze ALL", 10, 490, 11, 75},
    };
    expected.insert(expected.end(), tail.begin(), tail.end());

    DrawRecorder r;
    DrawCreaturePage(&screen());
    // Labels and substance icons as one sequence; an icon is written as its
    // scale in the height and its pattern in the colour.
    std::vector<Drawn> drawn;
    for (const Drawn& d : r.All())
        if (d.pattern == -1 || (d.pattern >= 589 && d.pattern < 599 && d.xScale == 128)) drawn.push_back(d);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const Text& e = expected[k];
        const Drawn& d = drawn[k];
        const bool icon = std::strcmp(e.text, "icon") == 0;
        EXPECT_EQ(icon ? std::string("icon") : d.text, e.text) << "item " << k;
        EXPECT_EQ(d.x, e.x) << e.text;
        EXPECT_EQ(d.y, e.y) << e.text;
        EXPECT_EQ(icon ? d.xScale : d.height, e.height) << e.text;
        EXPECT_EQ(icon ? d.pattern : d.colour, e.colour) << e.text;
    }
    EXPECT_TRUE(r.Has(c.patternSlot, 64, 48, 368));
    EXPECT_EQ(r.All().front().pattern, 1);
}

// The state buttons follow the creature's state; previous and next where
// there is a creature to go to.
TEST_F(CreatureViews, PageButtonsFollowTheCreature) {
    struct Case {
        int selected, creatures, state;
        std::vector<Control> shown, hidden;
    };
    using enum Control;
    const Case cases[] = {
        {0, 3, kCreatureActive,
         {TankView, CreatureList, RenameCreature, ReleaseAll, FreezeAll, ActiveMark, FreezeCreature, Next},
         {ReleaseCreature, FrozenMark, Previous}},
        {1, 3, kCreatureFrozen,
         {TankView, CreatureList, RenameCreature, ReleaseAll, FreezeAll, ReleaseCreature, FrozenMark, Previous, Next},
         {ActiveMark, FreezeCreature}},
        {2, 3, kCreatureActive, {ActiveMark, FreezeCreature, Previous}, {ReleaseCreature, FrozenMark, Next}},
        {0, 1, kCreatureFrozen, {ReleaseCreature, FrozenMark}, {Previous, Next, ActiveMark, FreezeCreature}},
        // A selection no creature answers to shows the frame alone.
        {3, 3, kCreatureActive, {TankView, CreatureList, ReleaseAll, FreezeAll},
         {RenameCreature, ReleaseCreature, FreezeCreature, ActiveMark, FrozenMark, Previous, Next}},
    };
    for (const Case& c : cases) {
        sim.creatures.creatureCount = c.creatures;
        viewState.selectedCreature = c.selected;
        At(std::min(c.selected, kMaxCreatures - 1)).state = c.state;
        DrawRecorder r;
        DrawCreaturePage(&screen());
        for (Control record : c.shown)
            EXPECT_TRUE(r.HasRecord(record)) << "creature " << c.selected << ", record " << (int)record;
        for (Control record : c.hidden)
            EXPECT_FALSE(r.HasRecord(record)) << "creature " << c.selected << ", record " << (int)record;
        if (c.selected >= c.creatures) {
            EXPECT_EQ(r.Labels().size(), 2u);   // "Release ALL" and "Freeze ALL"
        }
    }
}

// Each view is drawn over the water with the panel below, and ends with the
// software pointer while the system cursor is hidden.
TEST_F(CreatureViews, EveryViewLiesOnTheWaterAndEndsWithThePointer) {
    struct Case {
        View view;
        int frameY, frameXScale, frameYScale;
    };
    const Case cases[] = {
        {View::CreatureList, 409, 1280, 560}, {View::CreaturePage, 409, 1280, 560}, {View::FoodList, 479, 960, 480}};
    headless::SetPointer(120, 130);
    for (const Case& c : cases)
        for (bool hidden : {false, true}) {
            viewState.viewMode = c.view;
            viewState.systemCursorHidden = hidden;
            DrawRecorder r;
            RunView(&screen());
            const std::vector<Drawn>& all = r.All();
            ASSERT_FALSE(all.empty());
            const Drawn& first = all.front();
            EXPECT_TRUE(first.pattern == 1 && first.x == 0 && first.y == 0 && first.xScale == 3200 && first.yScale == 4400)
                << "view " << (int)c.view;
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Drawn& d) {
                return d.pattern == viewState.tileSheetPattern && d.flags == 0 && d.x == 0 && d.y == 400;
            })) << "view " << (int)c.view;
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Drawn& d) {
                return d.pattern == 3 && d.x == 8 && d.y == c.frameY && d.xScale == c.frameXScale &&
                       d.yScale == c.frameYScale;
            })) << "view " << (int)c.view;
            const Drawn& last = all.back();
            // The arrow's tip, its top-left pixel, where a click acts.
            EXPECT_EQ(last.pattern == 7 && last.flags == 0 && last.x == 124 && last.y == 137, hidden)
                << "view " << (int)c.view << (hidden ? ", cursor hidden" : ", cursor shown");
        }
}
}  // namespace
