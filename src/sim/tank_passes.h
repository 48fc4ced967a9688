// The simulation of one frame of the current tank, without its drawing: the
// passes in the order the tank update runs them.
#pragma once
#include <cstdint>
#include "sim/creature.h"

struct TankPassCounts {
    int living = 0;     // creatures whose vitality stayed above 0
    int born = 0;
    int absorbed = 0;   // particles taken in by plants
    int died = 0;       // of hunger, over-eating or muddy water
    int eaten = 0;      // by other creatures
    int left = 0;       // through a door, to wait for the next tank
};

// `now` is the tank clock; `arrivalsHere` and `wallExit` are as for the
// interaction pass; creatures swim inside `bounds`. The substances are
// sighted once they have moved, the creatures once they have swum
// (sim/tank_sights.h).
TankPassCounts RunTankPasses(int64_t now, int arrivalsHere, bool (*wallExit)(int place), SwimBounds bounds);
