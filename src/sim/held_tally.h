// While a pass runs, how many particles of each substance every creature
// carries, counted once and counted again only after particles changed hands:
// the passes ask for these counts several times per creature and frame, and a
// full tank holds a hundred thousand particles.
#pragma once
#include "sim/creature.h"
#include "sim/particles.h"

struct HeldTally {
    bool open = false;
    bool fresh = false;
    bool handedOver = false;   // counted by the particles' pass of this frame
    int carried[kMaxCreatures][kSubstanceCount];
};

// The passes open the tally at their start and close it at their end;
// outside a pass every count is taken from the tables themselves. Counts
// still fresh when a pass closes serve the next pass, unless particles
// change before it opens.
void OpenHeldTally();
void CloseHeldTally();
// Every change of a holder or of the particle tables calls this.
void ParticlesChanged();
// A pass that goes through every particle anyway counts the holders itself:
// it zeroes the counts first, adds every held particle to `carried`, and
// hands them over once the tables stand as it leaves them. The next pass to
// open the tally takes them as they are, unless particles change before.
void StartHeldCount();
void HandOverHeldCount();
// Particles of s held by creature i (not counting its stomach).
int CarriedCount(int i, int s);
// Particles of every substance held by creature i: the sum of its
// CarriedCount over the substances, for one call instead of ten.
int CarriedTotal(int i);
