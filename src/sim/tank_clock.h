// Every tank keeps its own clock: the wall clock in seconds plus an offset, so
// that no time passes in a tank while it is not the current one.
#pragma once
#include <cstdint>

struct TankClockState {
    int64_t clockBase = 0;    // wall clock when the current clock value was taken over
    int64_t worldStart = 0;   // wall clock when the world was made
    int timeOffset = 0;       // tank clock minus wall clock
    int savedClock = 0;       // the tank clock as last saved
    // The automatic tour: when on, the view moves to a neighbouring tank
    // every autoMoveMinutes, counted on the wall clock from lastMoveTime.
    int autoMove = 0;
    int autoMoveMinutes = 1;
    int64_t lastMoveTime = 0;
};

int TankClockNow();
