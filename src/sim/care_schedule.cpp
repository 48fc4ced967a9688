#include "sim/care_schedule.h"

#include "sim/particles.h"
#include "sim/sim_state.h"

namespace {
// True when a multiple of `every` lies in [from, to); from is never negative.
bool FallsDue(int64_t every, int64_t from, int64_t to) {
    if (every <= 0 || to <= from) return false;
    const int64_t first = (from + every - 1) / every * every;
    return first < to;
}
}  // namespace

void RunCareFrames(const CareFeed* feeds, int feedCount, int64_t cleanEvery, int64_t from, int64_t to) {
    if (FallsDue(cleanEvery, from, to)) CleanWater();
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

void TickCare(CareState& care, int64_t clockSeconds) {
    const int64_t step = clockSeconds - care.lastClock;
    if (care.clockSeen && step >= 0 && step <= kCareLongestStep) care.counted += step * 100;
    care.clockSeen = true;
    care.lastClock = clockSeconds;
    if (!care.on || care.stopped) return;
    if (care.count > 0 && care.mix >= sim.substances.mixCount) {
        care.stopped = true;
        return;
    }
    const CareFeed feed = {care.mix, care.count, care.everyMinutes * kCareFramesPerMinute};
    RunCareFrames(&feed, care.count > 0 ? 1 : 0, care.cleanMinutes * kCareFramesPerMinute, care.ran, care.counted + 1);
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
