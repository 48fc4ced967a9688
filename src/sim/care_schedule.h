// Feeding and cleaning on a schedule of tank time: the one schedule the
// window's automatic care and kelvora-sim's --feed and --clean both run, so
// that the two cannot drift apart. Time is counted in frames of 10 ms of tank
// time.
#pragma once
#include <cstdint>

#include "sim/creature.h"
#include "sim/particles.h"

constexpr int64_t kCareFramesPerMinute = 6000;

// COUNT pellets of mix MIX at time 0 and every EVERY frames.
struct CareFeed {
    int mix = 0;
    int count = 0;
    int64_t every = 0;
};

// Runs what falls due in the frames [from, to) of a schedule: the water is
// cleaned when a multiple of cleanEvery (0: never) lies in them, then each
// feed whose period has a multiple there drops its pellets of its mix, once,
// however many multiples the span holds. The selected mix is left as it was;
// a pellet the tank has no room for is not dropped, as with the Feed button.
// Care's cleaning takes out the stranded pellets too (below); `bounds` is
// the box the creatures swim in.
void RunCareFrames(const CareFeed* feeds, int feedCount, int64_t cleanEvery, int64_t from, int64_t to,
                   SwimBounds bounds);

// A pellet drifts one step of -1, 0 or 1 a frame on each axis, so one whose
// step on an axis is 0 keeps that coordinate for ever. When it lies beyond
// the reach of any creature swimming in `bounds`, the pellet can never be
// eaten: left in, such pellets fill the table until it takes no new food and
// the tank starves (about a twelfth of all pellets dropped, at a day's care).
// A creature touches a pellet at a whole distance d with d * d at most its
// radius + 100: `reach` is the largest such d.
bool PelletStranded(const FoodPellet& p, SwimBounds bounds, int reach);
// The reach of the tank's creature with the largest radius.
int LongestTouch();
// Takes every stranded pellet out of the tank, as if eaten by nobody; returns
// how many.
int TakeOutStrandedPellets(SwimBounds bounds);

// The limits of the window's care, which its dialog and its file keep to.
constexpr int kCareMostPellets = 5000;
constexpr int kCareMostMinutes = 7 * 24 * 60;

// The window's automatic care of the world: one mix fed and the water
// cleaned, counted on the tank clock while the tank runs.
struct CareState {
    bool configured = false;   // set by the dialog or read from the world's care file
    bool on = false;
    int mix = 0;
    int count = 0;             // pellets a feeding; 0 feeds none
    int everyMinutes = 1;
    int cleanMinutes = 0;      // 0 never cleans
    // Stopped because the world has no mix `mix` (any more); care stays
    // stopped until it is set again.
    bool stopped = false;
    // The schedule's own time: frames counted since it (re)started, and the
    // frames already run. A start, a load or a new setting begins at 0,
    // which feeds and cleans at once.
    int64_t counted = 0;
    int64_t ran = 0;
    bool clockSeen = false;
    int64_t lastClock = 0;     // the tank clock, seconds, at the last tick
};

// The tank clock may step forward by this much between two frames and still
// count as time passing; more, or a step back, is a jump (another tank's
// clock, a world loaded, the window asleep) that the schedule passes over.
constexpr int64_t kCareLongestStep = 5;

// The schedule starts again from its time 0 at the next tick.
void RestartCare(CareState& care);
// The world's care becomes `care` (set in the dialog or read from a file),
// its schedule started again.
void TakeCare(const CareState& care);
// The dialog's Care Off: care stops, and counts as set.
void TurnCareOff();
// One frame of the tank view at tank clock `clockSeconds`: counts the time
// that passed and runs what fell due. Stops care when its mix is gone.
void TickCare(CareState& care, int64_t clockSeconds, SwimBounds bounds);
