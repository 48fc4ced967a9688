/*
 * Derives the tank's time from the wall clock plus a stored offset, so nothing has to tick.
 * Stamping records the present value, and a restart picks the offset that resumes from it.
 */
#include "sim/tank_clock.h"

#include "sim/sim_state.h"
#include "platform/platform.h"

int64_t TankClockNow() { return ClampClock(plat::WallSeconds() + sim.clock.timeOffset); }

int64_t RestartTankClock() {
    TankClockState& clock = sim.clock;
    clock.clockBase = plat::WallSeconds();
    // Saved at 500 and restarted at wall time 2000, the offset is -1500 and the clock reads 500
    // again.
    clock.timeOffset = clock.savedClock - clock.clockBase;
    return clock.clockBase;
}

void StampSavedClock() { sim.clock.savedClock = TankClockNow(); }
void SetSavedClock(int64_t seconds) { sim.clock.savedClock = seconds; }
void SetWorldStart(int64_t wallSeconds) { sim.clock.worldStart = wallSeconds; }

void StartTour() {
    sim.clock.autoMove = true;
    RestartTourWait();
}
void StopTour() { sim.clock.autoMove = false; }
void RestartTourWait() { sim.clock.lastMoveTime = plat::WallSeconds(); }
