// A user aims the drawn pointer's tip at the middle of a control and clicks:
// in every view, each control that answers there is drawn, and the click
// reaches that control and no other that answers.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "command_fixture.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "views/draw_recorder.h"
#include "views/tank_view.h"

namespace {
std::vector<Control> hits;
void RecordHit(Control c) { hits.push_back(c); }

std::vector<Control> Range(Control first, int count) {
    std::vector<Control> out;
    for (int k = 0; k < count; ++k) out.push_back(ControlFrom(first, k));
    return out;
}

std::vector<Control> Joined(std::vector<Control> a, const std::vector<Control>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AimedClicks : CommandFixture {
    void SetUp() override {
        CommandFixture::SetUp();
        WatchHits(&RecordHit);
        viewState.systemCursorHidden = true;
    }
    void TearDown() override {
        WatchHits(nullptr);
        CommandFixture::TearDown();
    }

    // Where the drawn arrow's tip lies from the position the desktop reports:
    // read from the pointer a frame draws.
    Point TipOffset() {
        viewState.viewMode = View::CreatureList;
        headless::SetPointer(100, 100);
        DrawRecorder drawn;
        RunView(&window->screen);
        const std::vector<Drawn> pointers = drawn.Of(7);
        EXPECT_EQ(pointers.size(), 1u);
        if (pointers.empty()) return {0, 0};
        EXPECT_EQ(pointers[0].flags, 0u) << "drawn at its hot spot, the tip";
        return {pointers[0].x - 100, pointers[0].y - 100};
    }
    // A click with the tip on (x, y); the controls it reached.
    std::vector<Control> ClickWithTipAt(Point tip, Point offset) {
        hits.clear();
        headless::AnswerBox(plat::AnswerCancel);   // a confirmation changes nothing
        const int x = tip.x - offset.x, y = tip.y - offset.y;
        headless::SetPointer(x, y);
        WindowProc({plat::MsgLButtonDown, 1, plat::PackXY(x, y)});
        return hits;
    }
    static Point Middle(Control c) {
        const PlacedSprite& s = viewState.layout[c];
        return {s.x + s.ScaleX() * PatternWidth(s.pattern) / 512, s.y + s.ScaleY() * PatternHeight(s.pattern) / 512};
    }
};

// The state of each view that the cases start from.
void Grid(bool allAround, int credit) {
    TankGrid& g = sim.grid;
    std::fill(std::begin(g.tankExists), std::end(g.tankExists), 0);
    g.tankX = g.tankY = g.tankZ = 4;
    g.tankExists[CellIndex(4, 4, 4)] = 1;
    g.tankExists[CellIndex(5, 4, 4)] = 1;
    if (allAround)
        for (int d = 0; d < 6; ++d) {
            int x, y, z;
            NeighbourCell(d, &x, &y, &z);
            g.tankExists[CellIndex(x, y, z)] = 1;
        }
    g.newTankCredit = credit;
}

void TankSwitches(bool on) {
    viewState.viewMode = View::Tank;
    viewState.showPopulation = false;
    sim.substances.showSubstances = on;
    viewState.showInfo = !on;
    viewState.showMap = on;
    sim.clock.autoMove = on;
}

void FoodList(int mix, FoodListMode mode) {
    viewState.viewMode = View::FoodList;
    viewState.foodListMode = mode;
    viewState.feedNumber = 60;
    sim.substances.currentRecipe = mix;
}

void Editor(EditorTab tab) {
    viewState.viewMode = View::Editor;
    viewState.editorTab = tab;
    viewState.dragState = DragState::None;
    sim.scenery.floorSeed = 1;
    for (int c = 0; c < 3; ++c) sim.scenery.floorColour[c] = 150;
}

// The creature list or the profile page reached from its second page.
void ListPage(View view, int page) {
    viewState.viewMode = view;
    viewState.listPage = page;
    viewState.selectedCreature = 30;
}

void CreaturePage(int selected, int state) {
    viewState.viewMode = View::CreaturePage;
    viewState.selectedCreature = selected;
    sim.creatures.creatures[selected].state = state;
}

struct Case {
    const char* name;
    std::function<void()> setUp;
    std::vector<Control> live;
};

const std::vector<Control> kAll = {Control::ReleaseAll, Control::FreezeAll};

std::vector<Case> Cases() {
    using C = Control;
    const std::vector<Control> tankPanel = {C::RenameTank,  C::CleanTank,  C::ResetCreatures, C::CreatureList,
                                            C::TankEditor,  C::FoodList,   C::SaveWorld,      C::LoadWorld,
                                            C::LoadGenomes, C::ReleaseAll, C::FreezeAll};
    return {
        {"tank, switches off, one neighbour and a credit",
         [] {
             TankSwitches(false);
             Grid(false, 1);
         },
         Joined(tankPanel, {C::SubstancesOnButton, C::InfoOffButton, C::MapOnButton, C::AutoMoveStart, C::MoveXPlus,
                            C::CreateXMinus, C::CreateYPlus, C::CreateYMinus, C::CreateZPlus, C::CreateZMinus})},
        {"tank, switches on, tanks all around",
         [] {
             TankSwitches(true);
             Grid(true, 0);
         },
         Joined(tankPanel, {C::SubstancesOffButton, C::InfoOnButton, C::MapOffButton, C::AutoMoveStop, C::MoveXPlus,
                            C::MoveXMinus, C::MoveYPlus, C::MoveYMinus, C::MoveZPlus, C::MoveZMinus})},
        {"creature list, first page",
         [] { ListPage(View::CreatureList, 0); },
         Joined(kAll, {C::TankView, C::FoodList, C::Next})},
        {"creature list, last page",
         [] { ListPage(View::CreatureList, 1); },
         Joined(kAll, {C::TankView, C::FoodList, C::Previous, C::ProfileSpot})},
        {"an active creature's page",
         [] { CreaturePage(3, kCreatureActive); },
         Joined(kAll, {C::TankView, C::CreatureList, C::FoodList, C::Previous, C::Next, C::RenameCreature,
                       C::FreezeCreature})},
        {"the first creature's page, frozen",
         [] { CreaturePage(0, kCreatureFrozen); },
         Joined(kAll, {C::TankView, C::CreatureList, C::FoodList, C::Next, C::RenameCreature, C::ReleaseCreature})},
        {"food list, first mix",
         [] { FoodList(0, FoodListMode::Browsing); },
         Joined(kAll, {C::TankView, C::CreatureList, C::Next, C::FeedPlus10, C::FeedMinus10, C::FeedPlus50,
                       C::FeedMinus50, C::FeedOrAddMix})},
        {"food list, last mix",
         [] { FoodList(sim.substances.mixCount - 1, FoodListMode::Browsing); },
         Joined(kAll, {C::TankView, C::CreatureList, C::Previous, C::NewMix, C::FeedPlus10, C::FeedOrAddMix})},
        {"food list, composing",
         [] { FoodList(sim.substances.mixCount, FoodListMode::Composing); },
         Joined(Joined(kAll, {C::TankView, C::CreatureList, C::Previous, C::FeedOrAddMix}),
                Joined(Range(C::FirstSubstancePlus, kSubstanceCount), Range(C::FirstSubstanceMinus, kSubstanceCount)))},
        {"editor, plants",
         [] { Editor(EditorTab::Plants); },
         Joined({C::RenameTank, C::LoadWorld, C::TankView, C::CreatureList, C::StonesTab, C::EnvironmentTab},
                Range(C::FirstPlantTemplate, kTemplateControls))},
        {"editor, stones",
         [] { Editor(EditorTab::Stones); },
         Joined({C::RenameTank, C::LoadWorld, C::TankView, C::CreatureList, C::PlantsTab, C::EnvironmentTab},
                Range(C::FirstStoneTemplate, kTemplateControls))},
        {"editor, environment",
         [] { Editor(EditorTab::Environment); },
         {C::RenameTank, C::LoadWorld, C::TankView, C::CreatureList, C::PlantsTab, C::StonesTab, C::Previous, C::Next,
          C::RedDown, C::RedUp, C::GreenDown, C::GreenUp, C::BlueDown, C::BlueUp}},
        {"profile page",
         [] { ListPage(View::Profile, 1); },
         Joined(kAll, {C::TankView, C::CreatureList, C::TankEditor, C::FoodList})},
    };
}

TEST_F(AimedClicks, EveryLiveControlIsDrawnAndTheTipOnItsMiddleReachesItAlone) {
    ASSERT_EQ(sim.creatures.creatureCount, 50);
    const Point offset = TipOffset();
    for (const Case& c : Cases()) {
        c.setUp();
        {
            DrawRecorder drawn;
            RunView(&window->screen);
            for (Control control : c.live) EXPECT_TRUE(drawn.HasRecord(control)) << c.name << ": control " << (int)control << " drawn";
        }
        for (Control control : c.live) {
            c.setUp();
            const std::vector<Control> reached = ClickWithTipAt(Middle(control), offset);
            EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
                << c.name << ": the click on control " << (int)control << " missed it";
            // A control under another that does not answer in this state (the
            // next mix under the new mix) may be passed over; no other live
            // control may take the click.
            for (Control r : reached)
                EXPECT_TRUE(r == control || std::find(c.live.begin(), c.live.end(), r) == c.live.end())
                    << c.name << ": the click on control " << (int)control << " reached " << (int)r;
        }
    }
}

// An empty tank still answers the creature list, release and freeze all and
// the reset: they stay on the panel.
TEST_F(AimedClicks, AnEmptyTankShowsTheControlsThatStillAnswer) {
    sim.creatures.creatureCount = 0;
    TankSwitches(false);
    DrawRecorder drawn;
    RunView(&window->screen);
    for (Control c : {Control::CreatureList, Control::ReleaseAll, Control::FreezeAll, Control::ResetCreatures,
                      Control::LoadGenomes})
        EXPECT_TRUE(drawn.HasRecord(c)) << (int)c;
}

// The about box opens from the tall button at the right of the panel, in
// every view, from its middle and from near its ends.
TEST_F(AimedClicks, TheAboutButtonOpensTheAboutBoxWhereItIsDrawn) {
    const Point offset = TipOffset();
    const View views[] = {View::Tank, View::CreatureList, View::CreaturePage, View::FoodList, View::Editor, View::Profile};
    for (View view : views)
        for (Point tip : {Point{378, 468}, Point{370, 410}, Point{386, 526}}) {
            viewState.viewMode = view;
            const size_t before = BoxCount();
            ClickWithTipAt(tip, offset);
            ASSERT_EQ(BoxCount(), before + 1) << (int)view << " at " << tip.x << ", " << tip.y;
            EXPECT_EQ(LastBoxCaption(), "About Kelvora");
        }
}

// While the tank stops, the system arrow is shown instead of the drawn one:
// its tip too lies where a click acts, at every scale of the buffer.
TEST_F(AimedClicks, TheSystemArrowsTipIsWhereAClickActs) {
    for (int scale : {1, 2}) {
        window->screen.scale = scale;
        window->RunView(DeviceContext{});
        const headless::WindowState& w = headless::Window();
        headless::SetPointer(100, 100);
        const Point click = ClickPointerPos(&window->screen);
        EXPECT_EQ((100 + w.arrowTipX) / scale, click.x) << scale;
        EXPECT_EQ((100 + w.arrowTipY) / scale, click.y) << scale;
    }
    window->screen.scale = 1;
}
// A busy program handles a press late, when the pointer may have left: the
// click still acts where it was pressed.
TEST_F(AimedClicks, AClickActsWhereItWasPressedWhereverThePointerWentSince) {
    const Point offset = TipOffset();
    viewState.viewMode = View::Tank;
    const Point at = Middle(Control::CreatureList);
    hits.clear();
    headless::SetPointer(5, 5);   // moved on to the tank's far corner
    WindowProc({plat::MsgLButtonDown, 1, plat::PackXY(at.x - offset.x, at.y - offset.y)});
    EXPECT_EQ(std::count(hits.begin(), hits.end(), Control::CreatureList), 1);
    EXPECT_EQ(viewState.viewMode, View::CreatureList);
}
}  // namespace
