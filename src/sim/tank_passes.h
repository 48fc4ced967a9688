// The simulation of one frame of the current tank, without its drawing: the
// passes in the order the tank update runs them.
#pragma once

struct TankPassCounts {
    int living = 0;     // creatures whose vitality stayed above 0
    int born = 0;
    int absorbed = 0;   // particles taken in by plants
};

// `now` is the tank clock; `arrivalsHere` and `wallExit` are as for the
// interaction pass.
TankPassCounts RunTankPasses(int now, int arrivalsHere, bool (*wallExit)(int place));
