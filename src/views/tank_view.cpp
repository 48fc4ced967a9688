#include "views/tank_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/sim_state.h"
#include "files/tank_moves.h"
#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "gfx/vexel.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_sights.h"
#include "sim/tank_step.h"
#include "sim/tank_scenery.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "views/care_line.h"
#include "views/creature_mark.h"
#include "views/creature_views.h"
#include "views/editor_view.h"
#include "views/food_list_view.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"
#include "views/population_page.h"
#include "views/profile_view.h"
#include "views/draw_list.h"
#include "views/view_state.h"

namespace {
void AddDoors(DrawList& list) {
    struct Door { int wall, x, y, depth; };
    const int floorCentre = sim.scenery.terrain[40][40];
    // In the order of the sim's walls: +x, -x, +y, -y, +z, -z.
    const Door doors[6] = {{sprite::kRightWall, 336, 176, 200}, {sprite::kLeftWall, 0, 176, 200},
                           {sprite::kTopWall, 176, 0, 200},     {sprite::kBottomWall, 176, 336 - floorCentre, 200},
                           {sprite::kBackWall, 176, 176, 400},  {sprite::kFrontWall, 176, 176, 0}};
    for (int d = 0; d < 6; ++d) {
        const int open = sim.sights.doors[d];
        if (open == kNoDoor) continue;
        list.Add(sprite::Door(doors[d].wall, open == 1), 384.0f, doors[d].x, doors[d].y, doors[d].depth, 0, 0);
    }
}

// Creatures, plants, stones and the floor enter the list after the particles
// and pellets; they keep their room, and particles and pellets take what is
// left, so a full list never loses anything solid.
int SolidsStillToCome() {
    return sim.sights.activeAtSubstances + sim.scenery.plantCount + sim.scenery.stoneCount + kFloorStrips;
}

void AddParticlesAndPellets() {
    DrawList& list = viewState.drawList;
    const TankSights& seen = sim.sights;
    const int limit = kDrawListSize - SolidsStillToCome();
    for (int k = 0; k < seen.particleCount && list.count < limit; ++k) {
        const SeenParticle& p = seen.particles[k];
        list.Add(p.sprite, 96.0f, p.x, p.y, p.z, 0, 0);
    }
    for (int k = 0; k < seen.pelletCount && list.count < limit; ++k) {
        const SeenPellet& p = seen.pellets[k];
        list.Add(sim.substances.mixIcon[p.recipe], 128.0f, p.x, p.y, p.z, 0, 0);
    }
}

void AddCreatures() {
    DrawList& list = viewState.drawList;
    const TankSights& seen = sim.sights;
    for (int i = 0; i < seen.creatureCount && !list.Full(); ++i)
        list.items[list.count++] = SeenCreatureItem(seen.creatures[i]);
}

void AddScenery(DrawList& list) {
    const TankScenery& t = sim.scenery;
    for (int i = 0; i < t.plantCount; ++i) {
        const PlantPlacement at = PlantDrawPlacement(t.plants[i]);
        list.Add(t.plants[i].patternSlot, (float)at.size, at.x, at.y, at.depth, 0, 0);
    }
    for (int i = 0; i < t.stoneCount; ++i) {
        const Stone& s = t.stones[i];
        list.Add(s.pattern, (float)s.scale, s.x, s.y, s.z, 1, s.angle);
    }
    for (int k = 0; k < kFloorStrips; ++k) {
        int pattern = t.floorStrips[k];
        // A strip 120 high goes in at y 280, measured up from row 400, where the panel begins. The
        // depths are 12.5 apart, rounded down: 0, 12, 25, 37.
        list.Add(pattern, 256.0f, 0, 400 - PatternHeight(pattern), (int)std::floor(k * 12.5), 0, 0);
    }
}

// Whether an opaque pattern drawn with its hot spot at (x, y) covers the
// rectangle (0, top) to (width, bottom) of the buffer.
bool Covers(int pattern, int x, int y, int width, int top, int bottom) {
    const PatternSlot* s = PatSlotInUse(pattern);
    // A slot that is missing, has no rows or has a transparent key counts as not covering, so in
    // doubt the water is drawn.
    if (!s || !s->rows || s->key >= 0) return false;
    const int left = x - s->hotX, up = y - s->hotY;
    // With its hot spot at (0, 0) and drawn at y 400, a picture 150 high ends at 550 and fails for
    // a bottom of 560.
    return left <= 0 && left + s->width >= width && up <= top && up + s->height >= bottom;
}

void DrawBackground(VEXEL* v) {
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    // The water lies under the whole buffer, but the tank picture and the
    // panel, both opaque, cover all of it before the frame is shown: then it
    // is not drawn at all, which is a fifth of a frame's work.
    const bool hidden = Covers(sprite::kTank, 0, 0, v->width, 0, 400) &&
                        Covers(viewState.tileSheetPattern, 0, 400, v->width, 400, v->height);
    if (!hidden) DrawWater(v, d);
    d.pattern = sprite::kTank;
    d.xScale = d.yScale = 256;
    DrawPattern(v, &d);
}

void DrawPanel(VEXEL* v) {
    const ViewState& s = viewState;
    PatternDraw d{};
    d.pattern = s.tileSheetPattern;
    d.y = 400;
    DrawPattern(v, &d);
    auto show = [&](Control c) { DrawPlacedSprite(&s.layout[c], v, &d); };
    // The creature list opens on an empty tank too.
    for (Control c : {Control::CreatureList, Control::TankEditor, Control::FoodList, Control::RenameTank, Control::SaveWorld,
                      Control::LoadWorld})
        show(c);
    show(sim.clock.autoMove ? Control::AutoMoveStop : Control::AutoMoveStart);
    // Release and freeze all answer even in an empty tank; the creatures'
    // file and the reset sit under them. (Saving the creatures' file has its
    // place under Freeze ALL, which answers there first: only D saves it.)
    for (Control c : {Control::ReleaseAll, Control::FreezeAll, Control::LoadGenomes, Control::ResetCreatures})
        show(c);
    show(Control::CleanTank);
    const bool subs = sim.substances.showSubstances;
    show(subs ? Control::SubstancesOnLit : Control::SubstancesOnButton);
    show(subs ? Control::SubstancesOffButton : Control::SubstancesOffLit);
    show(s.showInfo ? Control::InfoOnLit : Control::InfoOnButton);
    show(s.showInfo ? Control::InfoOffButton : Control::InfoOffLit);
    show(s.showMap ? Control::MapOnLit : Control::MapOnButton);
    show(s.showMap ? Control::MapOffButton : Control::MapOffLit);
}

// The direction pad: a move button where a neighbour exists, a create button
// where the cell is free and the user has a new tank to give.
void DrawDirectionPad(VEXEL* v) {
    const ViewState& s = viewState;
    PatternDraw d{};
    auto button = [&](int wall) {
        int gx, gy, gz;
        if (!NeighbourCell(wall, &gx, &gy, &gz)) return;
        if (sim.grid.tankExists[CellIndex(gx, gy, gz)])
            DrawPlacedSprite(&s.layout[MoveButton(wall)], v, &d);
        else if (sim.grid.newTankCredit > 0)
            DrawPlacedSprite(&s.layout[CreateButton(wall)], v, &d);
    };
    button(4);
    button(1);
    button(3);
    d.flags = 0;
    d.pattern = sprite::kCurrentTankCell;
    d.x = 200;
    d.y = 460;
    DrawPattern(v, &d);
    button(0);
    button(2);
    button(5);
}

void DrawLabels(VEXEL* v) {
    const char* const switches[4] = {"View Subs", "View Info", "View Map", "Clean"};
    for (int k = 0; k < 4; ++k) LabelIn(v, 10, 409 + 11 * k, 10, 56, kPanelCaption, "%s", switches[k]);
    DrawReleaseFreezeLabels(v);
    Label(v, 10, 505, 11, kPanelCaption, "DNA File");
    Label(v, 10, 517, 11, kPanelCaption, "Creatures");
}

void DrawMigrantCounts(VEXEL* v) {
    const int at[6][2] = {{254, 501}, {176, 456}, {215, 432}, {215, 525}, {256, 456}, {177, 501}};
    for (int d = 0; d < 6; ++d) {
        int gx, gy, gz;
        if (!NeighbourCell(d, &gx, &gy, &gz) || !sim.grid.tankExists[CellIndex(gx, gy, gz)]) continue;
        int count = sim.creatures.migrantCount[d];
        if (count > 0) LabelIn(v, at[d][0], at[d][1], 11, 20, kPanelAlert, "%d", count);
    }
}

void DrawMap(VEXEL* v) {
    PatternDraw d{};
    for (int x = 0; x < kGridSize; ++x)
        for (int y = kGridSize - 1; y >= 0; --y)
            for (int z = kGridSize - 1; z >= 0; --z) {
                if (!sim.grid.tankExists[CellIndex(x, y, z)]) continue;
                bool current = x == sim.grid.tankX && y == sim.grid.tankY && z == sim.grid.tankZ;
                d.pattern = current ? sprite::kCurrentTankCell : sprite::kOtherTankCell;
                d.x = 16 * z + 16 * x + 56;
                d.y = 9 * x - 23 * y - 9 * z + 281;
                DrawPattern(v, &d);
            }
}

// The statistics' alert words stand at the start of their gauges' rows.
constexpr const char* kHungry = "HUNGRY";
constexpr const char* kSated = "SATIETY";
constexpr const char* kWeak = "WEAK";
constexpr const char* kMuddy = "MUDDY";
constexpr int kAlertX = 326, kMuddyX = 126, kRightColumn = 210;

// A statistics gauge at x, or, while its row shows an alert word at wordX,
// after the word and no further than `right`.
void DrawGaugeAfter(VEXEL* v, int x, int y, float value, const char* alert, int wordX, int right) {
    constexpr int kGap = 4;
    if (alert) DrawGaugeUpTo(v, wordX + LabelWidth(11, alert) + kGap, y, 32, value, right);
    else DrawGauge(v, x, y, 32, value);
}

void UpdateMuddySound(float muddiness) {
    if (muddiness > 0) {
        const int volume = std::clamp((int)std::floor(muddiness * 20000) - 5000, -10000, 0);
        if (!SoundIsPlaying(sounds::kMuddy, -1)) SoundPlay(sounds::kMuddy, 1);
        SoundSetVolume(sounds::kMuddy, volume, -1);
    } else if (SoundIsPlaying(sounds::kMuddy, -1)) {
        SoundStop(sounds::kMuddy, -1);
    }
}
}  // namespace

void DrawStatisticsPanel(VEXEL* v) {
    const SubstanceTables& st = sim.substances;
    const SubstanceStats& stats = st.stats;
    const CreatureTables& ct = sim.creatures;
    const int n = ct.creatureCount;
    const int floatingAndPellets = stats.floating + stats.pelletSubstance;
    const float held = n > 0 ? (float)(stats.totalSubstance - floatingAndPellets) / n : 0;
    float vitality = 0;
    for (int i = 0; i < n; ++i) vitality += ct.creatures[i].vitality;
    if (n > 0) vitality /= n;

    const char* stomachAlert = held < 20 ? kHungry : held >= 80 ? kSated : nullptr;
    const char* vitalityAlert = vitality < 50 ? kWeak : nullptr;
    const bool muddy = st.muddiness > 0;
    DrawGauge(v, 324, 28, 32, viewState.living / 2.5f * 0.6f);
    DrawGauge(v, 324, 38, 32, n / 2.5f * 0.6f);
    if (n > 0) DrawGaugeAfter(v, 324, 48, held / 10 * 0.6f, stomachAlert, kAlertX, v->width);
    DrawGauge(v, 124, 38, 32, stats.totalSubstance > 0 ? (float)floatingAndPellets / stats.totalSubstance * 12 : 0);
    // The muddiness bar stops short of the right column's texts.
    DrawGaugeAfter(v, 124, 48, std::fmin(st.muddiness * 10, 20.0f), muddy ? kMuddy : nullptr, kMuddyX, kRightColumn - 2);
    if (n > 0) DrawGaugeAfter(v, 324, 58, std::fmin(vitality, 200.0f) / 10 * 0.6f, vitalityAlert, kAlertX, v->width);

    LabelIn(v, 210, 20, 11, 112, kPanelText, "Living Number:        %3d", viewState.living);
    LabelIn(v, 210, 30, 11, 112, kPanelText, "Total Number:         %3d", n);
    if (n > 0) {
        LabelIn(v, 210, 40, 11, 78, kPanelText, "Stomach Av.:");
        LabelIn(v, 290, 40, 11, 32, kPanelText, "%3.2f", held);
        if (stomachAlert) LabelIn(v, kAlertX, 41, 11, 74, kPanelAlert, "%s", stomachAlert);
        LabelIn(v, 210, 50, 11, 72, kPanelText, "Vital Av.:");
        LabelIn(v, 284, 50, 11, 38, kPanelText, "%5.2f", vitality);
        if (vitalityAlert) LabelIn(v, kAlertX, 51, 11, 74, kPanelAlert, "%s", vitalityAlert);
    }
    LabelIn(v, 210, 60, 11, 93, kPanelText, "Count to New Tank:");
    LabelIn(v, 303, 60, 11, 21, kPanelText, "%2d", viewState.roomCount);
    LabelIn(v, 10, 40, 10, 87, kPanelText, "Muddiness:");
    LabelIn(v, 98, 40, 10, 24, kPanelText, "%2.2f", st.muddiness);
    if (muddy) LabelIn(v, kMuddyX, 40, 11, 80, kPanelAlert, "%s", kMuddy);
    UpdateMuddySound(st.muddiness);
    LabelIn(v, 10, 20, 10, 85, kPanelText, "Floating Food:");
    LabelIn(v, 97, 20, 10, 25, kPanelText, "%4d", stats.activePellets);
    LabelIn(v, 10, 30, 10, 84, kPanelText, "Total Floating Sb.:");
    LabelIn(v, 95, 30, 10, 27, kPanelText, "%4d", floatingAndPellets);
    LabelIn(v, 10, 60, 10, 89, kPanelText, "Space for Babies:");
    LabelIn(v, 101, 60, 10, 30, kPanelText, "%4d", TankRoom(CurrentCell()));
}

void DrawTankView(VEXEL* v) {
    ViewState& s = viewState;
    DrawList& list = s.drawList;
    list.count = 0;
    AddDoors(list);
    AddParticlesAndPellets();
    AddCreatures();
    AddScenery(list);
    if (list.count > 1) SortDrawItems(list.items, 0, list.count - 1);
    DrawBackground(v);
    for (int k = list.count - 1; k >= 0; --k) DrawItemDraw(&list.items[k], v);
    DrawCreatureMark(v);
    DrawPanel(v);
    LabelIn(v, 10, 0, 16, 380, kPanelText, "%s", sim.scenery.tankName);
    DrawDirectionPad(v);
    if (s.showInfo) DrawStatisticsPanel(v);
    DrawCareLine(v);
    DrawLabels(v);
    DrawMigrantCounts(v);
    // The offer lies over the water, under the pointer.
    if (sim.grid.newTankCredit > 0) DrawNewTankOffer(v, s.creditBlink);
    DrawSoftwarePointer(v, viewState.systemCursorHidden);
    if (s.showMap) DrawMap(v);
}

namespace {
TankPassCounts StepUnseen(int64_t now) {
    const TankStepResult step = StepTank(now, ScreenSwimBounds());
    ViewState& s = viewState;
    s.roomCount = step.roomCount;
    s.living = step.counts.living;
    s.born = step.counts.born;
    FollowMarkedCreature();
    return step.counts;
}
}  // namespace

TankPassCounts TankStep(VEXEL* v, int64_t now) {
    const TankPassCounts counts = StepUnseen(now);
    DrawTankView(v);
    return counts;
}

namespace {
// The highest row of the buffer the floor reaches: its strips stand on the
// terrain, each drawn in the perspective of its depth, with blobs a few
// pixels over the terrain's height.
int FloorTopOnScreen(const VEXEL* v) {
    const TankScenery& t = sim.scenery;
    const float h = (float)(v->height - 150), centre = h / 2;
    constexpr int kBlobsAbove = 8;
    float top = h;
    for (int k = 0; k < kFloorStrips; ++k) {
        const int row = (int)std::floor(k * 2.5);
        int highest = 0;
        for (int c = 0; c < kFloorCells; ++c) highest = std::max(highest, t.terrain[c][row]);
        const float f = (h - (float)std::floor(k * 12.5)) / h * 0.5f + 0.5f;
        top = std::min(top, f * (400 - highest - kBlobsAbove - centre) + centre);
    }
    return (int)std::floor(top);
}
}  // namespace

void DrawNewTankOffer(VEXEL* v, bool shown) {
    const int credit = sim.grid.newTankCredit;
    if (credit <= 0 || !shown) return;
    char text[96];
    if (credit == 1) std::snprintf(text, sizeof text, "You can CREATE an another new tank!");
    else std::snprintf(text, sizeof text, "You can CREATE %d another new tanks!", credit);
    // A box of its own in the water just above the floor, wide enough for the
    // words and under the statistics however high the floor rises.
    constexpr int kHeight = 24, kBoxHeight = 30, kMargin = 8, kWidest = 380, kStatisticsBottom = 72;
    const int width = std::min(LabelWidth(kHeight, text), kWidest) + 2 * kMargin;
    const int x = (v->width - width) / 2;
    const int y = std::max(std::min(FloorTopOnScreen(v), v->height - 150) - kBoxHeight - 2, kStatisticsBottom);
    DrawLabelWell(v, x, y, width, kBoxHeight);
    LabelIn(v, x + kMargin, y + 2, kHeight, width - 2 * kMargin, kPanelAlert, "%s", text);
}

void RunView(VEXEL* v) {
    ViewState& s = viewState;
    if (s.viewMode == View::Tank) AutoTour();
    switch (s.viewMode) {
        // The population page covers the whole buffer: beneath it the tank
        // lives on without being drawn.
        case View::Tank:
            TickCare(sim.care, TankClockNow(), ScreenSwimBounds());
            RecordPopulationStep(s.showPopulation ? StepUnseen(TankClockNow()) : TankStep(v, TankClockNow()));
            break;
        case View::CreatureList: DrawCreatureList(v); break;
        case View::CreaturePage: DrawCreaturePage(v); break;
        case View::FoodList: DrawFoodList(v); break;
        case View::Editor: DrawTankEditor(v); break;
        case View::Profile: DrawProfilePage(v); break;
        default: break;   // a number that names no view draws nothing of its own
    }
    // The offer is the tank view's (it draws it): the other views leave it
    // out, and it keeps blinking meanwhile.
    if (sim.grid.newTankCredit > 0) s.creditBlink = !s.creditBlink;
    if (s.viewMode == View::Tank && s.showPopulation) DrawPopulationPage(v);
    RecordTankPopulation();
}
