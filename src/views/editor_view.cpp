#include "views/editor_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/pattern_table.h"
#include "gfx/text_font.h"
#include "sim/plants.h"
#include "sim/tank_clock.h"
#include "sim/creature.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"
#include "views/creature_views.h"
#include "views/item_outline.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
int Floor(double v) { return (int)std::floor(v); }
// Both bounds are exclusive, which keeps x / 5 and (400 - y) / 5 within 0 to 79 for FloorUnder; a
// y of 0 would give 80.
bool OverTank(Point p) { return 0 < p.x && p.x < 400 && 0 < p.y && p.y < 400; }
// The floor height at a pointer over the tank, whose y stands for depth.
int FloorUnder(Point p) { return sim.scenery.terrain[p.x / 5][(400 - p.y) / 5]; }

// How the editor draws a plant or a stone of the tank, before perspective.
struct ScenerySprite {
    int pattern;
    float size;
    int x, y, depth, rotated, angle;
};

ScenerySprite PlantSprite(const Plant& p) {
    const int s = p.plantMaxSize;
    return {p.patternSlot, (float)s, p.x - Floor(PatternWidth(p.patternSlot) / 2.0 * s / 256),
            p.y - Floor(PatternHeight(p.patternSlot) * (double)s / 256), p.z, 0, 0};
}
ScenerySprite StoneSprite(const Stone& s) { return {s.pattern, (float)s.scale, s.x, s.y, s.z, 1, s.angle}; }

void Add(DrawList& list, const ScenerySprite& o) { list.Add(o.pattern, o.size, o.x, o.y, o.depth, o.rotated, o.angle); }
DrawItem ItemOf(const ScenerySprite& o) {
    DrawItem item;
    DrawItemSet(&item, o.pattern, o.size, o.x, o.y, o.depth, o.rotated, o.angle);
    return item;
}

void AddScenery(DrawList& list) {
    const TankScenery& t = sim.scenery;
    for (int i = 0; i < t.plantCount; ++i) Add(list, PlantSprite(t.plants[i]));
    for (int i = 0; i < t.stoneCount; ++i) Add(list, StoneSprite(t.stones[i]));
    for (int k = 0; k < kFloorStrips; ++k) {
        const int pattern = t.floorStrips[k];
        list.Add(pattern, 256.0f, 0, 400 - PatternHeight(pattern), Floor(k * 12.5), 0, 0);
    }
}

bool CarryingPlant() {
    return viewState.editorTab == EditorTab::Plants && viewState.dragState == DragState::Plant;
}

// A carried plant stands on the floor at the pointer: its preview, from the
// floor depth this frame records.
ScenerySprite CarriedPlantSprite(Point p) {
    const DraggedObject& o = viewState.dragged;
    return {o.pattern, (float)o.size, p.x - Floor(PatternWidth(o.pattern) / 2.0 * o.size / 256),
            o.depth - Floor(PatternHeight(o.pattern) * (double)o.size / 256), 400 - p.y, 0, 0};
}

// A dragged plant stands on the floor at the pointer, a dragged stone on the
// stones under it; the shadow lies just behind either.
void AddDragged(DrawList& list, Point p) {
    ViewState& s = viewState;
    DraggedObject& o = s.dragged;
    const int depth = 400 - p.y;
    if (CarryingPlant()) {
        o.depth = 400 - FloorUnder(p);
        const ScenerySprite plant = CarriedPlantSprite(p);
        Add(list, plant);
        list.Add(sprite::kDragRing, 4.0f * o.size, plant.x, plant.y, depth + 1, 0, 0);
    } else if (s.editorTab == EditorTab::Stones && s.dragState == DragState::Stone) {
        const int y = o.depth - StoneTopAt(p.x, depth);
        list.Add(o.pattern, (float)o.size, p.x, y, depth, 1, o.phase);
        list.Add(sprite::kDragRing, (float)o.size, p.x, y, depth + 1, 1, 0);
    }
}

// The plant or stone nearest the floor point; a plant wins a tie, since the
// plants are looked at first and only a strictly nearer object replaces.
void ChooseNearest() {
    ViewState& s = viewState;
    const TankScenery& t = sim.scenery;
    const FloorPoint& f = s.floorPointer;
    s.pointedKind = PointedKind::None;
    int best = 0;
    auto consider = [&](PointedKind kind, int index, int x, int z) {
        const int d = (x - f.x) * (x - f.x) + (z - f.z) * (z - f.z);
        if (s.pointedKind == PointedKind::None || d < best) {
            s.pointedKind = kind;
            s.pointedIndex = index;
            best = d;
        }
    };
    for (int i = 0; i < t.plantCount; ++i) consider(PointedKind::Plant, i, t.plants[i].x, t.plants[i].z);
    for (int i = 0; i < t.stoneCount; ++i) consider(PointedKind::Stone, i, t.stones[i].x, t.stones[i].z);
}

void AddMarker(DrawList& list) {
    ViewState& s = viewState;
    const TankScenery& t = sim.scenery;
    DraggedObject& m = s.dragged;
    if (s.pointedKind == PointedKind::Plant) {
        const Plant& p = t.plants[s.pointedIndex];
        const int c = std::clamp(p.x / 5, 0, kFloorCells - 1), r = std::clamp(p.z / 5, 0, kFloorCells - 1);
        const double size = p.plantMaxSize;
        m.startX = Floor(p.x - PatternWidth(p.patternSlot) * size / 512);
        m.startY = Floor(p.y - PatternHeight(p.patternSlot) * size / 256 - t.terrain[c][r]);
        m.depth = p.z;
        m.size = 4 * p.plantMaxSize;
    } else if (s.pointedKind == PointedKind::Stone) {
        const Stone& st = t.stones[s.pointedIndex];
        m.startX = Floor(st.x - PatternWidth(st.pattern) * (double)st.scale / 512);
        m.startY = Floor(st.y - PatternHeight(st.pattern) * (double)st.scale / 512);
        m.depth = st.z;
        m.size = st.scale;
    } else {
        return;
    }
    list.Add(sprite::kNearestMarker, (float)m.size, m.startX, m.startY, m.depth, 0, 0);
}

// Where the pointer is: the dragged object under it, or the floor point and
// the marker of the nearest object.
void AddPointer(DrawList& list, Point p) {
    ViewState& s = viewState;
    if (s.dragState != DragState::None) {
        if (OverTank(p)) AddDragged(list, p);
        return;
    }
    if (OverTank(p)) {
        s.floorPointer = {p.x, 350 - FloorUnder(p), 400 - p.y};
        list.Add(sprite::kFloorPointer, 256.0f, s.floorPointer.x, s.floorPointer.y, s.floorPointer.z, 0, 0);
    }
    ChooseNearest();
    AddMarker(list);
}
// The ring on what a click would take, in the marker's colours, over
// everything in the tank: a stone in the floor or behind another shows where
// it lies.
void OutlineWhatAClickTakes(VEXEL* v, Point p) {
    const PointedObject taken = ObjectAClickTakes(p);
    if (taken.kind == PointedKind::None) return;
    const TankScenery& t = sim.scenery;
    const ScenerySprite o =
        taken.kind == PointedKind::Plant ? PlantSprite(t.plants[taken.index]) : StoneSprite(t.stones[taken.index]);
    DrawItemOutline(ItemOf(o), v, 400, kOutlineColour, kOutlineEdge);
}

// The message of a new tank granted blinks over the tank's last rows, in
// every view; the note stays above it.
constexpr int kNewTankMessageTop = 375;

// The editor shows a carried plant at its full size, but in the tank it is
// as large as its age makes it: a new one starts from nothing. Under the
// preview's foot, kept inside the tank, a note says so.
void NoteCarriedPlantsGrowth(VEXEL* v, Point p) {
    const ViewState& s = viewState;
    const DraggedObject& o = s.dragged;
    if (!CarryingPlant() || !OverTank(p)) return;
    Plant grown = sim.scenery.plants[sim.scenery.plantCount];   // the carried one
    grown.plantMaxSize = o.size;
    grown.plantSize = (float)((double)(TankClockNow() - o.birthTime) * grown.plantGrowth);
    const int percent = o.size > 0 ? Floor(100 * PlantGrownSize(grown) / o.size) : 100;
    if (percent >= 100) return;
    char text[40];
    if (percent < 1) std::snprintf(text, sizeof text, "grows here from a seed");
    else std::snprintf(text, sizeof text, "now %d%% of this size", percent);
    int width = 0, height = 0;
    if (!TextExtent(TextSizeFor(kGrowthNoteHeight), text, (int)std::strlen(text), &width, &height)) return;
    const int w = PatternWidth(o.pattern), h = PatternHeight(o.pattern);
    const DrawItem preview = ItemOf(CarriedPlantSprite(p));
    const int footX = Floor(preview.x + w * preview.size / 512), footY = Floor(preview.y + h * preview.size / 256);
    const int x = std::clamp(footX - width / 2, 0, 400 - width);
    const int y = std::clamp(footY + 2, 0, kNewTankMessageTop - 1 - height);
    Label(v, x, y, kGrowthNoteHeight, kGrowthNoteColour, "%s", text);
}
}  // namespace

PointedObject ObjectAClickTakes(Point p) {
    const ViewState& s = viewState;
    const TankScenery& t = sim.scenery;
    const int h = s.pointedIndex;
    if (s.dragState != DragState::None || !OverTank(p) || h < 0) return {};
    if (s.pointedKind == PointedKind::Plant && h < t.plantCount && t.plantCount < kMaxPlants)
        return {PointedKind::Plant, h};
    if (s.pointedKind == PointedKind::Stone && h < t.stoneCount && t.stoneCount < kMaxStones)
        return {PointedKind::Stone, h};
    return {};
}

void DrawTankEditor(VEXEL* v) {
    ViewState& s = viewState;
    DrawList& list = s.drawList;
    list.count = 0;
    if (s.listPage * kPerPage >= sim.creatures.creatureCount) s.listPage = 0;
    DrawWater(v);
    DrawScaled(v, sprite::kTank, 0, 0, 256);
    AddScenery(list);
    const bool hidden = s.systemCursorHidden;
    const Point p = hidden ? ClickPointerPos(v) : Point{0, 0};
    if (hidden) AddPointer(list, p);
    if (list.count > 1) SortDrawItems(list.items, 0, list.count - 1);
    for (int k = list.count - 1; k >= 0; --k) DrawItemDraw(&list.items[k], v);
    if (hidden) {
        OutlineWhatAClickTakes(v, p);
        NoteCarriedPlantsGrowth(v, p);
    }
    DrawEditorPanel(v);
    const bool overPanel = 0 < p.x && p.x < 400 && 400 < p.y && p.y < 550;
    DrawSoftwarePointer(v, hidden && (s.dragState != DragState::None || overPanel));
}
