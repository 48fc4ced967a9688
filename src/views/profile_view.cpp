/*
 * Draws one frame of a page laid out like a creature's, with fixed texts and numbers beside bars
 * that mostly take new random lengths each time. The water goes down first and the pointer last,
 * so that the pointer lies over everything else. The creature table is read only for the selected
 * creature's meat eating and vitality.
 */
#include "views/profile_view.h"

#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "views/creature_views.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
struct Pastime {
    const char* label;
    float adaptability, taste;
};
// Both loops in DrawProfilePage count to 10 like this table; a row left out would have a null
// label.
const Pastime kPastimes[10] = {
    {"Coffee", 100, 100},       {"Beer", 50, 200},     {"Pizza", 100, 100},
    {"Ambient House", 200, 100}, {"Tobacco", -200, 100}, {"Standing all night", -100, 30},
    {"Dancing", 100, 200},      {"Windo_s95", -500, -500}, {"UN*X", 100, 100},
    {"GALS", 500, 1000},
};

// A new value every frame: 0 to just under 10.
float Flicker() { return r() * 10.0f / 32768; }

constexpr const char* kStomachComment = "Stomach : Wanna eat a pizza!";
}  // namespace

void DrawProfilePage(VEXEL* v) {
    DrawWater(v);
    DrawScaled(v, sprite::kPortrait, 10, 10, 738);
    for (int i = 0; i < 10; ++i) {
        DrawSubstanceGauge(v, 215, 192 + 12 * i, Flicker());
        DrawSubstanceGauge(v, 315, 192 + 12 * i, Flicker());
    }
    // Starts where the comment's text ends, so 50 and 14 must match the Label call that draws it;
    // without the font the width is 0 and the bar starts at 50.
    DrawStomachGauge(v, 50 + LabelWidth(14, kStomachComment), Flicker());
    // At about 5 pixels a unit these two bars stay at 25 and 100 pixels.
    DrawGauge(v, 272, 316, 64, 5);
    DrawGauge(v, 272, 331, 64, 20);

    Label(v, 50, 110, 18, kPanelAlert, "brio Solvane");
    Label(v, 50, 135, 14, kPanelText, "Age : 30");
    // The comment stands where the stomach's number would, its flickering
    // gauge after it.
    Label(v, 50, 150, 14, kPanelText, "%s", kStomachComment);
    DrawTableHeads(v);
    for (int i = 0; i < 10; ++i) {
        const int y = 185 + 12 * i;
        // 84 pixels from x = 70 end at 154, just short of the numbers at 155.
        LabelIn(v, 70, y, 12, 84, kPanelCaption, "%s:", kPastimes[i].label);
        LabelIn(v, 155, y, 12, kNumberWidth, kPanelText, "     %+3.4f", kPastimes[i].adaptability);
        LabelIn(v, 255, y, 12, kNumberWidth, kPanelText, "     %+3.4f", kPastimes[i].taste);
    }
    // The selected creature's own character closes the page; a selection
    // that no longer names a creature shows none.
    const int c = viewState.selectedCreature;
    if (c >= 0 && c < sim.creatures.creatureCount)
        DrawMeatAndVitality(v, sim.creatures.creatures[c].meatEating, sim.creatures.creatures[c].vitality);

    DrawControlPanel(v, 409, 1280, 560);
    DrawReleaseFreezeLabels(v);
    DrawControls(v, {Control::TankView, Control::CreatureList, Control::TankEditor, Control::FoodList,
                     Control::ActiveMark, Control::ReleaseAll, Control::FreezeAll});
    DrawSoftwarePointer(v, viewState.systemCursorHidden);
}
