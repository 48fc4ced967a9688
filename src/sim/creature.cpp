/*
 * Makes, copies, removes and stores the creatures in sim.creatures. The first creatureCount places
 * are the tank's creatures, packed without gaps; each holds a sprite slot, and unused slots wait
 * on the freeSlots stack. PlaceNewCreature takes a slot off that stack and RemoveCreature puts one
 * back, so count and stack must change together. Sprites are redrawn from the genes, so
 * BuildCreatureSprite runs wherever a creature enters the tank's table, and CentreCreatureSprite
 * follows it.
 */
#include "sim/creature.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sim/creature_body.h"
#include "sim/full_turn.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"


namespace {
// The depth of the body tree every tank creature is drawn with.
constexpr int kBodyDepth = 2;
float Uniform(float k, float c = 0) { return (float)r() * k / 32768 + c; }

// The motion genes come in three passes over interleaved indices. Each draw
// is an amplitude, a frequency or a phase by its place in the pass; later
// draws overwrite earlier ones, which leaves 0-6 amplitudes, 7-12 frequencies
// and 13-18 phases.
float SwimGeneValue(int place) {
    // Amplitudes run from -12 to 12, frequencies from 0.2 to 0.8 and phases from 0 to 6.
    switch (place % 3) {
        case 0: return Uniform(24, -12);
        case 1: return (Uniform(0.3f) + 0.1f) * 2;
        default: return Uniform(6);
    }
}
}  // namespace

void SetNameCounter(int64_t next) { sim.creatures.nameCounter = next; }

// The counts are used as they come, so they must already lie within the table sizes. The name
// counter is not part of the record; SetNameCounter restores it.
void TakeSavedCreatures(const SavedCreatures& s) {
    CreatureTables& t = sim.creatures;
    auto take = [](Creature* to, const Creature* from, int n) {
        for (int i = 0; i < n; ++i) {
            const int spareFlag = to[i].spareFlag;
            CopyCreature(to[i], from[i]);
            to[i].spareFlag = spareFlag;
        }
    };
    take(t.creatures, s.creatures, s.creatureCount);
    t.creatureCount = s.creatureCount;
    std::memcpy(t.freeSlots, s.freeSlots, sizeof(int) * s.freeSlotTop);
    t.freeSlotTop = s.freeSlotTop;
    for (int d = 0; d < kWalls; ++d) {
        take(t.migrants[d], s.migrants[d], s.migrantCount[d]);
        t.migrantCount[d] = s.migrantCount[d];
    }
    for (int i = 0; i < t.creatureCount; ++i) {
        Creature& c = t.creatures[i];
        // Also measures the radius afresh, so the saved one does not last for creatures in the
        // tank.
        BuildCreatureSprite(c, c.patternSlot, kBodyDepth);
        CentreCreatureSprite(c.patternSlot);
    }
}

// Records past n keep their old contents; migrantCount alone tells which ones are waiting.
void SetMigrants(int d, const Creature* list, int n) {
    CreatureTables& t = sim.creatures;
    for (int k = 0; k < n; ++k) CopyCreature(t.migrants[d][k], list[k]);
    t.migrantCount[d] = n;
}

void AddMigrant(int d, const Creature& c) {
    CreatureTables& t = sim.creatures;
    CopyCreature(t.migrants[d][t.migrantCount[d]++], c);
}

void TakeNextName(Creature& c) {
    int64_t& counter = sim.creatures.nameCounter;
    std::snprintf(c.name, sizeof c.name, "NoName_%lld", (long long)counter);
    // The test comes before the addition because overflowing a signed integer is undefined.
    counter = counter == INT64_MAX ? 0 : counter + 1;
}

// The depth argument bounds both y and z. The order of the draws matters: moving one changes which
// random number every later gene receives.
void CreateRandomCreature(Creature& c, int bodyDepth, int slot, int width, int depth) {
    TakeNextName(c);
    c.swimClock = 0;
    c.birthTime = TankClockNow();
    c.age = 0;
    c.state = kCreatureActive;
    c.growthRate = Uniform(100, 0.1f);
    c.heading = r() % 255;
    for (int k = 0; k < 3; ++k) c.colour[k] = r() % 250;
    c.pos[0] = Uniform((float)width);
    c.pos[1] = Uniform((float)depth);
    c.pos[2] = Uniform((float)depth);
    c.impulseFrames = 0;
    for (int k = 0; k < 3; ++k) c.swimSign[k] = -1;
    for (int i = 0; i < 3; ++i) {
        const int order[9] = {i, i + 6, i + 12, i + 2, i + 8, i + 14, i + 4, i + 10, i + 16};
        // The last pass decides the overlaps: gene 6 is drawn as a frequency in the first pass and
        // again as an amplitude in the third, and gene 12 goes from phase to frequency.
        for (int place = 0; place < 9; ++place) c.swimGene[order[place]] = SwimGeneValue(place);
    }
    c.driftGene = Uniform(0.004f);
    c.bodyGene[0] = Uniform(1);
    for (int k = 1; k <= 15; ++k) c.bodyGene[k] = k % 3 == 0 ? Uniform(1) : Uniform((float)kFullTurn);
    c.bodyGene[16] = Uniform((float)kFullTurn);
    // Continues the waves one gene out of step: 17 is the phase of the wave at 15, then 18 and 19
    // are amplitude and frequency of the next, up to 35, the last phase. Two colour amplitudes of
    // at most 64 each swing a channel no more than 128 about its middle.
    for (int j = 0; j < 6; ++j) {
        c.bodyGene[17 + 3 * j] = Uniform((float)kFullTurn);
        c.bodyGene[18 + 3 * j] = Uniform(32, 32);
        c.bodyGene[19 + 3 * j] = Uniform(0.5f, 0.5f);
    }
    c.bodyGene[35] = Uniform((float)kFullTurn);
    c.spareGene = (int)std::floor(Uniform(31));
    for (int s = 0; s < kSubstanceCount; ++s) c.stomach[s] = 0;
    c.meatEating = Uniform(1);
    c.fertility = Uniform(0.1f);
    c.litterSize = (int)std::floor(Uniform(10));
    c.maxSize = (int)std::floor(Uniform(120)) + 128;
    c.vitality = 200;
    for (int s = 0; s < kSubstanceCount; ++s) {
        c.adaptability[s] = Uniform(20, -10);
        c.taste[s] = Uniform(20, -10);
    }
    // Must come last, since the body is drawn from the genes set above; it also fills in
    // patternSlot and radius.
    BuildCreatureSprite(c, slot, bodyDepth);
}

// The sprite slot number is copied too, so two records name the same slot until the caller gives
// one of them another or drops it.
void CopyCreature(Creature& destination, const Creature& source) {
    if (&destination == &source) return;
    destination = source;  // every field; the virtual table stays the destination's
}

// A growth rate of 50 gives 128 after 7200 seconds, half the natural size, unless maxSize is
// lower.
int GrownSize(const Creature& c) {
    const double g = std::floor((double)c.age * c.growthRate * 0.01 / 7200 * 256);
    // At most maxSize first, then at least 10: a maxSize below 10 still gives 10.
    return (int)std::max(std::min(g, (double)c.maxSize), 10.0);
}

// At a growth rate of 50 this takes 60 seconds. GrownSize is then still at its minimum of 10, so
// creatures can breed long before they are full grown.
bool IsMature(const Creature& c) { return (double)c.age * c.growthRate >= 3000; }

void ResetCreatures(bool keepSlots, SwimBounds bounds) {
    CreatureTables& t = sim.creatures;
    // Removal leaves stale copies past the count, whose slots may be in use;
    // the slots not in use are the free stack's, so those places take them.
    if (keepSlots && t.creatureCount + t.freeSlotTop == kMaxCreatures)
        for (int k = 0; k < t.freeSlotTop; ++k) t.creatures[t.creatureCount + k].patternSlot = t.freeSlots[k];
    for (int i = 0; i < kMaxCreatures; ++i) {
        Creature& c = t.creatures[i];
        CreateRandomCreature(c, 2, keepSlots ? c.patternSlot : -1, bounds.width, bounds.height - 50);
        CentreCreatureSprite(c.patternSlot);
    }
    // The stack is rebuilt from the places past the count, which leaves each slot either with a
    // creature of the tank or on the stack. creatureCount itself is unchanged.
    t.freeSlotTop = 0;
    for (int i = t.creatureCount; i < kMaxCreatures; ++i) t.freeSlots[t.freeSlotTop++] = t.creatures[i].patternSlot;
}

void SetCreatureState(int i, int state) { sim.creatures.creatures[i].state = state; }

void SetAllCreatureStates(int state) {
    CreatureTables& t = sim.creatures;
    for (int i = 0; i < t.creatureCount; ++i) t.creatures[i].state = state;
}

// Later creatures move down one place, so after removing 3 the former 4 is at 3, and a loop over
// the table must look at that place again. The slot is pushed first because the move overwrites
// record i.
void RemoveCreature(int i) {
    CreatureTables& t = sim.creatures;
    if (i < 0 || i >= t.creatureCount) return;
    t.freeSlots[t.freeSlotTop++] = t.creatures[i].patternSlot;
    for (int j = i + 1; j < t.creatureCount; ++j) CopyCreature(t.creatures[j - 1], t.creatures[j]);
    --t.creatureCount;
    ShiftParticleHolders(i);
}

void PlaceNewCreature(const Creature& c) {
    CreatureTables& t = sim.creatures;
    if (t.creatureCount >= kMaxCreatures || t.freeSlotTop <= 0) return;
    Creature& place = t.creatures[t.creatureCount];
    CopyCreature(place, c);
    // The slot handed over here replaces the number copied from c, which for a newborn is its
    // first parent's.
    BuildCreatureSprite(place, t.freeSlots[t.freeSlotTop - 1], kBodyDepth);
    CentreCreatureSprite(place.patternSlot);
    --t.freeSlotTop;
    ++t.creatureCount;
}
