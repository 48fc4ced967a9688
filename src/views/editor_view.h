// The tank editor: the current tank's plants, stones and floor without its
// creatures, the object being dragged, the object under the pointer and the
// editor's panel.
#pragma once
#include "files/value_bounds.h"

struct VEXEL;

// The floor colour's levels move by 50 within 0 to the highest a tank file
// holds. Each minus and plus is drawn exactly while its step answers.
constexpr int kFloorLevelStep = 50;
constexpr bool LevelCanFall(int level) { return level > 0; }
constexpr bool LevelCanRise(int level) { return level <= kHighestFloorLevel - kFloorLevelStep; }

// One frame of the editor. It also records what the editor's clicks use: the
// floor point and the object under the pointer, and a dragged plant's floor.
void DrawTankEditor(VEXEL* v);
// The panel below the tank: tabs, templates, the floor's controls and labels.
void DrawEditorPanel(VEXEL* v);
