// The command line of kelvora-sim, the batch runner: what world to run, how
// long, what to feed it, what to write; or a CSV to draw as a graph.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/care_schedule.h"

// MIX:COUNT@EVERY: COUNT pellets of mix MIX at frame 0 and every EVERY frames.
using FeedPlan = CareFeed;

struct SimOptions {
    bool help = false;
    bool version = false;
    uint32_t seed = 1;
    bool seedGiven = false;
    std::string load;          // a world's .qvr file, or empty for a new world
    int64_t frames = 0;
    bool lengthGiven = false;
    std::string save;          // base path: BASE.qvr and BASE_x_y_z.*
    std::string csv;
    int64_t every = 100;
    std::vector<FeedPlan> feeds;
    int64_t cleanEvery = 0;    // clean the water every so many frames; 0 never
    int64_t clock = -1;        // the wall clock at the start, seconds since 1970; -1 the real one
    std::string graph, out;    // --graph CSV --out PNG
};

// Each option's value follows it as a word of its own or after '=' (--seed=7).
// false, with a one-line reason in `error`, for a command line that does not
// make sense as a whole.
bool ParseSimOptions(int argc, const char* const* argv, SimOptions* options, std::string* error);
const char* SimUsage();
