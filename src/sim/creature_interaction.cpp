#include "sim/creature_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sim/breeding.h"
#include "sim/creature.h"
#include "sim/creature_metabolism.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_sound.h"
#include "sim/sim_state.h"
#include "sound/sound.h"

namespace {
constexpr int kEatenSound = 18;
constexpr int kEatSound = 21;
constexpr int kHeldLimit = 100;

int Floored(float v) { return (int)std::floor(v); }

int64_t SquaredDistance(int ax, int ay, int az, int bx, int by, int bz) {
    int64_t dx = ax - bx, dy = ay - by, dz = az - bz;
    return dx * dx + dy * dy + dz * dz;
}
}  // namespace

int TouchNote(float y) { return 1 + (int)std::floor((400 - Floored(y)) / 400.0 * 13); }

bool CreaturesTouch(int i, int j) {
    const Creature& a = sim.creatures.creatures[i];
    const Creature& b = sim.creatures.creatures[j];
    const float si = a.size / 256.0f, sj = b.size / 256.0f;
    const int64_t d2 = SquaredDistance(Floored(a.pos[0]), Floored(a.pos[1]), Floored(a.pos[2]),
                                       Floored(b.pos[0]), Floored(b.pos[1]), Floored(b.pos[2]));
    const float reach = (a.radius * si + b.radius * sj) / 2;
    if (!(d2 <= reach * reach)) return false;
    const int volume = std::min(0, 5000 - (int)std::floor(Floored(a.pos[2]) * 25.0));
    const int pan = (int)std::floor(Floored(a.pos[0]) * 50.0) - 10000;
    PlayPlacedEffect(TouchNote(a.pos[1]), volume, pan);
    return true;
}

bool WantsToEat(int i) {
    const Creature& c = sim.creatures.creatures[i];
    const double appetite = (100 - StomachTotal(i)) * (double)c.meatEating * c.meatEating / 50;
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
    RemoveCreature(j);
}

bool TouchesPellet(int i, const FoodPellet& p) {
    const Creature& c = sim.creatures.creatures[i];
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
            held.sprite = kSubstanceIcon + s;
            DrawDriftVelocity(held);
            c.vitality += c.adaptability[s];
            // Feeding keeps every pellet's contents within the tables; a unit
            // that finds its table full all the same is digested as it is.
            if (t.particleCount[s] < kParticlesPerSubstance) t.particles[s][t.particleCount[s]++] = held;
            else ++c.stomach[s];
        }
    }
    const int volume = std::min(0, 5000 - (int)std::floor(c.pos[2] * 25.0));
    const int pan = (int)std::floor(c.pos[0] * 50.0) - 10000;
    PlayPlacedEffect(kEatSound, volume, pan);
}

void FeedFromPellets(int i) {
    SubstanceTables& t = sim.substances;
    const Creature& c = sim.creatures.creatures[i];
    const int total = StomachTotal(i);
    const int m = rnd(100);
    if (!(total < m && total < 100)) return;
    for (int k = 0; k < t.pelletCount; ++k) {
        FoodPellet& p = t.pellets[k];
        if (!p.active || !TouchesPellet(i, p)) continue;
        double appetite = 0;
        for (int s = 0; s < kSubstanceCount; ++s) appetite += t.foodRecipe[p.recipe][s] * (double)c.taste[s];
        if (r() * (total / 2.0) / 32768 < appetite + 20) EatPellet(i, p);
    }
}

int InteractionPass(int arrivalsHere, bool (*wallExit)(int place)) {
    CreatureTables& t = sim.creatures;
    int born = 0;
    OpenHeldTally();
    for (int i = 0; i < t.creatureCount; ++i) {
        int self = i;   // where this turn's creature sits after removals below it
        if (t.creatures[self].state == 1) {
            for (int j = 0; j < t.creatureCount; ++j) {
                if (j == self || t.creatures[j].state != 1 || !CreaturesTouch(self, j)) continue;
                if (WantsToEat(self)) {
                    EatCreature(self, j);
                    SoundPlay(kEatenSound, 0);
                    if (j < self) --self;
                    break;
                }
                if (TryBreeding(self, j, arrivalsHere, born)) break;
            }
            FeedFromPellets(self);
            Excrete(self);
        }
        if (wallExit) wallExit(self);
    }
    CloseHeldTally();
    return born;
}
