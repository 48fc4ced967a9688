/*
 * Derives the current tank's time afresh on every call, so a changed offset counts at once.
 */
#include "sim/tank_clock.h"

#include "sim/sim_state.h"
#include "platform/platform.h"


int TankClockNow() { return (int)(plat::WallSeconds() + sim.clock.timeOffset); }
