// The tank editor: the current tank's plants, stones and floor without its
// creatures, the object being dragged, the object under the pointer and the
// editor's panel.
#pragma once

struct VEXEL;

// One frame of the editor. It also records what the editor's clicks use: the
// floor point and the object under the pointer, and a dragged plant's floor.
void DrawTankEditor(VEXEL* v);
// The panel below the tank: tabs, templates, the floor's controls and labels.
void DrawEditorPanel(VEXEL* v);
