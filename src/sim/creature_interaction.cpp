/*
 * Runs the creatures' turns of a frame: touching one another, hunting, breeding, eating pellets
 * and excreting. InteractionPass drives the rest: it opens the held tally and the pellet grid,
 * notes where each creature is and how far it reaches, then goes through the table by place.
 * Creatures are named by their place in sim.creatures, and a removal can shift places, so the
 * views are taken again after a turn that changed the table. Random draws sit inside the
 * decisions, so reordering conditions changes the course of a run.
 */
#include "sim/creature_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sim/breeding.h"
#include "sim/creature.h"
#include "sim/creature_metabolism.h"
#include "sim/float_floor.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/pellet_grid.h"
#include "sim/random.h"
#include "sim/sim_sound.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace {
// Applies to one substance at a time and counts stomach units together with carried particles, as
// HeldCount does.
constexpr int kHeldLimit = 100;

// Rounds down, where a plain cast goes toward zero: -0.5 becomes -1, not 0.
int Floored(float v) { return (int)FloorFloat(v); }

// The squares are taken in 64 bits: a difference of 50000 squares to 2500000000, too much for a
// 32-bit int.
int64_t SquaredDistance(int ax, int ay, int az, int bx, int by, int bz) {
    int64_t dx = ax - bx, dy = ay - by, dz = az - bz;
    return dx * dx + dy * dy + dz * dz;
}
// How far a body reaches at its present size; two bodies touch within the
// mean of their reaches.
float BodyReach(const Creature& c) { return c.radius * (c.size / 256.0f); }

// Compares squares to spare a root: reaches of 20 and 30 have a mean of 25, so a d2 of 625 still
// touches.
bool WithinReach(int64_t d2, float reachA, float reachB) {
    const float reach = (reachA + reachB) / 2;
    return d2 <= reach * reach;
}

// Depth z sets the volume and x the pan: up to z = 200 the volume is 0, at z = 400 it is -5000; x
// = 200 gives pan 0 and x = 0 gives -10000.
void SoundTouch(const Creature& a) {
    const int volume = std::min(0, 5000 - (int)std::floor(Floored(a.pos[2]) * 25.0));
    const int pan = (int)std::floor(Floored(a.pos[0]) * 50.0) - 10000;
    PlayPlacedEffect(TouchNote(a.pos[1]), volume, pan);
}

// What the touch test reads of each place, worked out once for the meeting
// pass and again only when the table changes. Nothing else in a turn moves,
// grows or shrinks a creature.
struct TouchView {
    int x, y, z;   // floored position
    float reach;
};

void ViewTouches(TouchView* views) {
    const CreatureTables& t = sim.creatures;
    for (int k = 0; k < t.creatureCount; ++k) {
        const Creature& c = t.creatures[k];
        views[k] = {Floored(c.pos[0]), Floored(c.pos[1]), Floored(c.pos[2]), BodyReach(c)};
    }
}

bool ViewsTouch(const TouchView& a, const TouchView& b) {
    return WithinReach(SquaredDistance(a.x, a.y, a.z, b.x, b.y, b.z), a.reach, b.reach);
}
}  // namespace

// A smaller y sounds higher: y = 400 gives kFirstNote, and y = 200 lies half of kNoteCount above
// it.
int TouchNote(float y) {
    return sounds::kFirstNote + (int)std::floor((400 - Floored(y)) / 400.0 * sounds::kNoteCount);
}

// Works from the live table, not from the pass's views. A touch also sounds a's note, so swapping
// i and j keeps the answer but changes the sound.
bool CreaturesTouch(int i, int j) {
    const Creature& a = sim.creatures.creatures[i];
    const Creature& b = sim.creatures.creatures[j];
    const int64_t d2 = SquaredDistance(Floored(a.pos[0]), Floored(a.pos[1]), Floored(a.pos[2]),
                                       Floored(b.pos[0]), Floored(b.pos[1]), Floored(b.pos[2]));
    if (!WithinReach(d2, BodyReach(a), BodyReach(b))) return false;
    SoundTouch(a);
    return true;
}

bool WantsToEat(int i) {
    const Creature& c = sim.creatures.creatures[i];
    // A total of 50 and a meatEating of 2 give 50 * 4 / 50 = 4; from a total of 100 up the
    // appetite is zero or less.
    const double appetite = (100 - StomachTotal(i)) * (double)c.meatEating * c.meatEating / 50;
    // The second draw is made only when the first comparison and the head count pass; it then lets
    // about half through.
    return (r() * 10 / 32768.0 * 184) / GrownSize(c) < appetite && sim.creatures.creatureCount >= 6 &&
           r() * 20 / 32768.0 < 10;
}

void EatCreature(int i, int j) {
    SubstanceTables& t = sim.substances;
    Creature& hunter = sim.creatures.creatures[i];
    const Creature& prey = sim.creatures.creatures[j];
    for (int s = 0; s < kSubstanceCount; ++s) hunter.stomach[s] += prey.stomach[s];
    ParticlesChanged();
    for (int s = 0; s < kSubstanceCount; ++s) {
        // Read after the prey's stomach was added, so those units use up room too: at 98 held, two
        // particles are taken and a third floats free.
        int held = HeldCount(i, s);
        for (int k = 0; k < t.particleCount[s]; ++k) {
            Particle& p = t.particles[s][k];
            if (p.holder != j) continue;
            if (held < kHeldLimit) {
                p.holder = i;
                ++held;
                hunter.vitality += hunter.adaptability[s];
            } else {
                // A full hunter lets the particle go where the prey was.
                p.holder = kFloating;
                p.x = Floored(prey.pos[0]);
                p.y = Floored(prey.pos[1]);
                p.z = Floored(prey.pos[2]);
            }
        }
    }
    // Comes last: the loop above still needs j as a holder and the prey's position.
    RemoveCreature(j);
}

bool TouchesPellet(int i, const FoodPellet& p) {
    const Creature& c = sim.creatures.creatures[i];
    // The squared distance is held against the plain sum: a radius of 44 allows 144, a distance of
    // 12.
    return SquaredDistance(Floored(c.pos[0]), Floored(c.pos[1]), Floored(c.pos[2]), p.x, p.y, p.z) <= c.radius + 100;
}

void EatPellet(int i, FoodPellet& p) {
    SubstanceTables& t = sim.substances;
    Creature& c = sim.creatures.creatures[i];
    p.active = 0;
    ParticlesChanged();
    const int* recipe = t.foodRecipe[p.recipe];
    for (int s = 0; s < kSubstanceCount; ++s) {
        for (int unit = 0; unit < recipe[s]; ++unit) {
            Particle held;
            held.x = Floored(c.pos[0]);
            held.y = Floored(c.pos[1]);
            held.z = Floored(c.pos[2]);
            held.holder = i;
            held.sprite = sprite::SubstanceIcon(s);
            DrawDriftVelocity(held);
            // Vitality is gained for each unit, whether it becomes a carried particle or goes
            // straight to the stomach.
            c.vitality += c.adaptability[s];
            // Feeding keeps every pellet's contents within the tables; a unit
            // that finds its table full all the same is digested as it is.
            if (t.particleCount[s] < kParticlesPerSubstance) t.particles[s][t.particleCount[s]++] = held;
            else ++c.stomach[s];
        }
    }
    const int volume = std::min(0, 5000 - (int)std::floor(c.pos[2] * 25.0));
    const int pan = (int)std::floor(c.pos[0] * 50.0) - 10000;
    PlayPlacedEffect(sounds::kEat, volume, pan);
}

void FeedFromPellets(int i) {
    SubstanceTables& t = sim.substances;
    const Creature& c = sim.creatures.creatures[i];
    const int total = StomachTotal(i);
    const int m = rnd(100);
    // The fuller the creature, the rarer it feeds: a total of 30 needs a draw of at least 31.
    if (!(total < m && total < 100)) return;
    auto consider = [&](FoodPellet& p) {
        if (!p.active || !TouchesPellet(i, p)) return;
        double appetite = 0;
        for (int s = 0; s < kSubstanceCount; ++s) appetite += t.foodRecipe[p.recipe][s] * (double)c.taste[s];
        // The total is the one from before the meal, so pellets eaten in this call don't lower the
        // odds. At a total of 40 the left side stays below 20, so an appetite of zero or more
        // accepts any touched pellet.
        if (r() * (total / 2.0) / 32768 < appetite + 20) EatPellet(i, p);
    };
    if (!PelletGridOpen()) {
        for (int k = 0; k < t.pelletCount; ++k) consider(t.pellets[k]);
        return;
    }
    // A touched pellet lies within the root of radius + 100 on every axis;
    // with a smaller sum nothing is touched at all.
    const int within = c.radius + 100;
    // Also keeps a negative number from the root below.
    if (within < 0) return;
    // The added 1 makes up for the cut fraction: a sum of 150 has a root of 12.2, giving 13.
    const int reach = (int)std::sqrt((double)within) + 1;
    int* near = sim.pelletGrid.candidates;
    const int found = PelletsNear(Floored(c.pos[0]), Floored(c.pos[2]), reach, near);
    // The search used only x and z, so consider still applies the full distance test.
    for (int n = 0; n < found; ++n) consider(t.pellets[near[n]]);
}

int InteractionPass(int arrivalsHere, bool (*wallExit)(int place)) {
    CreatureTables& t = sim.creatures;
    int born = 0;
    OpenHeldTally();
    OpenPelletGrid();
    TouchView views[kMaxCreatures];
    ViewTouches(views);
    for (int i = 0; i < t.creatureCount; ++i) {
        int self = i;   // where this turn's creature sits after removals below it
        bool changed = false;   // the table lost or gained a creature this turn
        if (t.creatures[self].state == kCreatureActive) {
            for (int j = 0; j < t.creatureCount; ++j) {
                if (j == self || t.creatures[j].state != kCreatureActive) continue;
                if (!ViewsTouch(views[self], views[j])) continue;
                SoundTouch(t.creatures[self]);
                if (WantsToEat(self)) {
                    EatCreature(self, j);
                    SoundPlay(sounds::kEaten, 0);
                    // With self at 5 and j at 2, the removal leaves the hunter at 4.
                    if (j < self) --self;
                    changed = true;
                    // Ends the search for partners, as the views no longer match the table.
                    break;
                }
                if (TryBreeding(self, j, arrivalsHere, born)) {
                    changed = true;
                    break;
                }
            }
            FeedFromPellets(self);
            Excrete(self);
        }
        // Runs for inactive creatures too, and before the views are renewed, so they take in an
        // exit as well.
        if (wallExit && wallExit(self)) changed = true;
        if (changed) ViewTouches(views);
    }
    ClosePelletGrid();
    CloseHeldTally();
    return born;
}
