/*
 * Decides whether two creatures have young and how many, and builds each child's record.
 * TryBreeding asks CanBreed, cuts the litter to the room left, then has Breed add the children to
 * sim.creatures through PlaceNewCreature. Genes are crossed as bit fields, reals first turned into
 * whole multiples of 0.002, so a child's value can lie outside the span between its parents'
 * values.
 */
#include "sim/breeding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "sim/creature.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sound/sound.h"
#include "sim/tank_clock.h"
#include "sound/sound_ids.h"

namespace {
// The fixed-point gene crossing shared by ints and reals: the top `cut` bits
// of the field from a, the rest from b, and one bit in a thousand flipped.
struct Crossing {
    int64_t value;
    int cut;
};

int BitWidth(int64_t m) {
    int w = 0;
    while (w < 62 && m >= ((int64_t)1 << w)) ++w;
    return w;
}

// For a = 12 (1100) and b = 5 (0101) the width is 4; a cut of 2 takes 11 from a and 01 from b,
// which makes 13. The flip is drawn once per crossing, so at most one bit changes.
Crossing CrossBits(int64_t a, int64_t b) {
    const int w = BitWidth(std::max(a, b));
    const int cut = rnd(w);
    const int64_t mask = (((int64_t)1 << cut) - 1) << (w - cut);
    int64_t v = (a & mask) | (b & ~mask);
    if (r() / 32768.0 < 0.001) {
        const int p = rnd(w);
        if (w > 0) v ^= (int64_t)1 << (w - 1 - p);
    }
    return {v, cut};
}

// Four chances in ten that the second parent supplies the top bits.
template <typename T>
void MaybeSwap(T& a, T& b) {
    if (rnd(10) > 5) std::swap(a, b);
}

float Uniform(float k, float c = 0) { return (float)r() * k / 32768 + c; }
}  // namespace

int CrossInt(int a, int b) {
    MaybeSwap(a, b);
    return (int)CrossBits(a, b).value;
}

// Crosses magnitudes, so anything below 0.002 counts as 0; the sign follows the parent that gave
// the top bits, or b when the cut is 0. Unswapped, 0.5 and -0.3 become 250 and 150, and a cut of 3
// makes 246, which is 0.492.
float CrossReal(float a, float b) {
    MaybeSwap(a, b);
    const int64_t A = (int64_t)std::floor(std::fabs((double)a) * 500);
    const int64_t B = (int64_t)std::floor(std::fabs((double)b) * 500);
    const Crossing x = CrossBits(A, B);
    const float top = x.cut >= 1 ? a : b;
    const double sign = top < 0 ? -1 : 1;
    return (float)(x.value / 500.0 * sign);
}

// The fertility that counts is the first creature's, so the chance depends on whose turn it is.
bool CanBreed(int i, int j) {
    const Creature& a = sim.creatures.creatures[i];
    const Creature& b = sim.creatures.creatures[j];
    return IsMature(a) && IsMature(b) && r() / 32768.0 < a.fertility;
}

int LitterAfterRoom(int n, int count, int arrivalsHere) {
    if (arrivalsHere + count + n > kTankRoom) n = kTankRoom - count - arrivalsHere;
    return n;
}

// A litter that would bring born to kBirthsPerFrame is refused whole, not cut: with 15 born, 4
// more pass and 5 do not. LitterAfterRoom may give 0 or less, which the same test turns away.
bool TryBreeding(int i, int j, int arrivalsHere, int& born) {
    if (!CanBreed(i, j)) return false;
    int n = rnd(sim.creatures.creatures[i].litterSize);
    n = LitterAfterRoom(n, sim.creatures.creatureCount, arrivalsHere);
    if (n <= 0 || born + n >= kBirthsPerFrame) return false;
    SoundPlay(sounds::kBorn, 0);
    Breed(i, j, n);
    born += n;
    return true;
}

void Breed(int i, int j, int n) {
    CreatureTables& t = sim.creatures;
    for (int child = 0; child < n; ++child) {
        // Tested before TakeNextName, so no name is used up on a child that has no place.
        if (t.creatureCount >= kMaxCreatures || t.freeSlotTop <= 0) return;
        const Creature& a = t.creatures[i];
        const Creature& b = t.creatures[j];
        Creature c;
        // Whatever is not set below stays the first parent's, such as state, maxSize and swimSign.
        CopyCreature(c, a);
        for (int k = 0; k < 3; ++k) c.pos[k] = Uniform(20) + (a.pos[k] + b.pos[k]) / 2 - 10;
        c.impulseFrames = 0;
        c.swimClock = 0;

        c.growthRate = CrossReal(a.growthRate, b.growthRate);
        for (int e = 0; e < 2; ++e) {
            const int order[9] = {e, e + 6, e + 12, e + 2, e + 8, e + 14, e + 4, e + 10, e + 16};
            for (int k : order) c.swimGene[k] = CrossReal(a.swimGene[k], b.swimGene[k]);
        }
        c.swimGene[18] = CrossReal(a.swimGene[18], b.swimGene[18]);
        c.driftGene = CrossReal(a.driftGene, b.driftGene);
        // Genes 12 to 17, the second pair of turn waves, are not crossed and stay the first
        // parent's.
        for (int k = 0; k <= 11; ++k) c.bodyGene[k] = CrossReal(a.bodyGene[k], b.bodyGene[k]);
        for (int k = 18; k <= 35; ++k) c.bodyGene[k] = CrossReal(a.bodyGene[k], b.bodyGene[k]);
        c.meatEating = CrossReal(a.meatEating, b.meatEating);
        c.fertility = CrossReal(a.fertility, b.fertility);
        for (int k = 0; k < 3; ++k) c.colour[k] = CrossInt(a.colour[k], b.colour[k]);
        c.heading = CrossInt(a.heading, b.heading);
        c.size = CrossInt(a.size, b.size);
        // Gives way to the measured extent when PlaceNewCreature builds the sprite.
        c.radius = CrossInt(a.radius, b.radius);
        c.spareGene = CrossInt(a.spareGene, b.spareGene);
        c.litterSize = CrossInt(a.litterSize, b.litterSize);
        c.vitality = CrossReal(a.vitality, b.vitality);
        for (int s = 0; s < kSubstanceCount; ++s) {
            c.adaptability[s] = CrossReal(a.adaptability[s], b.adaptability[s]);
            c.taste[s] = CrossReal(a.taste[s], b.taste[s]);
        }
        for (int s = 0; s < kSubstanceCount; ++s) c.stomach[s] = 0;
        TakeNextName(c);
        c.birthTime = TankClockNow();
        c.age = 0;
        PlaceNewCreature(c);
    }
}
