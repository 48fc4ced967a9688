#include "views/food_list_view.h"

#include <algorithm>

#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
// Place b of row k of the amounts: two columns of five rows, three places each.
int PlaceX(int k, int b) { return 50 + 150 * (k / 5) + 32 * b; }
int PlaceY(int k) { return 20 + 12 * (k % 5); }

void DrawComposer(VEXEL* v) {
    for (int i = 0; i < kSubstanceCount; ++i)
        for (int b = 0; b < 3; ++b) DrawScaled(v, sprite::EmptyPlace(i), PlaceX(i, b), PlaceY(i), 192);
    for (int i = 0; i < kSubstanceCount; ++i) DrawControls(v, {SubstancePlus(i), SubstanceMinus(i)});
}

// Browsing packs the substances present into rows from the top; composing
// keeps every substance on its own row, under its plus and minus buttons.
void DrawAmounts(VEXEL* v, const int* amounts, bool composing) {
    int k = 0;
    for (int i = 0; i < kSubstanceCount; ++i) {
        if (composing) k = i;
        const int n = amounts[i];
        if (n <= 0) continue;
        for (int b = 0; b < n; ++b) DrawScaled(v, sprite::FilledPlace(i), PlaceX(k, b), PlaceY(k), 192);
        if (!composing) ++k;
    }
}

// How much vitality the mix would give each creature, beside its picture, ten
// to a column.
void DrawBenefits(VEXEL* v, const int* amounts) {
    const CreatureTables& t = sim.creatures;
    for (int c = 0; c < t.creatureCount; ++c) {
        float benefit = 0;
        for (int s = 0; s < kSubstanceCount; ++s) benefit += amounts[s] * t.creatures[c].adaptability[s];
        benefit = std::clamp(benefit, -100.0f, 100.0f);
        DrawGauge(v, 40 + 80 * (c / 10), 200 + 20 * (c % 10), 32, benefit / 15);
    }
    for (int c = 0; c < t.creatureCount; ++c)
        DrawScaled(v, t.creatures[c].patternSlot, 43 + 80 * (c / 10), 200 + 20 * (c % 10), 96);
}

void DrawButtons(VEXEL* v, bool composing) {
    const SubstanceTables& t = sim.substances;
    DrawControls(v, {Control::TankView, Control::CreatureList, Control::FeedOrAddMix});
    if (!composing) {
        // Each plus and minus says how many it adds or takes away.
        const struct { Control control; const char* step; } feedSteps[] = {
            {Control::FeedPlus50, "50"}, {Control::FeedPlus10, "10"},
            {Control::FeedMinus10, "10"}, {Control::FeedMinus50, "50"}};
        for (const auto& f : feedSteps) {
            DrawControls(v, {f.control});
            const PlacedSprite& s = viewState.layout[f.control];
            Label(v, s.x + 15, s.y + 2, 10, kPanelText, "%s", f.step);
        }
    }
    DrawControls(v, {Control::ReleaseAll, Control::FreezeAll});
    if (t.currentRecipe > 0) DrawControls(v, {Control::Previous});
    if (t.currentRecipe + 1 < t.mixCount) DrawControls(v, {Control::Next});
    else if (!composing && t.mixCount < kRecipes) DrawControls(v, {Control::NewMix});
}
}  // namespace

void DrawFoodList(VEXEL* v) {
    const ViewState& s = viewState;
    const SubstanceTables& t = sim.substances;
    const bool composing = s.foodListMode == FoodListMode::Composing;
    const int mix = t.currentRecipe;
    DrawWater(v);
    if (composing) RenewMixIcon(mix);
    DrawScaled(v, t.mixIcon[mix], 20, 100, 256);
    Label(v, 20, 5, 18, kPanelText, "Complex%03d", mix + 1);
    if (!composing) LabelIn(v, 120, 93, 14, 162, kPanelText, "Number to Feed:         %d", s.feedNumber);
    if (composing) DrawComposer(v);
    DrawAmounts(v, t.foodRecipe[mix], composing);
    DrawBenefits(v, t.foodRecipe[mix]);
    DrawControlPanel(v, 479, 960, 480);
    DrawReleaseFreezeLabels(v);
    DrawButtons(v, composing);
    DrawSoftwarePointer(v, s.systemCursorHidden);
}
