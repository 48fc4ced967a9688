#include "app/editor_commands.h"

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "files/value_bounds.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "views/editor_view.h"
#include "views/view_state.h"

namespace {
// A template is offered only below this many, so that a dropped object
// always finds room in its table.
constexpr int kTemplateLimit = 99;

bool InTank(Point p) { return 0 < p.x && p.x < 400 && 0 < p.y && p.y < 400; }
int Floor(double v) { return (int)std::floor(v); }

// The size of a plant being moved: a new maximum 0.8 to 1.2 times the old,
// held to what a tank file can hold, so that moving a plant many times never
// makes its tank unloadable.
int NewPlantSize(int maxSize) {
    return std::clamp(Floor((r() * 0.4 / 32768 + 0.8) * maxSize), 0, kLargestPlantSize);
}
// How far behind the front a dragged object starts, from its size.
int DragDepth(int from, int size) { return from - Floor(Floor((double)r() * size / 32768) / 16.0); }

// What a click at p takes up: the fields the caller does not set keep what
// the editor's marker left in them.
DraggedObject Taken(Point p, int pattern) {
    DraggedObject o = viewState.dragged;
    o.startX = p.x;
    o.startY = p.y;
    o.pattern = pattern;
    return o;
}

void TakePlantTemplate(int k, Point p) {
    const TankScenery& t = sim.scenery;
    const Plant& copy = t.plantTemplates[k];
    HoldPlant(copy);
    const PlacedSprite& control = viewState.layout[PlantTemplate(k)];
    DraggedObject o = Taken(p, control.pattern);
    o.size = NewPlantSize(copy.plantMaxSize);
    o.depth = DragDepth(400, o.size);
    o.phase = rnd(256);
    o.birthTime = TankClockNow();
    o.templateX = control.x;
    o.templateY = control.y;
    TakeUp(DragState::Plant, o);
}

void TakeStoneTemplate(int k, Point p) {
    const PlacedSprite& control = viewState.layout[StoneTemplate(k)];
    DraggedObject o = Taken(p, control.pattern);
    o.size = 128 + rnd(1024);
    o.depth = DragDepth(400, o.size) - StoneTopAt(p.x, p.y);
    o.phase = rnd(256);
    o.templateX = control.x;
    o.templateY = control.y;
    TakeUp(DragState::Stone, o);
}

bool TakeTemplate(Control first, int count, Point p) {
    if (count >= kTemplateLimit) return false;
    for (int k = 0; k < kTemplateControls; ++k)
        if (Hit(ControlFrom(first, k), p)) {
            if (first == Control::FirstPlantTemplate) TakePlantTemplate(k, p);
            else TakeStoneTemplate(k, p);
            return true;
        }
    return false;
}

// The dragged plant is already built in the place after the counted ones.
void DropPlant(Point p) {
    const TankScenery& t = sim.scenery;
    const DraggedObject& o = viewState.dragged;
    EndDrag();
    if (t.plantCount >= kMaxPlants) return;
    Plant plant = t.plants[t.plantCount];
    plant.patternSlot = o.pattern;
    plant.x = p.x;
    plant.z = 400 - p.y;
    plant.plantTime = o.birthTime;
    plant.plantMaxSize = o.size;
    AddPlant(plant);
}

void DropStone(Point p) {
    const TankScenery& t = sim.scenery;
    const DraggedObject& o = viewState.dragged;
    EndDrag();
    if (t.stoneCount >= kMaxStones) return;
    Stone stone = t.stones[t.stoneCount];
    stone.pattern = o.pattern;
    stone.scale = o.size;
    stone.x = p.x;
    stone.y = o.depth - StoneTopAt(p.x, 400 - p.y);
    stone.z = 400 - p.y;
    stone.angle = o.phase;
    AddStone(stone);
}

// The removed object's record is kept whole in the place after the counted
// ones, which the removal has just moved down to.
void PickUpPlant(int h, Point p) {
    const Plant picked = sim.scenery.plants[h];
    DraggedObject o = Taken(p, picked.patternSlot);
    o.size = NewPlantSize(picked.plantMaxSize);
    o.depth = DragDepth(400, o.size);
    o.phase = rnd(256);
    o.birthTime = picked.plantTime;
    o.templateX = o.templateY = -1;
    TakeUp(DragState::Plant, o);
    RemovePlant(h);
    HoldPlant(picked);
}

void PickUpStone(int h, Point p) {
    const Stone picked = sim.scenery.stones[h];
    DraggedObject o = Taken(p, picked.pattern);
    o.size = picked.scale;
    o.depth = DragDepth(380, o.size);
    o.phase = rnd(256);
    o.templateX = o.templateY = -1;
    TakeUp(DragState::Stone, o);
    RemoveStone(h);
    HoldStone(picked);
}

// What the frame rings is what is picked up; a click that began while
// something was carried picks up nothing, as nothing was ringed.
void PickUp(PointedObject taken, Point p) {
    if (taken.kind == PointedKind::Plant) PickUpPlant(taken.index, p);
    else if (taken.kind == PointedKind::Stone) PickUpStone(taken.index, p);
}

// Drops what the tab drags; any other click ends the drag, and one in the
// tank then picks up the object under the pointer.
void ClickTemplatesTab(bool plants, Point p) {
    const ViewState& s = viewState;
    const TankScenery& t = sim.scenery;
    const PointedObject taken = ObjectAClickTakes(p);
    if (Hit(plants ? Control::StonesTab : Control::PlantsTab, p)) {
        ChooseEditorTab(plants ? EditorTab::Stones : EditorTab::Plants);
        return;
    }
    if (Hit(Control::EnvironmentTab, p)) {
        ChooseEditorTab(EditorTab::Environment);
        return;
    }
    if (plants ? TakeTemplate(Control::FirstPlantTemplate, t.plantCount, p)
               : TakeTemplate(Control::FirstStoneTemplate, t.stoneCount, p))
        return;
    if (s.dragState == (plants ? DragState::Plant : DragState::Stone) && InTank(p)) {
        if (plants) DropPlant(p);
        else DropStone(p);
        return;
    }
    EndDrag();
    PickUp(taken, p);
}

bool StepLevel(int& level, Control lower, Control raise, Point p) {
    if (Hit(lower, p) && LevelCanFall(level)) {
        level = std::max(level - kFloorLevelStep, 0);
        return true;
    }
    if (Hit(raise, p) && LevelCanRise(level)) {
        level = std::min(level + kFloorLevelStep, kHighestFloorLevel);
        return true;
    }
    return false;
}

void ClickEnvironmentTab(Point p) {
    const TankScenery& t = sim.scenery;
    if (Hit(Control::StonesTab, p)) ChooseEditorTab(EditorTab::Stones);
    if (Hit(Control::PlantsTab, p)) ChooseEditorTab(EditorTab::Plants);
    const bool lower = Hit(Control::Previous, p) && t.floorSeed > 0;
    if (lower || Hit(Control::Next, p)) StepFloorSeed(lower ? -1 : 1);
    for (int c = 0; c < 3; ++c) {
        int level = t.floorColour[c];
        if (StepLevel(level, LevelDown(c), LevelUp(c), p)) SetFloorLevel(c, level);
    }
    PickUp(ObjectAClickTakes(p), p);
}
}  // namespace

void ClickTankEditor(Point p) {
    const ViewState& s = viewState;
    if (Hit(Control::RenameTank, p)) {
        RenameTank();
        return;
    }
    if (Hit(Control::LoadWorld, p)) {
        // The loaded tank's tables replace the ones the drag was made for.
        EndDrag();
        OpenWorld();
        return;
    }
    if (Hit(Control::TankView, p)) {
        OpenViewOf(Control::TankView);
        return;
    }
    if (Hit(Control::CreatureList, p)) {
        OpenViewOf(Control::CreatureList);
        return;
    }
    if (s.editorTab == EditorTab::Plants || s.editorTab == EditorTab::Stones)
        ClickTemplatesTab(s.editorTab == EditorTab::Plants, p);
    else if (s.editorTab == EditorTab::Environment) ClickEnvironmentTab(p);
}
