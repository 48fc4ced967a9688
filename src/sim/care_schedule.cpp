/*
 * Turns the tank clock into a count of frames and runs the feeding and cleaning that fall due in
 * them. TickCare keeps two marks in CareState, counted and ran, and hands RunCareFrames the frames
 * between them. RestartCare sets both back, so that the next tick covers frame 0, a multiple of
 * every period.
 */
#include "sim/care_schedule.h"

#include <algorithm>
#include <cmath>

#include "sim/creature_motion.h"
#include "sim/particles.h"
#include "sim/sim_state.h"

namespace {
// True when a multiple of `every` lies in [from, to); from is never negative.
bool FallsDue(int64_t every, int64_t from, int64_t to) {
    if (every <= 0 || to <= from) return false;
    // The smallest multiple not below from: for every = 6000 and from = 5901 it is 6000, due when
    // to is 6001 but not when it is 6000.
    const int64_t first = (from + every - 1) / every * every;
    return first < to;
}
}  // namespace

// An empty tank still gives 10, the root of 100; a largest radius of 44 gives 12.
int LongestTouch() {
    const CreatureTables& t = sim.creatures;
    int radius = 0;
    for (int i = 0; i < t.creatureCount; ++i) radius = std::max(radius, t.creatures[i].radius);
    // The square root is correctly rounded, so its floor is the largest d
    // with d * d <= radius + 100.
    return (int)std::sqrt(radius + 100.0);
}

bool PelletStranded(const FoodPellet& p, SwimBounds bounds, int reach) {
    const int at[3] = {p.x, p.y, p.z}, step[3] = {p.vx, p.vy, p.vz};
    const int far[3] = {bounds.width - kSwimMargin, bounds.height - kSwimMargin, bounds.height - kSwimMargin};
    for (int a = 0; a < 3; ++a)
        if (step[a] == 0 && (at[a] < kSwimMargin - reach || at[a] > far[a] + reach)) return true;
    return false;
}

int TakeOutStrandedPellets(SwimBounds bounds) {
    SubstanceTables& t = sim.substances;
    const int reach = LongestTouch();
    int taken = 0;
    for (int p = 0; p < t.pelletCount; ++p)
        if (t.pellets[p].active && PelletStranded(t.pellets[p], bounds, reach)) {
            t.pellets[p].active = 0;
            ++taken;
        }
    return taken;
}

void RunCareFrames(const CareFeed* feeds, int feedCount, int64_t cleanEvery, int64_t from, int64_t to,
                   SwimBounds bounds) {
    // Cleaning comes before feeding, so pellets dropped in this run are not checked for being
    // stranded until the next cleaning.
    if (FallsDue(cleanEvery, from, to)) {
        CleanWater();
        TakeOutStrandedPellets(bounds);
    }
    for (int i = 0; i < feedCount; ++i) {
        const CareFeed& f = feeds[i];
        if (!FallsDue(f.every, from, to)) continue;
        PelletFeeder feeder(f.mix);
        for (int k = 0; k < f.count; ++k) feeder.Feed();   // a full table takes no more
    }
}

void RestartCare(CareState& care) {
    care.counted = care.ran = 0;
    care.clockSeen = false;
    care.stopped = false;
}

void TickCare(CareState& care, int64_t clockSeconds, SwimBounds bounds) {
    const int64_t step = clockSeconds - care.lastClock;
    if (care.clockSeen && step >= 0 && step <= kCareLongestStep) care.counted += step * 100;
    care.clockSeen = true;
    care.lastClock = clockSeconds;
    // Comes after the clock is noted, so lastClock stays current while care is off or stopped.
    if (!care.on || care.stopped) return;
    // Care that feeds nothing needs no mix, so it goes on cleaning when the mixes are gone.
    if (care.count > 0 && care.mix >= sim.substances.mixCount) {
        care.stopped = true;
        return;
    }
    const CareFeed feed = {care.mix, care.count, care.everyMinutes * kCareFramesPerMinute};
    // The end is counted + 1 so that the frame just reached is included. A second that takes
    // counted from 5900 to 6000 runs [5901, 6001); a tick without a clock step then finds an empty
    // span and does nothing.
    RunCareFrames(&feed, care.count > 0 ? 1 : 0, care.cleanMinutes * kCareFramesPerMinute, care.ran, care.counted + 1,
                  bounds);
    care.ran = care.counted + 1;
}

void TakeCare(const CareState& care) {
    sim.care = care;
    RestartCare(sim.care);
}

void TurnCareOff() {
    sim.care.on = false;
    sim.care.configured = true;
}
