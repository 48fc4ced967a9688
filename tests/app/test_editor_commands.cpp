// The tank editor's clicks, each sent through the window's dispatch after a
// frame of the editor has seen the pointer, as on the desktop.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "command_fixture.h"
#include "files/tank_file.h"
#include "files/value_bounds.h"
#include "gfx/vexel.h"
#include "sim/scenery_fill.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "support/test_folder.h"
#include "views/editor_view.h"

namespace {
struct EditorCommands : CommandFixture {
    void SetUp() override {
        CommandFixture::SetUp();
        viewState.viewMode = View::Editor;
        viewState.systemCursorHidden = true;
    }
    // A frame of the editor with the pointer where a click at (x, y) comes
    // from, then the click.
    void ClickInEditor(int x, int y) {
        headless::SetPointer(x - 4, y - 7);
        DrawTankEditor(&window->screen);
        ClickAt(x, y);
    }
    void ClickRecordInEditor(Control record) {
        const PlacedSprite& s = viewState.layout[record];
        ClickInEditor(s.x + s.ScaleX() * PatternWidth(s.pattern) / 512,
                      s.y + s.ScaleY() * PatternHeight(s.pattern) / 512);
    }
    // Pixels of the tank in the colour of the marker and the ring.
    int MarkerColoured() {
        const VEXEL& v = window->screen;
        int n = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < v.width; ++x) n += v.pixels[v.row0Offset + y * v.rowStep + x] == kOutlineColour;
        return n;
    }
    static void AddPlant(int k, int x, int z, int maxSize) { AddTemplatePlant(k, x, z, maxSize); }
    // Fills the table with plants in a row at the back, out of the way.
    static void FillPlants(int count) {
        for (int i = sim.scenery.plantCount; i < count; ++i) AddPlant(i % kPlantTemplates, 4 * i % 400, 390, 200);
    }
};

TEST_F(EditorCommands, TemplateDraggedAndDroppedOnTheFloor) {
    viewState.editorTab = EditorTab::Plants;
    ClickRecordInEditor(PlantTemplate(5));
    ASSERT_EQ(viewState.dragState, DragState::Plant);
    EXPECT_EQ(sim.scenery.plantCount, 0) << "counted only when dropped";
    const int size = viewState.dragged.size;
    const int templateSize = sim.scenery.plantTemplates[5].plantMaxSize;
    EXPECT_GE(size, std::floor(0.8 * templateSize));
    EXPECT_LE(size, 1.2 * templateSize);

    ClickInEditor(150, 250);
    EXPECT_EQ(viewState.dragState, DragState::None);
    ASSERT_EQ(sim.scenery.plantCount, 1);
    const Plant& p = sim.scenery.plants[0];
    EXPECT_EQ(p.x, 150);
    EXPECT_EQ(p.z, 150);
    EXPECT_EQ(p.y, 400 - FloorHeightUnder(150, 150));
    EXPECT_EQ(p.plantMaxSize, size);
    EXPECT_EQ(p.patternSlot, sim.scenery.plantTemplates[5].patternSlot);
    EXPECT_EQ(p.branches, sim.scenery.plantTemplates[5].branches);
}

TEST_F(EditorCommands, StoneTemplateDroppedWithItsDraggedScaleAndTurn) {
    viewState.editorTab = EditorTab::Stones;
    ClickRecordInEditor(StoneTemplate(7));
    ASSERT_EQ(viewState.dragState, DragState::Stone);
    const DraggedObject o = viewState.dragged;
    EXPECT_GE(o.size, 128);
    EXPECT_LT(o.size, 128 + 1024);
    ClickInEditor(200, 300);
    ASSERT_EQ(sim.scenery.stoneCount, 1);
    const Stone& s = sim.scenery.stones[0];
    EXPECT_EQ(s.pattern, viewState.stonePatternTable[7]);
    EXPECT_EQ(s.scale, o.size);
    EXPECT_EQ(s.angle, o.phase);
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(s.z, 100);
    EXPECT_EQ(s.y, o.depth) << "no stone lay under it";
}

TEST_F(EditorCommands, NinetyNinePlantsRefuseATemplateButNotAMove) {
    FillPlants(99);
    Plant& first = sim.scenery.plants[0];   // the one to move, alone at the front
    first.x = 100;
    first.z = 100;
    const Plant before = first;
    viewState.editorTab = EditorTab::Plants;

    ClickRecordInEditor(PlantTemplate(0));
    EXPECT_EQ(viewState.dragState, DragState::None) << "a template is not taken at 99 plants";

    ClickInEditor(100, 300);   // points at the plant standing at (100, 100)
    ASSERT_EQ(viewState.dragState, DragState::Plant);
    EXPECT_EQ(sim.scenery.plantCount, 98);
    ClickInEditor(300, 350);
    ASSERT_EQ(sim.scenery.plantCount, 99);
    // The plant dropped is the one picked up, though the later ones moved down.
    const Plant& dropped = sim.scenery.plants[98];
    EXPECT_EQ(dropped.x, 300);
    EXPECT_EQ(dropped.z, 50);
    EXPECT_EQ(dropped.patternSlot, before.patternSlot);
    EXPECT_EQ(dropped.tint[1][0][0], before.tint[1][0][0]);
    EXPECT_EQ(dropped.plantGrowth, before.plantGrowth);
}

TEST_F(EditorCommands, PickedUpPlantResizedAndStoneKeepsItsScale) {
    viewState.editorTab = EditorTab::Environment;
    for (int seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        sim.scenery.plantCount = sim.scenery.stoneCount = 0;
        AddPlant(2, 100, 200, 300);
        const float colour = sim.scenery.plants[0].tint[0][0][0];
        ClickInEditor(100, 200);
        ASSERT_EQ(viewState.dragState, DragState::Plant);
        EXPECT_EQ(viewState.editorTab, EditorTab::Plants) << "the plants tab opens";
        EXPECT_GE(viewState.dragged.size, 240);
        EXPECT_LE(viewState.dragged.size, 360);
        ClickInEditor(250, 250);
        EXPECT_EQ(sim.scenery.plants[0].plantMaxSize, viewState.dragged.size);
        EXPECT_EQ(sim.scenery.plants[0].tint[0][0][0], colour);
    }
    sim.scenery.plantCount = 0;
    AddStone(100, 200, 700);
    ClickInEditor(100, 200);
    ASSERT_EQ(viewState.dragState, DragState::Stone);
    EXPECT_EQ(viewState.editorTab, EditorTab::Stones);
    EXPECT_EQ(sim.scenery.stoneCount, 0);
    ClickInEditor(300, 300);
    ASSERT_EQ(sim.scenery.stoneCount, 1);
    EXPECT_EQ(sim.scenery.stones[0].scale, 700);
}

// Each move may give a plant a fifth more room to grow; however often it is
// moved, the tank it stands in still saves and loads.
TEST_F(EditorCommands, APlantMovedOverAndOverStaysWithinWhatATankFileHolds) {
    viewState.editorTab = EditorTab::Environment;
    AddPlant(2, 250, 150, 900);
    sim.scenery.floorColour[0] = 300;   // as high as the editor takes it
    int largest = 0;
    for (int move = 0; move < 300; ++move) {
        ClickInEditor(250, 250);
        ASSERT_EQ(viewState.dragState, DragState::Plant) << "move " << move;
        ClickInEditor(250, 250);
        ASSERT_EQ(sim.scenery.plantCount, 1) << "move " << move;
        ASSERT_LE(sim.scenery.plants[0].plantMaxSize, kLargestPlantSize) << "move " << move;
        largest = std::max(largest, sim.scenery.plants[0].plantMaxSize);
    }
    EXPECT_EQ(largest, kLargestPlantSize) << "the moves did take it to the bound";
    const std::string path = TestTempBase() + ".kvr";
    ASSERT_EQ(SaveTank(path.c_str()), 1);
    EXPECT_EQ(LoadTank(path.c_str()), 1);
}

// With 100 in a table there is no place after the last one for the object
// dragged: nothing is taken from it.
TEST_F(EditorCommands, FullTableRefusesAPickUp) {
    FillPlants(kMaxPlants);
    sim.scenery.plants[0].x = 100;
    sim.scenery.plants[0].z = 100;
    const Plant spare = sim.scenery.plants[kMaxPlants];
    viewState.editorTab = EditorTab::Plants;
    ClickInEditor(100, 300);
    EXPECT_EQ(viewState.dragState, DragState::None);
    EXPECT_EQ(sim.scenery.plantCount, kMaxPlants);
    EXPECT_EQ(sim.scenery.plants[0].x, 100);
    EXPECT_EQ(sim.scenery.plants[kMaxPlants].patternSlot, spare.patternSlot);

    sim.scenery.plantCount = 0;
    for (int i = 0; i < kMaxStones; ++i) AddStone(4 * i, 390, 256);
    sim.scenery.stones[0] = Stone{100, 300, 100, 469, 256, 0, {}};
    ClickInEditor(100, 300);
    EXPECT_EQ(viewState.dragState, DragState::None);
    EXPECT_EQ(sim.scenery.stoneCount, kMaxStones);
}

// A way to end a drag. The function receives the fixture, so that a table entry can use its click
// and key helpers.
struct DragEnd {
    const char* name;
    std::function<void(EditorCommands&)> end;
};

// A drag ends without placing anything: by a click on the panel, by Delete,
// and by a click in the tank after the tab has turned to the other kind.
TEST_F(EditorCommands, DragEndsWithoutPlacing) {
    const DragEnd cases[] = {
        {"click on the panel", [](EditorCommands& t) { t.ClickInEditor(150, 540); }},
        {"Delete", [](EditorCommands& t) { t.Key(plat::KeyDelete); }},
        {"stones tab, then the tank",
         [](EditorCommands& t) {
             t.ClickRecordInEditor(Control::StonesTab);
             EXPECT_EQ(viewState.editorTab, EditorTab::Stones);
             t.ClickInEditor(200, 200);
         }},
    };
    for (const DragEnd& c : cases) {
        viewState.editorTab = EditorTab::Plants;
        ClickRecordInEditor(PlantTemplate(0));
        ASSERT_EQ(viewState.dragState, DragState::Plant) << c.name;
        c.end(*this);
        EXPECT_EQ(viewState.dragState, DragState::None) << c.name;
        EXPECT_EQ(sim.scenery.plantCount, 0) << c.name;
        EXPECT_EQ(sim.scenery.stoneCount, 0) << c.name;
    }
}

struct FloorCase {
    const char* name;
    Control record;
    int seed, level;          // before: the floor seed and the red level
    int seedAfter, levelAfter;
};

TEST_F(EditorCommands, FloorShapeAndColourStayInRange) {
    const FloorCase cases[] = {
        {"shape down from 0", Control::Previous, 0, 150, 0, 150},
        {"shape down", Control::Previous, 2, 150, 1, 150},
        {"shape up", Control::Next, 0, 150, 1, 150},
        {"red down from 0", Control::RedDown, 0, 0, 0, 0},
        {"red down", Control::RedDown, 0, 150, 0, 100},
        {"red down from a loaded 30", Control::RedDown, 0, 30, 0, 0},
        {"red up from 250", Control::RedUp, 0, 250, 0, 300},
        {"red up from 300", Control::RedUp, 0, 300, 0, 300},
    };
    viewState.editorTab = EditorTab::Environment;
    for (const FloorCase& c : cases) {
        sim.scenery.floorSeed = c.seed;
        sim.scenery.floorColour[0] = c.level;
        ClickRecordInEditor(c.record);
        EXPECT_EQ(sim.scenery.floorSeed, c.seedAfter) << c.name;
        EXPECT_EQ(sim.scenery.floorColour[0], c.levelAfter) << c.name;
    }
    // The floor is rebuilt and the plants stand on it.
    AddPlant(0, 200, 200, 300);
    sim.scenery.floorSeed = 40;
    ClickRecordInEditor(Control::Next);
    EXPECT_EQ(sim.scenery.plants[0].y, 400 - FloorHeightUnder(200, 200));
    EXPECT_EQ(viewState.editorTab, EditorTab::Environment);
}

TEST_F(EditorCommands, TabsAndViewControls) {
    struct Step {
        EditorTab tab;
        Control record;
        EditorTab tabAfter;
        View viewAfter;
    };
    using enum EditorTab;
    const Step steps[] = {
        {Plants, Control::StonesTab, Stones, View::Editor},
        {Plants, Control::EnvironmentTab, Environment, View::Editor},
        {Stones, Control::PlantsTab, Plants, View::Editor},
        {Stones, Control::EnvironmentTab, Environment, View::Editor},
        {Environment, Control::PlantsTab, Plants, View::Editor},
        {Environment, Control::StonesTab, Stones, View::Editor},
        {Environment, Control::TankView, Environment, View::Tank},
        {Plants, Control::CreatureList, Plants, View::CreatureList},
    };
    for (const Step& s : steps) {
        viewState.viewMode = View::Editor;
        viewState.editorTab = s.tab;
        ClickRecordInEditor(s.record);
        EXPECT_EQ(viewState.editorTab, s.tabAfter) << "record " << (int)s.record;
        EXPECT_EQ(viewState.viewMode, s.viewAfter) << "record " << (int)s.record;
    }
    viewState.viewMode = View::Editor;
    ClickRecordInEditor(Control::RenameTank);
    ASSERT_EQ(headless::TextCalls().size(), 1u);
    EXPECT_EQ(headless::TextCalls()[0].caption, "Rename Tank");
    ClickRecordInEditor(Control::LoadWorld);
    ASSERT_EQ(headless::FileCalls().size(), 1u);
    EXPECT_FALSE(headless::FileCalls()[0].save);
}

// The ring a frame draws and the object the next click there picks up are
// one and the same, the nearest by the floor point, seen or not.
struct Taking {
    const char* name;
    std::function<void()> furnish;
    int x, y;   // the click, its floor point (x, z = 400 - y)
    PointedKind kind;
    int index;
};

TEST_F(EditorCommands, TheRingedObjectIsTheOneAClickTakes) {
    auto buriedStone = [] {
        AddStone(200, 60, 1000);   // the big one in front
        AddStone(230, 100, 200);
        sim.scenery.stones[1].y = 398;   // all but hidden in the floor
    };
    auto stoneBehindStone = [] {
        AddStone(200, 100, 900);
        AddStone(200, 160, 300);
    };
    auto plantBesideStone = [] {
        AddStone(300, 100, 600);
        AddPlant(2, 120, 200, 300);
    };
    auto carrying = [this] {
        AddStone(200, 100, 600);
        viewState.editorTab = EditorTab::Plants;
        ClickRecordInEditor(PlantTemplate(3));
        ASSERT_EQ(viewState.dragState, DragState::Plant);
        viewState.editorTab = EditorTab::Stones;   // the click below ends the carry
    };
    const Taking cases[] = {
        {"a stone in the floor, nearer than the one in front", buriedStone, 230, 300, PointedKind::Stone, 1},
        {"a stone behind another", stoneBehindStone, 200, 240, PointedKind::Stone, 1},
        {"a plant", plantBesideStone, 120, 200, PointedKind::Plant, 0},
        {"nothing in the tank", [] {}, 200, 300, PointedKind::None, 0},
        {"a plant carried", carrying, 200, 300, PointedKind::None, 0},
    };
    for (const Taking& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        viewState.editorTab = EditorTab::Environment;
        c.furnish();
        const int plants = sim.scenery.plantCount, stones = sim.scenery.stoneCount;
        const Stone stoneTaken = sim.scenery.stones[c.index];
        const int plantSlot = sim.scenery.plants[c.index].patternSlot;

        // Over the panel the marker stays where the tank's frame left it,
        // with no ring.
        headless::SetPointer(c.x - 4, c.y - 7);
        DrawTankEditor(&window->screen);
        headless::SetPointer(c.x - 4, 500 - 7);
        DrawTankEditor(&window->screen);
        const int unringed = MarkerColoured();
        headless::SetPointer(c.x - 4, c.y - 7);
        DrawTankEditor(&window->screen);
        const PointedObject ringed = ObjectAClickTakes({c.x, c.y});
        EXPECT_EQ(ringed.kind, c.kind);
        EXPECT_EQ(ringed.index, c.index);
        if (c.kind == PointedKind::None) EXPECT_EQ(MarkerColoured(), unringed) << "no ring";
        else EXPECT_GT(MarkerColoured(), unringed) << "a ring is drawn";

        ClickAt(c.x, c.y);
        switch (c.kind) {
            case PointedKind::Stone:
                ASSERT_EQ(viewState.dragState, DragState::Stone);
                EXPECT_EQ(sim.scenery.stoneCount, stones - 1);
                EXPECT_EQ(viewState.dragged.size, stoneTaken.scale);
                EXPECT_EQ(sim.scenery.stones[stones - 1].z, stoneTaken.z) << "the one held";
                break;
            case PointedKind::Plant:
                ASSERT_EQ(viewState.dragState, DragState::Plant);
                EXPECT_EQ(sim.scenery.plantCount, plants - 1);
                EXPECT_EQ(viewState.dragged.pattern, plantSlot);
                break;
            default:
                EXPECT_EQ(viewState.dragState, DragState::None);
                EXPECT_EQ(sim.scenery.stoneCount, stones) << "nothing picked up";
                EXPECT_EQ(sim.scenery.plantCount, plants);
        }
    }
}
}  // namespace
