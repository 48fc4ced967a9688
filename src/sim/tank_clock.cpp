#include "sim/tank_clock.h"

#include "sim/sim_state.h"
#include "platform/platform.h"


int64_t TankClockNow() { return ClampClock(plat::WallSeconds() + sim.clock.timeOffset); }
