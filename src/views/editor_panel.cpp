// The tank editor's panel: the three tabs, the plant and stone templates with
// the ring on the one being dragged, the floor's shape and colour controls.
#include <initializer_list>

#include "gfx/vexel.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"
#include "views/editor_view.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
void DrawTemplates(VEXEL* v, Control first) {
    for (int k = 0; k < kTemplateControls; ++k) DrawControls(v, {ControlFrom(first, k)});
}

// The ring on the template the dragged object was taken from; an object
// picked up in the tank came from none.
void DrawTemplateRing(VEXEL* v) {
    const DraggedObject& o = viewState.dragged;
    if (o.templateX >= 0) DrawScaled(v, sprite::kDragRing, o.templateX, o.templateY, 256);
}

void DrawEnvironmentLabels(VEXEL* v) {
    const TankScenery& t = sim.scenery;
    LabelIn(v, 10, 0, 16, 380, kPanelText, "%s", t.tankName);
    Label(v, 100, 415, 12, kPanelText, "Shape :");
    // The levels stand where the panel's wells and frames meet: each in a
    // well of its own, wide enough for the widest level, so that no line
    // runs through it.
    const int wellWidth = LabelWidth(12, "G : #255") + 6;
    for (int c = 0; c < 3; ++c) {
        const int y = 455 + 20 * c;
        DrawLabelWell(v, 97, y + 1, wellWidth, 14);
        Label(v, 100, y, 12, kPanelText, "%c : #%d", "RGB"[c], t.floorColour[c]);
    }
}

void DrawFloorControls(VEXEL* v) {
    const TankScenery& t = sim.scenery;
    if (t.floorSeed > 0) DrawControls(v, {Control::Previous});
    DrawControls(v, {Control::Next});
    for (int c = 0; c < 3; ++c) {
        if (LevelCanFall(t.floorColour[c])) DrawControls(v, {LevelDown(c)});
        if (LevelCanRise(t.floorColour[c])) DrawControls(v, {LevelUp(c)});
    }
}
}  // namespace

void DrawEditorPanel(VEXEL* v) {
    const ViewState& s = viewState;
    DrawControlPanel(v, 479, 1896, 480);
    DrawPanelFrame(v, 409, 1600, 560);
    if (s.editorTab == EditorTab::Environment) DrawEnvironmentLabels(v);
    DrawControls(v, {Control::TankView, Control::CreatureList, Control::LoadWorld, Control::RenameTank});
    switch (s.editorTab) {
        case EditorTab::Plants:
            DrawControls(v, {Control::PlantsTabSelected, Control::EnvironmentTab, Control::StonesTab});
            DrawTemplates(v, Control::FirstPlantTemplate);
            if (s.dragState != DragState::None) DrawTemplateRing(v);
            break;
        case EditorTab::Stones:
            DrawControls(v, {Control::PlantsTab, Control::EnvironmentTab, Control::StonesTabSelected});
            DrawTemplates(v, Control::FirstStoneTemplate);
            if (s.dragState == DragState::Stone) DrawTemplateRing(v);
            break;
        case EditorTab::Environment:
            DrawControls(v, {Control::PlantsTab, Control::EnvironmentTabSelected, Control::StonesTab});
            DrawFloorControls(v);
            break;
        default: break;
    }
}
