/*
 * Finds the creature drawn under a point, remembers who it is and draws a ring and label on it.
 * Two tables meet here: the sights of the last drawn frame tell where a creature was pictured, the
 * live table tells who still exists, and the sprite slot links them. The mark itself lives in
 * viewState. MarkedCreature checks it against the live table at each call and drops it when
 * nothing matches, so clicking, following, opening and drawing go through it before they act on
 * the mark.
 */
#include "views/creature_mark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/pattern_table.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_grid.h"
#include "sim/tank_sights.h"
#include "views/draw_list.h"
#include "views/panel_frame.h"
#include "views/view_state.h"

namespace {
constexpr int kLabelHeight = 10;
constexpr int kLabelGap = 3;           // between the ring and its label
constexpr int kSmallestRing = 6;       // radius: a speck still gets a ring one can see

// The place in the current tank of the creature on sprite slot `slot`, or -1.
int PlaceOfSlot(int slot) {
    const CreatureTables& t = sim.creatures;
    for (int i = 0; i < t.creatureCount; ++i)
        if (t.creatures[i].patternSlot == slot) return i;
    return -1;
}

bool InWater(Point p) {
    const SwimBounds water = ScreenSwimBounds();
    return p.x >= 0 && p.y >= 0 && p.x < water.width && p.y < water.height;
}

// The genes are compared as raw bytes, which works because MarkCreature copies them the same way.
bool IsMarked(const Creature& c) {
    const CreatureMark& m = viewState.mark;
    return m.on && c.patternSlot == m.patternSlot && c.birthTime == m.birthTime && CurrentCell() == m.cell &&
           std::memcmp(c.swimGene, m.swimGene, sizeof m.swimGene) == 0 &&
           std::memcmp(c.bodyGene, m.bodyGene, sizeof m.bodyGene) == 0;
}

// The sight of the marked creature in the last frame, or null when it was
// not drawn (frozen, or not yet seen since it was marked).
const SeenCreature* MarkedSight() {
    const TankSights& seen = sim.sights;
    for (int k = 0; k < seen.creatureCount; ++k)
        if (seen.creatures[k].patternSlot == viewState.mark.patternSlot) return &seen.creatures[k];
    return nullptr;
}

int RingRadius(const DrawItem& e) {
    // The divisor 512 is twice the full scale of 256, so the result is half the drawn extent. A
    // pattern 64 across at size 255 gives 64 * 256 / 512 = 32; at size 20 it gives 2, which is
    // raised to 6.
    const int s = (int)std::floor(e.size);
    const int extent = std::max(PatternWidth(e.pattern), PatternHeight(e.pattern));
    return std::max(kSmallestRing, extent * (s + 1) / 512);
}

// The ring's middle on (x, y), wherever the pattern's hot spot lies.
void DrawRing(VEXEL* v, int x, int y, int radius) {
    const PatternSlot* ring = PatSlotInUse(sprite::kDragRing);
    if (!ring || ring->width <= 0) return;
    // The scale that makes the ring's width the diameter: radius 16 with a picture 64 wide gives
    // 128, half size. The hot spot's distance from the picture's middle has to shrink by the same
    // scale.
    const int scale = 2 * radius * 256 / ring->width;
    DrawScaled(v, sprite::kDragRing, x - (ring->width / 2 - ring->hotX) * scale / 256,
               y - (ring->height / 2 - ring->hotY) * scale / 256, scale);
}

// The name above the age, beside the ring: to its right, or to its left
// where the right would run out of the tank picture, and never outside it.
void DrawMarkLabel(VEXEL* v, const Creature& c, int x, int y, int radius) {
    char age[32];
    std::snprintf(age, sizeof age, "Age : %lld", (long long)c.age);
    TextSize* font = TextSizeFor(kLabelHeight);
    int nameWidth = 0, ageWidth = 0, cy = 0;
    if (!font || !TextExtent(font, c.name, (int)std::strlen(c.name), &nameWidth, &cy) ||
        !TextExtent(font, age, (int)std::strlen(age), &ageWidth, &cy))
        return;
    const SwimBounds water = ScreenSwimBounds();
    const int width = std::max(nameWidth, ageWidth);
    int left = x + radius + kLabelGap;
    if (left + width > water.width) left = x - radius - kLabelGap - width;
    // std::clamp needs an upper bound no lower than its lower one; the inner max keeps that true
    // for a label wider than the picture, which then starts at 0.
    left = std::clamp(left, 0, std::max(0, water.width - width));
    const int top = std::clamp(y - kLabelHeight, 0, std::max(0, water.height - 2 * kLabelHeight - 1));
    Label(v, left, top, kLabelHeight, kPanelText, "%s", c.name);
    Label(v, left, top + kLabelHeight, kLabelHeight, kPanelCaption, "%s", age);
}
}  // namespace

// The hit test and the ring both build their entry here, so they agree on a creature's place and
// size.
DrawItem SeenCreatureItem(const SeenCreature& c) {
    DrawItem e;
    DrawItemSet(&e, c.patternSlot, 2.0f * c.size, (int)std::floor(c.pos[0]), (int)std::floor(c.pos[1]),
                (int)std::floor(c.pos[2]), 1, c.heading);
    return e;
}

int CreatureUnder(Point p) {
    if (!InWater(p)) return -1;
    const TankSights& seen = sim.sights;
    int best = -1, bestDistance = 0;
    float bestDepth = 0;
    for (int k = 0; k < seen.creatureCount; ++k) {
        // The sights have an order of their own, so k is no index into the creature table.
        const int place = PlaceOfSlot(seen.creatures[k].patternSlot);
        if (place < 0) continue;   // met its end after it was drawn
        const DrawItem e = SeenCreatureItem(seen.creatures[k]);
        const int d = DrawItemNearestCover(&e, p.x, p.y, kCreatureReach);
        if (d < 0) continue;
        // Distance decides first and depth only breaks a tie: a creature at distance 0 beats one
        // at distance 2 that has the smaller depth. Equal in both, the one met first stays.
        if (best < 0 || d < bestDistance || (d == bestDistance && e.depth < bestDepth)) {
            best = place;
            bestDistance = d;
            bestDepth = e.depth;
        }
    }
    return best;
}

// The index is not checked, so it must be a current place in the table, as CreatureUnder returns.
void MarkCreature(int i) {
    const Creature& c = sim.creatures.creatures[i];
    CreatureMark& m = viewState.mark;
    m.on = true;
    m.patternSlot = c.patternSlot;
    m.birthTime = c.birthTime;
    m.cell = CurrentCell();
    std::memcpy(m.swimGene, c.swimGene, sizeof m.swimGene);
    std::memcpy(m.bodyGene, c.bodyGene, sizeof m.bodyGene);
    viewState.selectedCreature = i;
}

void ForgetMarkedCreature() { viewState.mark = CreatureMark{}; }

int MarkedCreature() {
    if (!viewState.mark.on) return -1;
    const int i = PlaceOfSlot(viewState.mark.patternSlot);
    if (i >= 0 && IsMarked(sim.creatures.creatures[i])) return i;
    ForgetMarkedCreature();
    return -1;
}

void FollowMarkedCreature() {
    const int i = MarkedCreature();
    if (i >= 0) viewState.selectedCreature = i;
}

bool ClickCreatureInWater(Point p) {
    const int i = CreatureUnder(p);
    if (i < 0) return false;
    // With nothing marked MarkedCreature returns -1, which i cannot be here, so a first click
    // marks.
    if (i == MarkedCreature()) OpenMarkedCreature();
    else MarkCreature(i);
    return true;
}

bool OpenMarkedCreature() {
    const int i = MarkedCreature();
    if (i < 0) return false;
    viewState.selectedCreature = i;
    viewState.viewMode = View::CreaturePage;
    return true;
}

void DrawCreatureMark(VEXEL* v) {
    const int i = MarkedCreature();
    if (i < 0) return;
    const SeenCreature* sight = MarkedSight();
    if (!sight) return;
    // The ring goes where the picture was last drawn, while the name and age come from the live
    // record.
    const DrawItem e = SeenCreatureItem(*sight);
    const int x = (int)std::floor(e.x), y = (int)std::floor(e.y);
    const int radius = RingRadius(e);
    DrawRing(v, x, y, radius);
    DrawMarkLabel(v, sim.creatures.creatures[i], x, y, radius);
}
