// What the tank's picture shows of a step: the doors as the step began, the
// floating particles and active pellets once they had moved, the creatures
// once they had swum and before they met. The step keeps them here so that
// the picture, drawn after the whole step, shows each at its moment.
#pragma once
#include "sim/creature.h"
#include "sim/particles.h"

struct SeenParticle {
    int sprite;
    int x, y, z;
};

struct SeenPellet {
    int recipe;
    int x, y, z;
};

struct SeenCreature {
    int patternSlot;
    int size;
    float pos[3];
    int heading;
};

constexpr int kNoDoor = -1;   // the wall leads out of the grid or to no tank

struct TankSights {
    int doors[kWalls] = {kNoDoor, kNoDoor, kNoDoor, kNoDoor, kNoDoor, kNoDoor};   // else 1 open, 0 closed
    // Taken only while the substances are shown: every floating particle,
    // substance by substance in table order, then every active pellet.
    int particleCount = 0;
    SeenParticle particles[kSubstanceCount * kParticlesPerSubstance];
    int pelletCount = 0;
    SeenPellet pellets[kMaxPellets];
    // Active creatures when the substances moved: the metabolism pass may
    // remove some before they swim.
    int activeAtSubstances = 0;
    int creatureCount = 0;
    SeenCreature creatures[kMaxCreatures];
};

// Each records its moment of the step in sim.sights.
void SightDoors();
void SightSubstances();
void SightCreatures();
