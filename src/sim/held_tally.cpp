#include "sim/held_tally.h"

#include "sim/creature.h"
#include "sim/particles.h"

namespace {
struct HeldTally {
    bool open = false;
    bool fresh = false;
    int carried[kMaxCreatures][kSubstanceCount];
};
HeldTally tally;

int Scan(int i, int s) {
    const SubstanceTables& t = substanceTables;
    int n = 0;
    for (int j = 0; j < t.particleCount[s]; ++j) n += t.particles[s][j].holder == i;
    return n;
}

void Recount() {
    const SubstanceTables& t = substanceTables;
    for (auto& row : tally.carried)
        for (int& n : row) n = 0;
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const int holder = t.particles[s][j].holder;
            if (holder >= 0 && holder < kMaxCreatures) ++tally.carried[holder][s];
        }
    tally.fresh = true;
}
}  // namespace

void OpenHeldTally() {
    tally.open = true;
    tally.fresh = false;
}

void CloseHeldTally() { tally.open = false; }

void ParticlesChanged() { tally.fresh = false; }

int CarriedCount(int i, int s) {
    if (!tally.open || i < 0 || i >= kMaxCreatures) return Scan(i, s);
    if (!tally.fresh) Recount();
    return tally.carried[i][s];
}
