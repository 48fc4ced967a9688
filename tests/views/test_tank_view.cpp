// One frame of the tank view: what moves, what is drawn, and the panel.
#include "world_fixture.h"

#include <algorithm>

#include <iterator>

#include "platform/headless/headless.h"
#include "sim/sim_state.h"
#include "gfx/pattern_table.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "draw_recorder.h"
#include "gfx/text_draw.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
struct TankView : WorldFixture {
    void SetUp() override {
        sim.substances.showSubstances = false;
        for (int s = 0; s < kSubstanceCount; ++s) sim.substances.particleCount[s] = 0;
        sim.substances.pelletCount = 0;
        sim.creatures.creatureCount = 50;
    }
    void AddFloating(int substance, int x, int y, int z) {
        Particle& p = sim.substances.particles[substance][sim.substances.particleCount[substance]++];
        p.x = x; p.y = y; p.z = z;
        p.vx = 1; p.vy = 0; p.vz = 0;
        p.sprite = sprite::SubstanceIcon(substance);
        p.holder = kFloating;
    }
    int Solids() const {
        int active = 0;
        for (int i = 0; i < sim.creatures.creatureCount; ++i)
            active += sim.creatures.creatures[i].state == kCreatureActive;
        return active + sim.scenery.plantCount + sim.scenery.stoneCount + kFloorStrips;
    }
};

TEST_F(TankView, HiddenSubstancesStillMoveButAreNotDrawn) {
    AddFloating(3, 100, 100, 100);
    sim.substances.currentRecipe = 0;
    ASSERT_EQ(Feed(), 1);
    const FoodPellet before = sim.substances.pellets[0];
    TankStep(&screen(), TankClockNow());
    EXPECT_NE(sim.substances.particles[3][0].x, 100);   // it drifted
    const FoodPellet& after = sim.substances.pellets[0];
    EXPECT_TRUE(after.x != before.x || after.y != before.y || after.z != before.z || !after.active);
    EXPECT_EQ(viewState.drawList.count, Solids());       // no door exists yet: only the solids

    sim.substances.showSubstances = true;
    TankStep(&screen(), TankClockNow());
    EXPECT_GE(viewState.drawList.count, Solids() + 1);
}

// The entries the tank view makes for what does not move: screen positions
// and sizes worked out by hand with the factor (400 - depth) / 800 + 0.5,
// pulling toward (200, 200).
struct Expected {
    const char* what;
    int pattern;
    float depth;
    float x, y, size;
    int rotated, angle;
};

const DrawItem* FindItem(int pattern, float depth) {
    const DrawList& list = viewState.drawList;
    for (int k = 0; k < list.count; ++k)
        if (list.items[k].pattern == pattern && list.items[k].depth == depth) return &list.items[k];
    return nullptr;
}

void ExpectItems(const Expected* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Expected& c = cases[i];
        const DrawItem* item = FindItem(c.pattern, c.depth);
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_NEAR(item->x, c.x, 1e-3) << c.what;
        EXPECT_NEAR(item->y, c.y, 1e-3) << c.what;
        EXPECT_NEAR(item->size, c.size, 1e-3) << c.what;
        EXPECT_EQ(item->rotated, c.rotated) << c.what;
        EXPECT_EQ(item->angle, c.angle) << c.what;
    }
}

TEST_F(TankView, StonesAndFloorStripsTakeThePerspectiveOfTheirDepth) {
    sim.creatures.creatureCount = 0;
    TankScenery& t = sim.scenery;
    const int stones = t.stoneCount;
    t.stones[0] = Stone{100, 300, 0, 470, 256, 64, {}};
    t.stones[1] = Stone{100, 300, 200, 470, 256, 96, {}};
    t.stones[2] = Stone{100, 300, 400, 470, 512, 128, {}};
    t.stoneCount = 3;
    TankStep(&screen(), TankClockNow());
    // Floor strips are 200 high and stand on the bottom (y 200), strip k at
    // depth floor(12.5 k).
    const Expected cases[] = {
        {"stone at the front", 470, 0, 100, 300, 256, 1, 64},
        {"stone in the middle", 470, 200, 125, 275, 192, 1, 96},
        {"stone at the back", 470, 400, 150, 250, 256, 1, 128},
        {"floor strip 0", t.floorStrips[0], 0, 0, 200, 256, 0, 0},
        {"floor strip 1", t.floorStrips[1], 12, 3, 200, 252.16f, 0, 0},        // factor 0.985
        {"floor strip 16", t.floorStrips[16], 200, 50, 200, 192, 0, 0},
        {"floor strip 31", t.floorStrips[31], 387, 96.75f, 200, 132.16f, 0, 0},  // factor 0.51625
    };
    ExpectItems(cases, std::size(cases));
    t.stoneCount = stones;
}

TEST_F(TankView, DoorsStandOnTheWallsOfNeighbouringTanksOpenWhileTheyHaveRoom) {
    sim.creatures.creatureCount = 0;
    TankGrid& g = sim.grid;
    const TankGrid saved = g;
    auto tank = [&](int x, int y, int z, int population, int arrivals) {
        g.tankExists[CellIndex(x, y, z)] = 1;
        g.tankPopulation[CellIndex(x, y, z)] = population;
        g.arrivals[CellIndex(x, y, z)] = arrivals;
    };
    tank(5, 4, 4, 0, 0);     // right, empty: open
    tank(3, 4, 4, 50, 0);    // left, full: closed
    tank(4, 5, 4, 30, 19);   // top, 49 with those on their way: open
    tank(4, 4, 5, 30, 20);   // back, 50 with those on their way: closed
    tank(4, 4, 3, 10, 0);    // front: open
    TankStep(&screen(), TankClockNow());
    // Doors are 384 wide at full size; the side ones at depth 200 get 0.75.
    const Expected cases[] = {
        {"right door", 645, 200, 302, 182, 288, 0, 0},
        {"left door", 642, 200, 50, 182, 288, 0, 0},
        {"top door", 647, 200, 182, 50, 288, 0, 0},
        {"back door", 650, 400, 188, 188, 192, 0, 0},
        {"front door", 653, 0, 176, 176, 384, 0, 0},
    };
    ExpectItems(cases, std::size(cases));
    EXPECT_EQ(FindItem(648, 200), nullptr);   // no tank below: no bottom door
    EXPECT_EQ(FindItem(649, 200), nullptr);
    g = saved;
}

// The picture is drawn after the whole step, but shows each thing at its
// moment: a creature that swims through the door and leaves in the meeting
// pass is still in its last frame, and the door it fills is drawn open, as
// it stood when the step began.
TEST_F(TankView, ACreatureLeavingThroughADoorIsInTheFrameItLeaves) {
    TankGrid& g = sim.grid;
    const TankGrid saved = g;
    const int right = CellIndex(5, 4, 4);
    g.tankExists[right] = 1;
    g.tankPopulation[right] = kMaxCreatures - 1;   // room for one more
    CreatureTables& t = sim.creatures;
    t.creatureCount = 3;
    for (int i = 0; i < 3; ++i) {
        Creature& c = t.creatures[i];
        c.state = 1;
        c.impulseFrames = 0;
        c.pos[0] = i == 0 ? 360 : 200;             // 0 in the right door, the others in the middle
        c.pos[1] = c.pos[2] = 200;
    }
    const int leaver = t.creatures[0].patternSlot;
    TankStep(&screen(), TankClockNow());
    ASSERT_EQ(t.migrantCount[0], 1) << "the creature did not leave: the case shows nothing";
    EXPECT_EQ(t.migrants[0][0].patternSlot, leaver);
    EXPECT_FALSE(WallOpen(0));                      // the tank beyond is full now
    EXPECT_NE(FindItem(645, 200), nullptr);         // but the door was open in this frame
    EXPECT_EQ(FindItem(644, 200), nullptr);
    int drawn = 0;
    const DrawList& list = viewState.drawList;
    for (int k = 0; k < list.count; ++k) drawn += list.items[k].pattern == leaver;
    EXPECT_EQ(drawn, 1);

    TankStep(&screen(), TankClockNow());            // the next frame shows it gone, the door shut
    drawn = 0;
    for (int k = 0; k < list.count; ++k) drawn += list.items[k].pattern == leaver;
    EXPECT_EQ(drawn, 0);
    EXPECT_NE(FindItem(644, 200), nullptr);
    g = saved;
    t.migrantCount[0] = 0;
}

TEST_F(TankView, AnEmptyTankShowsOnlyTheCountsInItsPanel) {
    sim.creatures.creatureCount = 0;
    viewState.showInfo = true;
    TankStep(&screen(), TankClockNow());
    const std::vector<uint8_t> with = Pixels();
    viewState.showInfo = false;
    TankStep(&screen(), TankClockNow());
    const std::vector<uint8_t> without = Pixels();
    auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += with[y * 400 + x] != without[y * 400 + x];
        return n;
    };
    EXPECT_GT(changed(210, 20, 400, 40), 0);    // living and total, with their gauges
    EXPECT_EQ(changed(205, 41, 400, 60), 0);    // no stomach or vitality lines or gauges
    EXPECT_GT(changed(210, 61, 330, 75), 0);    // count to new tank
    EXPECT_GT(changed(10, 20, 140, 72), 0);     // the food and muddiness lines
    sim.creatures.creatureCount = 50;
    viewState.showInfo = true;
}

TEST_F(TankView, AFullDrawListIsNeverOverrun) {
    // Every table at its limit with substances shown asks for more than twice
    // the list's places; the solids still all enter.
    sim.substances.showSubstances = true;
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < kParticlesPerSubstance; ++j) AddFloating(s, (j * 7) % 400, (j * 13) % 400, (j * 3) % 400);
    sim.substances.pelletCount = kMaxPellets;
    for (int k = 0; k < kMaxPellets; ++k) {
        FoodPellet& p = sim.substances.pellets[k];
        p = FoodPellet{};
        p.x = p.y = p.z = 200;
        p.vx = 1;
        p.recipe = k % 10;
        p.active = 1;
    }
    const int plants = sim.scenery.plantCount, stones = sim.scenery.stoneCount;
    for (int i = 0; i < kMaxStones; ++i) sim.scenery.stones[i] = Stone{20 + i * 3, 390, 30 + i * 3, 469, 256, 0, {}};
    sim.scenery.stoneCount = kMaxStones;
    TankStep(&screen(), TankClockNow());
    const DrawList& list = viewState.drawList;
    EXPECT_EQ(list.count, kDrawListSize);
    int stonesDrawn = 0;
    for (int k = 0; k < list.count; ++k) stonesDrawn += list.items[k].pattern == 469;
    EXPECT_EQ(stonesDrawn, kMaxStones);
    sim.scenery.plantCount = plants;
    sim.scenery.stoneCount = stones;
}

// Each neighbour of the tank has its own place on the direction pad: the
// move button where the neighbour exists, the create button where its cell is
// free and a new tank may be given, nothing where neither.
TEST_F(TankView, TheDirectionPadOffersEachNeighbourItsButton) {
    struct Case {
        const char* neighbour;
        int dx, dy, dz;
        int movePattern, createPattern, x, y;
    };
    const Case cases[] = {
        {"x + 1", 1, 0, 0, 632, 638, 223, 469}, {"x - 1", -1, 0, 0, 633, 639, 176, 456},
        {"y + 1", 0, 1, 0, 634, 640, 199, 432}, {"y - 1", 0, -1, 0, 635, 641, 199, 493},
        {"z + 1", 0, 0, 1, 630, 636, 224, 456}, {"z - 1", 0, 0, -1, 631, 637, 177, 469},
    };
    const TankGrid kept = sim.grid;
    TankGrid& g = sim.grid;
    g.tankX = g.tankY = g.tankZ = 4;
    for (const Case& c : cases) {
        std::fill(std::begin(g.tankExists), std::end(g.tankExists), 0);
        g.tankExists[CellIndex(4, 4, 4)] = 1;
        const int neighbour = CellIndex(4 + c.dx, 4 + c.dy, 4 + c.dz);
        // A credit offers a create button on every free wall, all six here.
        struct Offer { bool exists; int credit; bool move, create; int padButtons; };
        const Offer offers[] = {{true, 0, true, false, 1}, {false, 1, false, true, 6}, {false, 0, false, false, 0}};
        for (const Offer& o : offers) {
            g.tankExists[neighbour] = o.exists;
            g.newTankCredit = o.credit;
            DrawRecorder drawn;
            DrawTankView(&screen());
            EXPECT_EQ(drawn.Has(c.movePattern, c.x, c.y, 256), o.move) << c.neighbour << ", credit " << o.credit;
            EXPECT_EQ(drawn.Has(c.createPattern, c.x, c.y, 256), o.create) << c.neighbour << ", credit " << o.credit;
            int pad = 0;
            for (int pattern = 630; pattern <= 641; ++pattern) pad += (int)drawn.Of(pattern).size();
            EXPECT_EQ(pad, o.padButtons) << c.neighbour << ", credit " << o.credit;
        }
    }
    sim.grid = kept;
}

// The offer of a new tank blinks in the tank view: drawn in every other frame
// while a credit is there, its words in red in a box of its own. The other
// views (4 is no view and draws nothing) leave it out.
// The offer's box lies over the water: the pointer is drawn over it, not
// hidden beneath it.
TEST_F(TankView, TheNewTankOfferLiesUnderThePointer) {
    sim.grid.newTankCredit = 1;
    viewState.viewMode = View::Tank;
    viewState.creditBlink = true;
    viewState.systemCursorHidden = true;
    headless::SetPointer(200, 270);
    DrawRecorder drawn;
    DrawTankView(&screen());
    const std::vector<Drawn>& all = drawn.All();
    int offer = -1, pointer = -1;
    for (int k = 0; k < (int)all.size(); ++k) {
        if (all[k].pattern == -1 && all[k].text.rfind("You can CREATE", 0) == 0) offer = k;
        if (all[k].pattern == sprite::kPointer) pointer = k;
    }
    ASSERT_GE(offer, 0) << "no offer drawn";
    ASSERT_GE(pointer, 0) << "no pointer drawn";
    EXPECT_GT(pointer, offer) << "the offer is drawn over the pointer";
}

TEST_F(TankView, TheNewTankOfferBlinksInTheTankViewAlone) {
    struct Case { int credit; const char* words; };
    const Case cases[] = {
        {1, "You can CREATE an another new tank!"},
        {3, "You can CREATE 3 another new tanks!"},
        {12, "You can CREATE 12 another new tanks!"},
    };
    const View others[] = {View::CreatureList, View::CreaturePage, View::FoodList, View::Editor, View::Profile,
                           static_cast<View>(4)};
    auto offered = [](const DrawRecorder& drawn) {
        for (const Drawn& d : drawn.Labels())
            if (d.text.rfind("You can CREATE", 0) == 0) return true;
        return false;
    };
    for (const Case& c : cases) {
        sim.grid.newTankCredit = c.credit;
        {
            DrawRecorder drawn;
            DrawNewTankOffer(&screen(), true);
            EXPECT_TRUE(drawn.HasLabel(c.words)) << c.words;
            EXPECT_EQ(drawn.Labels().size(), 1u);
            EXPECT_EQ(drawn.Labels().at(0).colour, 249) << c.words;
            drawn.Clear();
            DrawNewTankOffer(&screen(), false);
            EXPECT_TRUE(drawn.Labels().empty()) << c.words << " drawn in the frame between";
        }
        // A step may grant a credit of its own: the words are those of the
        // credit at the time, the blinking the same.
        viewState.viewMode = View::Tank;
        std::vector<bool> shown;
        for (int frame = 0; frame < 6; ++frame) {
            DrawRecorder drawn;
            RunView(&screen());
            shown.push_back(offered(drawn));
        }
        for (int frame = 1; frame < 6; ++frame) EXPECT_NE(shown[frame], shown[frame - 1]) << c.words << ", frame " << frame;
        for (View view : others) {
            viewState.viewMode = view;
            for (int frame = 0; frame < 2; ++frame) {
                DrawRecorder drawn;
                RunView(&screen());
                EXPECT_FALSE(offered(drawn)) << c.words << " in view " << (int)view << ", frame " << frame;
            }
        }
    }
    sim.grid.newTankCredit = 0;
    viewState.viewMode = static_cast<View>(4);
    for (int frame = 0; frame < 2; ++frame) {
        DrawRecorder drawn;
        RunView(&screen());
        EXPECT_FALSE(offered(drawn)) << "no credit, frame " << frame;
    }
    viewState.viewMode = View::Tank;
}
}  // namespace
