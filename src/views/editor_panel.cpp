// The tank editor's panel: the three tabs, the plant and stone templates with
// the ring on the one being dragged, the floor's shape and colour controls.
#include <initializer_list>

#include "gfx/vexel.h"
#include "sim/sim_state.h"
#include "sim/tank_scenery.h"
#include "views/editor_view.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
constexpr int kShadow = 586;
constexpr int kStoneTemplates = 64;
constexpr int kPlantTemplateRecords = 88;
constexpr int kTemplates = 24;

void DrawTemplates(VEXEL* v, int firstRecord) {
    for (int k = 0; k < kTemplates; ++k) DrawControls(v, {firstRecord + k});
}

// The ring on the template the dragged object was taken from; an object
// picked up in the tank came from none.
void DrawTemplateRing(VEXEL* v) {
    const DraggedObject& o = viewState.dragged;
    if (o.templateX >= 0) DrawScaled(v, kShadow, o.templateX, o.templateY, 256);
}

void DrawEnvironmentLabels(VEXEL* v) {
    const TankScenery& t = sim.scenery;
    Label(v, 10, 0, 16, kPanelText, "%s", t.tankName);
    Label(v, 100, 415, 12, kPanelText, "Shape :");
    for (int c = 0; c < 3; ++c) Label(v, 100, 455 + 20 * c, 12, kPanelText, "%c : #%d", "RGB"[c], t.floorColour[c]);
}

void DrawFloorControls(VEXEL* v) {
    const TankScenery& t = sim.scenery;
    if (t.floorSeed > 0) DrawControls(v, {4});
    DrawControls(v, {5});
    for (int c = 0; c < 3; ++c) {
        if (t.floorColour[c] > 0) DrawControls(v, {6 + 2 * c});
        if (t.floorColour[c] < 216) DrawControls(v, {7 + 2 * c});
    }
}
}  // namespace

void DrawEditorPanel(VEXEL* v) {
    const ViewState& s = viewState;
    DrawControlPanel(v, 479, 1896, 480);
    DrawPanelFrame(v, 409, 1600, 560);
    if (s.editorTab == 3) DrawEnvironmentLabels(v);
    DrawControls(v, {3, 2, 17, 137});
    switch (s.editorTab) {
        case 1:
            DrawControls(v, {58, 63, 61});
            DrawTemplates(v, kPlantTemplateRecords);
            if (s.dragState == 1 || s.dragState == 2) DrawTemplateRing(v);
            break;
        case 2:
            DrawControls(v, {59, 63, 60});
            DrawTemplates(v, kStoneTemplates);
            if (s.dragState == 2) DrawTemplateRing(v);
            break;
        case 3:
            DrawControls(v, {59, 62, 61});
            DrawFloorControls(v);
            break;
        default: break;
    }
}
