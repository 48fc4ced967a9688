// Finding a creature in the tank view: clicks on the creatures as the last
// frame drew them, the mark that follows its creature and lets go of it, and
// the creature's page opened from it.
#include <cmath>
#include <filesystem>
#include <functional>

#include "command_fixture.h"
#include "files/files_state.h"
#include "gfx/pattern_table.h"
#include "gfx/text_font.h"
#include "sim/creature.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_sights.h"
#include "support/test_folder.h"
#include "views/creature_mark.h"
#include "views/draw_list.h"
#include "views/tank_view.h"
#include "views/draw_recorder.h"

namespace {
struct FindCreature : CommandFixture {
    void SetUp() override {
        CommandFixture::SetUp();
        Frame();
        ASSERT_GE(sim.sights.creatureCount, 2);
    }
    void Frame() { TankStep(&window->screen, TankClockNow()); }

    // Creature i alone drawn in the last frame (with creature j when given),
    // at tank position (x, y, depth): where a creature swims is the sim's
    // business; the click looks only at the picture.
    static SeenCreature SightOf(int i, float x, float y, float depth) {
        const Creature& c = sim.creatures.creatures[i];
        return {c.patternSlot, c.size, {x, y, depth}, c.heading};
    }
    static void Show(std::initializer_list<SeenCreature> sights) {
        sim.sights.creatureCount = 0;
        for (const SeenCreature& s : sights) sim.sights.creatures[sim.sights.creatureCount++] = s;
    }
    // Where the last frame drew creature i: the middle of its picture.
    static Point DrawnAt(int i) {
        for (int k = 0; k < sim.sights.creatureCount; ++k)
            if (sim.sights.creatures[k].patternSlot == sim.creatures.creatures[i].patternSlot) {
                const DrawItem e = SeenCreatureItem(sim.sights.creatures[k]);
                return {(int)std::floor(e.x), (int)std::floor(e.y)};
            }
        ADD_FAILURE() << "creature " << i << " was not drawn";
        return {-100, -100};
    }
    // Whether creature i's drawn pixels cover p itself.
    static bool Covers(int i, Point p) {
        for (int k = 0; k < sim.sights.creatureCount; ++k)
            if (sim.sights.creatures[k].patternSlot == sim.creatures.creatures[i].patternSlot) {
                const DrawItem e = SeenCreatureItem(sim.sights.creatures[k]);
                return DrawItemNearestCover(&e, p.x, p.y, 0) == 0;
            }
        return false;
    }
    void ClickOn(Point p) { ClickAt(p.x, p.y); }
};

struct ClickCase {
    const char* name;
    std::function<void(FindCreature&)> arrange;   // the picture, and any mark before the click
    std::function<Point()> where;
    int marked;           // the creature marked after the click, -1 for none
    View view;
    bool infoShown = true;   // the one control clicked: the info switch
};

// Creatures 3 and 7 drawn over each other at the middle of the tank, where
// depth moves nothing on screen; the nearer one is in front.
void Stacked(float depth3, float depth7, bool sevenFirst) {
    const SeenCreature a = FindCreature::SightOf(3, 200, 200, depth3), b = FindCreature::SightOf(7, 200, 200, depth7);
    if (sevenFirst) FindCreature::Show({b, a});
    else FindCreature::Show({a, b});
}

const ClickCase kClicks[] = {
    {"on a creature", [](FindCreature&) { FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100)}); },
     [] { return FindCreature::DrawnAt(3); }, 3, View::Tank},
    {"beside a speck, within reach",
     [](FindCreature&) { FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100)}); },
     [] {
         Point p = FindCreature::DrawnAt(3);
         while (FindCreature::Covers(3, p)) ++p.x;   // just off its right edge
         return p;
     },
     3, View::Tank},
    {"on a creature behind a nearer one", [](FindCreature&) { Stacked(300, 50, false); },
     [] { return Point{200, 200}; }, 7, View::Tank},
    {"the same, drawn in the other order", [](FindCreature&) { Stacked(50, 300, true); },
     [] { return Point{200, 200}; }, 3, View::Tank},
    {"on water", [](FindCreature&) { FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100)}); },
     [] { return Point{300, 300}; }, -1, View::Tank},
    {"on water keeps the mark",
     [](FindCreature&) {
         FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100)});
         MarkCreature(3);
     },
     [] { return Point{300, 300}; }, 3, View::Tank},
    {"on another creature moves the mark",
     [](FindCreature&) {
         FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100), FindCreature::SightOf(7, 300, 100, 100)});
         MarkCreature(3);
     },
     [] { return FindCreature::DrawnAt(7); }, 7, View::Tank},
    {"on the marked creature opens its page",
     [](FindCreature&) {
         FindCreature::Show({FindCreature::SightOf(3, 120, 150, 100)});
         MarkCreature(3);
         viewState.selectedCreature = 0;
     },
     [] { return FindCreature::DrawnAt(3); }, 3, View::CreaturePage},
    // A creature drawn under a control (the picture reaches the panel only so):
    // the control acts, and the creature is not found.
    {"on a control over a creature",
     [](FindCreature&) {
         const PlacedSprite& s = viewState.layout[Control::InfoOffButton];
         FindCreature::Show({FindCreature::SightOf(3, (float)s.x + 10, (float)s.y + 8, 0)});
     },
     [] {
         const PlacedSprite& s = viewState.layout[Control::InfoOffButton];
         return Point{s.x + s.ScaleX() * PatternWidth(s.pattern) / 512, s.y + s.ScaleY() * PatternHeight(s.pattern) / 512};
     },
     -1, View::Tank, false},
    {"on the panel where no control lies", [](FindCreature&) { FindCreature::Show({FindCreature::SightOf(3, 150, 545, 0)}); },
     [] { return Point{150, 545}; }, -1, View::Tank},
};

TEST_F(FindCreature, AClickMarksTheCreatureItsPictureShowsThere) {
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(c.name);
        ForgetMarkedCreature();
        viewState.viewMode = View::Tank;
        viewState.showInfo = true;
        c.arrange(*this);
        const Point p = c.where();
        ClickOn(p);
        EXPECT_EQ(MarkedCreature(), c.marked);
        EXPECT_EQ(viewState.viewMode, c.view);
        EXPECT_EQ(viewState.showInfo, c.infoShown);
        if (c.marked >= 0) {
            EXPECT_EQ(viewState.selectedCreature, c.marked);
        }
    }
}

TEST_F(FindCreature, TheFrontCreatureCoversTheStackedPoint) {
    // The stacked cases above mean something only if both cover the point.
    Stacked(300, 50, false);
    EXPECT_TRUE(Covers(3, {200, 200}));
    EXPECT_TRUE(Covers(7, {200, 200}));
}

TEST_F(FindCreature, EnterOpensTheMarkedCreaturesPageAndNothingWithoutOne) {
    Key(plat::KeyReturn);
    EXPECT_EQ(viewState.viewMode, View::Tank);
    MarkCreature(5);
    viewState.selectedCreature = 0;
    viewState.showPopulation = true;   // the page over the tank takes no Enter
    Key(plat::KeyReturn);
    EXPECT_EQ(viewState.viewMode, View::Tank);
    viewState.showPopulation = false;
    Key(plat::KeyReturn);
    EXPECT_EQ(viewState.viewMode, View::CreaturePage);
    EXPECT_EQ(viewState.selectedCreature, 5);
}

// The mark is the creature's, not its place's or its slot's.
TEST_F(FindCreature, TheMarkFollowsItsCreatureAndGoesWithIt) {
    MarkCreature(5);
    const int slot = sim.creatures.creatures[5].patternSlot;
    RemoveCreature(2);   // the places after it move down one
    Frame();
    EXPECT_EQ(MarkedCreature(), 4);
    EXPECT_EQ(viewState.selectedCreature, 4);
    EXPECT_EQ(sim.creatures.creatures[4].patternSlot, slot);

    RemoveCreature(4);   // it dies; a newborn of the same second takes its slot
    Creature newborn{};   // a record as the table holds them, not garbage
    CreateRandomCreature(newborn, 3, slot, 400, 400);
    newborn.birthTime = viewState.mark.birthTime;
    PlaceNewCreature(newborn);
    ASSERT_EQ(sim.creatures.creatures[sim.creatures.creatureCount - 1].patternSlot, slot);
    Frame();
    EXPECT_EQ(MarkedCreature(), -1);
    EXPECT_FALSE(viewState.mark.on);
}

TEST_F(FindCreature, TheMarkGoesWhenTheWorldChanges) {
    const std::string base = TestTempBase();
    struct Change {
        const char* name;
        std::function<void(FindCreature&)> act;
    };
    const Change changes[] = {
        {"the creatures reset", [](FindCreature& t) { t.Click(Control::ResetCreatures); }},
        {"the same world loaded again",
         [&](FindCreature& t) {
             headless::AnswerFile(true, base + ".qvr");
             t.Click(Control::SaveWorld);
             const size_t boxes = t.BoxCount();
             headless::AnswerFile(true, base + ".qvr");
             t.Click(Control::LoadWorld);
             ASSERT_EQ(t.BoxCount(), boxes) << t.LastBoxText();
         }},
        {"a move into a new tank",
         [&](FindCreature& t) {
             sim.grid.newTankCredit = 1;
             t.Click(Control::CreateXPlus);
             ASSERT_EQ(sim.grid.tankX, 5) << t.LastBoxText();
             t.Click(Control::MoveXMinus);   // and back: the creatures are those it left
             ASSERT_EQ(sim.grid.tankX, 4) << t.LastBoxText();
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(sim.creatures.creatureCount, 5);
        MarkCreature(5);
        c.act(*this);
        EXPECT_EQ(MarkedCreature(), -1);
        Frame();
    }
    window->worldAtExit = TankApp::WorldDiscarded;
    window.reset();
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(base).parent_path()))
        if (entry.path().string().rfind(base, 0) == 0) std::filesystem::remove(entry.path());
}

TEST_F(FindCreature, TheRingAndLabelFollowTheCreatureInsideTheTank) {
    DrawRecorder drawn;
    struct Place {
        const char* name;
        float x, y;
    };
    const Place places[] = {{"in the open", 150, 200}, {"at the right wall", 399, 200}, {"in a top corner", 0, 0},
                            {"on the floor", 399, 399}};
    Creature& c = sim.creatures.creatures[3];
    std::snprintf(c.name, sizeof c.name, "%s", "A_rather_long_name_for_a_fish");
    c.age = 4321;
    MarkCreature(3);
    for (const Place& at : places) {
        SCOPED_TRACE(at.name);
        Show({SightOf(3, at.x, at.y, 0)});
        drawn.Clear();
        DrawTankView(&window->screen);
        const Point middle = DrawnAt(3);
        const std::vector<Drawn> rings = drawn.Of(sprite::kDragRing);
        ASSERT_EQ(rings.size(), 1u);
        // The ring's middle, wherever its pattern's hot spot is, on the creature's.
        const PatternSlot* ring = PatSlotInUse(sprite::kDragRing);
        ASSERT_NE(ring, nullptr);
        ASSERT_GT(rings[0].xScale, 0);
        EXPECT_NEAR(rings[0].x + (ring->width / 2 - ring->hotX) * rings[0].xScale / 256, middle.x, 1);
        EXPECT_NEAR(rings[0].y + (ring->height / 2 - ring->hotY) * rings[0].yScale / 256, middle.y, 1);
        int names = 0, ages = 0;
        for (const Drawn& d : drawn.Labels()) {
            const bool name = d.text == c.name, age = d.text == "Age : 4321";
            if (!name && !age) continue;
            names += name;
            ages += age;
            int width = 0, height = 0;
            ASSERT_TRUE(TextExtent(TextSizeFor(d.height), d.text.c_str(), (int)d.text.size(), &width, &height));
            EXPECT_GE(d.x, 0);
            EXPECT_LE(d.x + width, 400);
            EXPECT_GE(d.y, 0);
            EXPECT_LE(d.y + height, 400);
        }
        EXPECT_EQ(names, 1);
        EXPECT_EQ(ages, 1);
    }
    // A bigger creature gets a bigger ring.
    drawn.Clear();
    Show({SightOf(3, 150, 200, 0)});
    DrawTankView(&window->screen);
    const int small = drawn.Of(sprite::kDragRing).at(0).xScale;
    drawn.Clear();
    SeenCreature grown = SightOf(3, 150, 200, 0);
    grown.size *= 4;
    Show({grown});
    DrawTankView(&window->screen);
    EXPECT_GT(drawn.Of(sprite::kDragRing).at(0).xScale, small);

    // Unmarked, nothing of it is drawn.
    ForgetMarkedCreature();
    drawn.Clear();
    DrawTankView(&window->screen);
    EXPECT_TRUE(drawn.Of(sprite::kDragRing).empty());
}
}  // namespace
