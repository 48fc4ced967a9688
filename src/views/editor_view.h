// The tank editor: the current tank's plants, stones and floor without its
// creatures, the object being dragged, the object under the pointer and the
// editor's panel.
#pragma once
#include "files/value_bounds.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

struct VEXEL;

// The floor colour's levels move by 50 within 0 to the highest a tank file
// holds. Each minus and plus is drawn exactly while its step answers.
constexpr int kFloorLevelStep = 50;
constexpr bool LevelCanFall(int level) { return level > 0; }
constexpr bool LevelCanRise(int level) { return level <= kHighestFloorLevel - kFloorLevelStep; }

// The colours of the ring on what a click would take: the marker's light
// cyan inside a dark edge.
constexpr int kOutlineColour = 24 + 36 * 2 + 6 * 5 + 5;   // the colour cube's (2, 5, 5)
constexpr int kOutlineEdge = 20;                            // the deepest shadow

// The note under a carried plant on how it grows: dark, as it stands on the
// floor.
constexpr int kGrowthNoteHeight = 12;
constexpr int kGrowthNoteColour = 20;

// A plant or stone of the tank by its table's index; kind None for nothing.
struct PointedObject {
    PointedKind kind = PointedKind::None;
    int index = 0;
};
// What a click at p would pick up: the object under the pointer, while
// nothing is carried, p is over the tank and the object's table has room for
// the one carried. The frame rings it, and the click takes it.
PointedObject ObjectAClickTakes(Point p);

// One frame of the editor. It also records what the editor's clicks use: the
// floor point and the object under the pointer, and a dragged plant's floor.
void DrawTankEditor(VEXEL* v);
// The panel below the tank: tabs, templates, the floor's controls and labels.
void DrawEditorPanel(VEXEL* v);
