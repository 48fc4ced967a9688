/*
 * Answers how many particles a creature holds, either by scanning the particle tables or from the
 * counts kept in sim.heldTally. Inside an open pass the first question recounts everything if the
 * counts are stale, and later ones just read the creature's row. Freshness passes between passes
 * through handedOver: closing stores it there, opening takes it out, and a reported change clears
 * both.
 */
#include "sim/held_tally.h"

#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/sim_state.h"

namespace {

int Scan(int i, int s) {
    const SubstanceTables& t = sim.substances;
    int n = 0;
    for (int j = 0; j < t.particleCount[s]; ++j) n += t.particles[s][j].holder == i;
    return n;
}

void Recount() {
    const SubstanceTables& t = sim.substances;
    StartHeldCount();
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const int holder = t.particles[s][j].holder;
            // kFloating is -1, so the range test also drops the particles in the water.
            if (holder >= 0 && holder < kMaxCreatures) ++sim.heldTally.carried[holder][s];
        }
    // Set last, because StartHeldCount has just cleared it.
    sim.heldTally.fresh = true;
}
}  // namespace

void OpenHeldTally() {
    sim.heldTally.open = true;
    sim.heldTally.fresh = sim.heldTally.handedOver;
    sim.heldTally.handedOver = false;
}

// Counts still fresh at the end of a pass are handed to the next one.
void CloseHeldTally() {
    sim.heldTally.open = false;
    sim.heldTally.handedOver = sim.heldTally.fresh;
}

void ParticlesChanged() { sim.heldTally.fresh = sim.heldTally.handedOver = false; }

void StartHeldCount() {
    for (auto& row : sim.heldTally.carried)
        for (int& n : row) n = 0;
    sim.heldTally.fresh = sim.heldTally.handedOver = false;
}

void HandOverHeldCount() { sim.heldTally.handedOver = true; }

int CarriedCount(int i, int s) {
    // An index without a row is still answered by the scan: i = kFloating counts the floating
    // particles.
    if (!sim.heldTally.open || i < 0 || i >= kMaxCreatures) return Scan(i, s);
    if (!sim.heldTally.fresh) Recount();
    return sim.heldTally.carried[i][s];
}

int CarriedTotal(int i) {
    int total = 0;
    if (!sim.heldTally.open || i < 0 || i >= kMaxCreatures) {
        for (int s = 0; s < kSubstanceCount; ++s) total += Scan(i, s);
        return total;
    }
    if (!sim.heldTally.fresh) Recount();
    for (int n : sim.heldTally.carried[i]) total += n;
    return total;
}
