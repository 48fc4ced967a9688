#include "sim/tank_clock.h"

#include "platform/platform.h"

TankClockState tankClock;

int TankClockNow() { return (int)(plat::WallSeconds() + tankClock.timeOffset); }
