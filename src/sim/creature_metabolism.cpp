/*
 * Keeps the account of what creatures hold and what it costs them. Vitality falls with each
 * MetabolismPass, and at zero or below the creature dies and its particles float free where it
 * was. Excrete removes one unit at a time, by chance.
 */
#include "sim/creature_metabolism.h"

#include <cmath>
#include <cstdlib>

#include "sim/creature.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace {
void Release(Particle& p, const Creature& c) {
    ParticlesChanged();
    p.holder = kFloating;
    p.x = (int)std::floor(c.pos[0]);
    p.y = (int)std::floor(c.pos[1]);
    p.z = (int)std::floor(c.pos[2]);
}
}  // namespace

int HeldCount(int i, int s) { return sim.creatures.creatures[i].stomach[s] + CarriedCount(i, s); }

// Each stomach counts twice, once of itself and once in the held count.
int StomachTotal(int i) {
    // Three stomach units and four carried particles make 4 + 2 * 3 = 10.
    int total = CarriedTotal(i);
    for (int n : sim.creatures.creatures[i].stomach) total += 2 * n;
    return total;
}

int MetabolismPass(int64_t now) {
    CreatureTables& t = sim.creatures;
    const float muddiness = sim.substances.muddiness;
    int living = 0;
    int i = 0;
    OpenHeldTally();
    while (i < t.creatureCount) {
        Creature& c = t.creatures[i];
        if (c.state != kCreatureActive) {
            ++i;
            continue;
        }
        c.age = now - c.birthTime;
        // A total of 50 in clear water costs nothing; a total of 0 or 100 costs 50 / 500 * 0.05 =
        // 0.005 a pass.
        c.vitality = (float)(c.vitality - (std::abs(StomachTotal(i) - 50) / 500.0 + muddiness) * 0.05);
        if (c.vitality > 0) {
            ++living;
            ++i;
        } else {
            KillCreature(i);   // the next creature moves into place i
        }
    }
    CloseHeldTally();
    return living;
}

// Particles are released before the removal, while i still names their holder and its position can
// be read.
void KillCreature(int i) {
    SubstanceTables& t = sim.substances;
    const Creature& c = sim.creatures.creatures[i];
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < t.particleCount[s]; ++j)
            if (t.particles[s][j].holder == i) Release(t.particles[s][j], c);
    RemoveCreature(i);
    SoundPlay(sounds::kDie, 0);
}

// Lets go of the first particle found and takes back the vitality it brought; without one, nothing
// changes.
void ExpelParticle(int i, int s) {
    SubstanceTables& t = sim.substances;
    Creature& c = sim.creatures.creatures[i];
    for (int j = 0; j < t.particleCount[s]; ++j) {
        if (t.particles[s][j].holder != i) continue;
        Release(t.particles[s][j], c);
        c.vitality -= c.adaptability[s];
        return;
    }
}

void Excrete(int i) {
    Creature& c = sim.creatures.creatures[i];
    const int total = StomachTotal(i);
    const int a = r();
    const int b = r();
    // At a total of 100 about one call in forty passes. A total of 0 never does, which matters
    // because the loop below ends only on a substance the creature has.
    if (!(b * 1000 / 32768.0 < a * (total / 2.0) / 32768)) return;
    int s;
    do s = rnd(10);
    while (c.stomach[s] + HeldCount(i, s) < 1);
    if (c.stomach[s] >= 1) --c.stomach[s];
    else ExpelParticle(i, s);
}
