// Every tank keeps its own clock: the wall clock in seconds plus an offset, so
// that no time passes in a tank while it is not the current one.
#pragma once
#include <cstdint>

// Every time on a tank clock (the clock itself, births, plantings, the saved
// clock) lies within plus or minus kClockLimit seconds, some 73 billion
// years: an age, the difference of two such times, and the shift of a
// migrant's birth from one tank's clock to another's all fit in 64 bits with
// room to spare. The files refuse times beyond it; the clock and the shifted
// births stop at it instead of running past it.
constexpr int64_t kClockLimit = int64_t{1} << 61;

inline int64_t ClampClock(int64_t seconds) {
    return seconds < -kClockLimit ? -kClockLimit : seconds > kClockLimit ? kClockLimit : seconds;
}

struct TankClockState {
    int64_t clockBase = 0;    // wall clock when the current clock value was taken over
    int64_t worldStart = 0;   // wall clock when the world was made
    int64_t timeOffset = 0;   // tank clock minus wall clock
    int64_t savedClock = 0;   // the tank clock as last saved
    // The automatic tour: when on, the view moves to a neighbouring tank
    // every autoMoveMinutes, counted on the wall clock from lastMoveTime.
    bool autoMove = false;
    int autoMoveMinutes = 1;
    int64_t lastMoveTime = 0;
};

int64_t TankClockNow();

// The clock goes on from savedClock as of now: no time passes in a tank while
// it is not the current one, nor while the world is closed. Returns the wall
// clock it restarted at.
int64_t RestartTankClock();
// The saved clock takes the clock's present value, just before the tank is
// written; SetSavedClock puts back or takes over a value read from a file.
void StampSavedClock();
void SetSavedClock(int64_t seconds);
void SetWorldStart(int64_t wallSeconds);

// The tour starts with a full wait, and every turn of it (made or not) waits
// again from the wall clock of its end.
void StartTour();
void StopTour();
void RestartTourWait();
