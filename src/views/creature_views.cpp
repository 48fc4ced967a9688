/*
 * Draws the paged list of the tank's creatures and the page of a single one. Both frames run in
 * the same order: bring the list page back into range, paint the water, then the contents, then
 * the control panel with the controls that apply at the moment, and last the software pointer, so
 * that it lies on top. The page number and the selection come from viewState and the records from
 * sim.creatures; the page reset is the one change made to either.
 */
#include "views/creature_views.h"

#include <algorithm>

#include "gfx/vexel.h"
#include "sim/creature.h"
#include "sim/creature_metabolism.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
// Creatures may have died since the page was turned: a page past the last
// creature shows the first page again.
void KeepPageInUse() {
    // Page 2 starts at creature 50, so it needs at least 51 creatures; with 50 the list returns to
    // page 0.
    if (viewState.listPage * kPerPage >= sim.creatures.creatureCount) viewState.listPage = 0;
}

void DrawCell(VEXEL* v, int b) {
    const Creature& c = sim.creatures.creatures[b];
    // The column can use b directly because a page holds a whole number of rows of 5. Creature 32
    // is the eighth on its page: column 2, row 1, so x = 205 and y = 115.
    const int x = 45 + 80 * (b % 5), y = 35 + 80 * ((b % kPerPage) / 5);
    DrawScaled(v, c.patternSlot, x, y, 240);
    // A name has its cell's width, and the last column the window's edge.
    const int left = x - 23;
    LabelIn(v, left, y + 20, 10, std::min(78, v->width - left), kPanelText, "%s", c.name);
    DrawScaled(v, c.state == kCreatureActive ? sprite::kReleaseMark : sprite::kFreezeButton, x - 19, y + 21, 256);
}

// The stomach's alerts, of which the gauge stands clear.
constexpr const char* kHungry = "HUNGRY";
constexpr const char* kSated = "SATIETY";

void DrawPageGauges(VEXEL* v, const Creature& c, int stomach) {
    for (int i = 0; i < kSubstanceCount; ++i) {
        DrawSubstanceGauge(v, 215, 192 + 12 * i, c.adaptability[i]);
        DrawSubstanceGauge(v, 315, 192 + 12 * i, c.taste[i]);
    }
    // DrawPageLabels puts either alert at x 150. Measuring the wider word keeps the bar in one
    // place whichever shows, or none. A stomach of 80 gives a gauge value of 8.
    DrawStomachGauge(v, 150 + std::max(LabelWidth(14, kHungry), LabelWidth(14, kSated)), stomach / 10.0f);
    DrawGauge(v, 272, 316, 64, c.meatEating * 10);
    // Vitality 300 gives a bar of 6, and from 1000 upwards the bar stays at 20.
    DrawGauge(v, 272, 331, 64, std::min(c.vitality / 50, 20.0f));
}

void DrawPageLabels(VEXEL* v, const Creature& c, int stomach) {
    LabelIn(v, 50, 110, 18, 190, kPanelText, "%s", c.name);
    Label(v, 50, 135, 14, kPanelCaption, "Age :");
    LabelIn(v, 90, 135, 14, 160, kPanelText, "%10lld", (long long)c.age);
    Label(v, 50, 150, 14, kPanelCaption, "Stomach :");
    LabelIn(v, 90, 150, 14, 53, kPanelText, "%10d", stomach);
    // The two alerts can share one spot since their ranges never meet: 19 is hungry, 20 to 79
    // shows neither, 80 is sated.
    if (stomach < 20) Label(v, 150, 150, 14, kPanelAlert, "%s", kHungry);
    if (stomach >= 80) Label(v, 150, 150, 14, kPanelAlert, "%s", kSated);
    DrawTableHeads(v);
    for (int i = 0; i < kSubstanceCount; ++i) {
        // The rows keep step with the gauges of DrawPageGauges, which start at 192 with the same
        // spacing of 12; change both together.
        const int y = 185 + 12 * i;
        LabelIn(v, 155, y, 12, kNumberWidth, kPanelText, "     %+3.4f", c.adaptability[i]);
        DrawScaled(v, sprite::FilledPlace(i), 104, y, 128);
        LabelIn(v, 255, y, 12, kNumberWidth, kPanelText, "     %+3.4f", c.taste[i]);
    }
    DrawMeatAndVitality(v, c.meatEating, c.vitality);
}
}  // namespace

// Only the bar is limited: a value of 14 draws a bar of 10, while the number printed beside it
// stays whole.
void DrawSubstanceGauge(VEXEL* v, int x, int y, float value) {
    // A bar longer than the widest number it stands for would run into the
    // next column.
    DrawGauge(v, x, y, 32, std::clamp(value, -kLongestSubstanceBar, kLongestSubstanceBar), GaugeGrowth::Rightwards);
}

void DrawStomachGauge(VEXEL* v, int textEnd, float value) {
    DrawGaugeUpTo(v, textEnd + kStomachGaugeGap, 160, 64, value, v->width);
}

void DrawTableHeads(VEXEL* v) {
    // A line lower than its height allows: at 14 its descenders would touch the
    // column heads below.
    Label(v, 50, 165, 12, kPanelCaption, "Adaptability and Taste for Substances");
    Label(v, 70, 175, 12, kPanelCaption, "Substance");
    Label(v, 155, 175, 12, kPanelCaption, "Adaptability");
    Label(v, 255, 175, 12, kPanelCaption, "       Taste");
}

void DrawMeatAndVitality(VEXEL* v, float meatEating, float vitality) {
    Label(v, 50, 306, 14, kPanelCaption, "Charactor of Meat-Eating :");
    LabelIn(v, 220, 306, 14, 48, kPanelText, "%03.4f", meatEating);
    Label(v, 158, 321, 14, kPanelCaption, "Vitality :");
    LabelIn(v, 220, 321, 14, 48, kPanelText, "%03.4f", vitality);
}

void DrawCreatureList(VEXEL* v) {
    KeepPageInUse();
    // Read only after KeepPageInUse, which may have changed it. With 30 creatures page 1 draws 25
    // to 29, and Next is left out because 50 is not below 30.
    const int page = viewState.listPage, count = sim.creatures.creatureCount;
    DrawWater(v);
    for (int b = page * kPerPage; b < std::min(count, (page + 1) * kPerPage); ++b) DrawCell(v, b);
    DrawControlPanel(v, 409, 1280, 560);
    DrawControls(v, {Control::TankView, Control::FoodList, Control::ReleaseAll, Control::FreezeAll});
    if (page != 0) DrawControls(v, {Control::Previous, Control::ProfileSpot});
    if ((page + 1) * kPerPage < count) DrawControls(v, {Control::Next});
    DrawReleaseFreezeLabels(v);
    DrawSoftwarePointer(v, viewState.systemCursorHidden);
}

void DrawCreaturePage(VEXEL* v) {
    KeepPageInUse();
    const int i = viewState.selectedCreature, count = sim.creatures.creatureCount;
    DrawWater(v);
    // Only a creature of the tank has a page; until the selection is one
    // again the page shows its frame alone.
    const bool shown = i >= 0 && i < count;
    if (shown) {
        const Creature& c = sim.creatures.creatures[i];
        const int stomach = StomachTotal(i);
        DrawScaled(v, c.patternSlot, 64, 48, 368);
        DrawPageGauges(v, c, stomach);
        DrawPageLabels(v, c, stomach);
    }
    DrawControlPanel(v, 409, 1280, 560);
    DrawReleaseFreezeLabels(v);
    DrawControls(v, {Control::TankView, Control::CreatureList, Control::FoodList});
    if (shown) DrawControls(v, {Control::RenameCreature});
    DrawControls(v, {Control::ReleaseAll, Control::FreezeAll});
    if (shown) {
        // An active creature can be frozen and a frozen one released; in any other state neither
        // pair is drawn.
        const int state = sim.creatures.creatures[i].state;
        if (state == kCreatureActive) DrawControls(v, {Control::ActiveMark, Control::FreezeCreature});
        if (state == kCreatureFrozen) DrawControls(v, {Control::ReleaseCreature, Control::FrozenMark});
        // Previous and Next stop at the ends of the table, so a lone creature gets neither.
        if (i > 0) DrawControls(v, {Control::Previous});
        if (i + 1 < count) DrawControls(v, {Control::Next});
    }
    DrawSoftwarePointer(v, viewState.systemCursorHidden);
}
