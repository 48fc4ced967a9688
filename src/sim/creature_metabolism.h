// What creatures digest, hold and lose: stomach counts, vitality and death,
// and the particles they release into the water.
#pragma once
#include <cstdint>

// `stomach` of s plus the particles of s that creature i carries.
int HeldCount(int i, int s);
// Sum of stomach[s] + HeldCount(i, s): the plain stomach units count twice,
// and every appetite and cost of the simulation is tuned on that sum.
int StomachTotal(int i);
// Ages every active creature by the tank clock `now`, takes its vitality and
// removes the dead; returns how many stayed alive.
int MetabolismPass(int64_t now);
void KillCreature(int i);
void ExpelParticle(int i, int s);
// The creature may digest a unit or let a particle go.
void Excrete(int i);
