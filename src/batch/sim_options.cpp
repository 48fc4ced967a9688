/*
 * Turns the words of the command line into a SimOptions in two stages. The first takes each option
 * by itself, with Whole, Hours and Feed making range-checked numbers of the text; the second looks
 * at options that exclude or need one another. The work is done on a local copy that reaches the
 * caller on the paths returning true, so a failure leaves the caller's struct as it was. The
 * messages and the usage text repeat the limits in words, so a changed limit has to be changed
 * there too.
 */
#include "batch/sim_options.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
constexpr int64_t kFramesPerHour = 360000;   // 10 ms frames
constexpr int64_t kLatestClock = 99999999999;   // some 3,000 years on
// A power of two well below 2^53, so the conversion to double in Hours is exact.
constexpr int64_t kMaxFrames = (int64_t)1 << 40;

// Accepts text that is a decimal number from end to end and lies within low and high, both
// included. `out` is written on success alone, so a default in it survives a refusal.
bool Whole(const char* text, int64_t low, int64_t high, int64_t* out) {
    const char* end = text + std::strlen(text);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text, end, v);
    // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of end.
    // Empty text and numbers too large for 64 bits come back in ec; a leading space or plus sign
    // is refused as well.
    if (ec != std::errc() || ptr != end || ptr == text || v < low || v > high) return false;
    *out = v;
    return true;
}

bool Hours(const char* text, int64_t* frames) {
    const char* end = text + std::strlen(text);
    double h = 0;
    auto [ptr, ec] = std::from_chars(text, end, h);
    // from_chars reads "inf" and "nan" as numbers, hence the isfinite test. The limit is checked
    // while the product is still a double, before llround could overflow. "0.5" gives 180000
    // frames.
    if (ec != std::errc() || ptr != end || ptr == text || !std::isfinite(h) || h < 0 ||
        h * kFramesPerHour > (double)kMaxFrames)
        return false;
    *frames = (int64_t)std::llround(h * kFramesPerHour);
    return true;
}

// "3:20@6000" becomes mix 3, count 20, every 6000. The '@' is looked for after the colon, so
// "3@20:5" is refused. Whether the world has such a mix is not known yet; RunSimulation checks
// that.
bool Feed(const char* text, FeedPlan* plan) {
    const char* colon = std::strchr(text, ':');
    const char* at = colon ? std::strchr(colon, '@') : nullptr;
    if (!colon || !at) return false;
    int64_t mix, count, every;
    const std::string mixText(text, colon), countText(colon + 1, at);
    if (!Whole(mixText.c_str(), 0, 99, &mix) || !Whole(countText.c_str(), 1, 5000, &count) ||
        !Whole(at + 1, 1, kMaxFrames, &every))
        return false;
    *plan = {(int)mix, (int)count, every};
    return true;
}
}  // namespace

const char* SimUsage() {
    return "usage: kelvora-sim (--seed N | --load FILE.qvr) [--frames N | --hours H]\n"
           "                   [--save BASE] [--csv FILE [--every N]]\n"
           "                   [--feed MIX:COUNT@EVERY]... [--clean EVERY] [--clock S]\n"
           "       kelvora-sim --graph FILE.csv --out FILE.png\n"
           "       kelvora-sim --help | --version\n"
           "\n"
           "Runs one world of the aquarium without a window, as fast as the machine allows.\n"
           "  --seed N          build a new world from seed N (the default is 1)\n"
           "  --load FILE.qvr   run a world the aquarium saved instead\n"
           "  --frames N        run N frames of 10 ms of tank time (the default is 0)\n"
           "  --hours H         or run H hours of tank time (360000 frames an hour)\n"
           "  --save BASE       save the world at the end as BASE.qvr and its tank files\n"
           "  --csv FILE        write the population's statistics to FILE\n"
           "  --every N         one CSV line every N frames (the default is 100)\n"
           "  --feed M:C@E      drop C pellets of food mix M at frame 0 and every E frames;\n"
           "                    give it more than once for several mixes\n"
           "  --clean E         clean the water at frame 0 and every E frames, as automatic\n"
           "                    care does: what floats is taken out, and so are pellets\n"
           "                    stranded where no creature can reach; what is held stays\n"
           "  --clock S         start as if the wall clock read S seconds since 1970\n"
           "                    (the default is now); the saved world keeps the times\n"
           "  --graph FILE.csv  draw a CSV written by --csv as a PNG picture ...\n"
           "  --out FILE.png    ... into this file\n"
           "  --help            show this text\n"
           "  --version         show the version and the licence\n"
           "A value follows its option as --seed 7 or --seed=7. A progress bar is shown\n"
           "on the terminal. The same command line always gives the same CSV, and with\n"
           "--clock the same world.\n"
           "Exit status: 0 done, 1 a world or file could not be read or written,\n"
           "2 a bad command line. See kelvora-sim(6).\n";
}

bool ParseSimOptions(int argc, const char* const* argv, SimOptions* options, std::string* error) {
    SimOptions o;
    bool framesGiven = false, hoursGiven = false, everyGiven = false;
    for (int i = 1; i < argc; ++i) {
        // --opt=value is the same as --opt value.
        const char* arg = argv[i];
        // Only words that begin with "--" are split, at the first '=', so a file name given as the
        // value may hold further ones.
        const char* equals = std::strncmp(arg, "--", 2) == 0 ? std::strchr(arg, '=') : nullptr;
        const std::string flag = equals ? std::string(arg, equals) : std::string(arg);
        if (flag == "--help" || flag == "-h" || flag == "--version") {
            // The comma operator sets the message and then returns false; the other refusals below
            // use the same form.
            if (equals) return *error = flag + " takes no value", false;
            (flag == "--version" ? o.version : o.help) = true;
            continue;
        }
        static const char* const takesValue[] = {"--seed", "--load", "--frames", "--hours", "--save",
                                                 "--csv",  "--every", "--feed",  "--clean", "--clock", "--graph", "--out"};
        bool known = false;
        for (const char* f : takesValue) known = known || flag == f;
        if (!known) return *error = "unknown option " + flag, false;
        if (!equals && i + 1 >= argc) return *error = flag + " needs a value", false;
        // The next word is taken whatever it looks like: in "--seed --load" the seed's value is
        // "--load", which Whole then refuses. Stepping i here keeps the loop from reading the
        // value as an option.
        const char* value = equals ? equals + 1 : argv[++i];
        int64_t n = 0;
        if (flag == "--seed") {
            if (!Whole(value, 0, UINT32_MAX, &n)) return *error = "--seed wants a whole number from 0 to 4294967295", false;
            o.seed = (uint32_t)n;
            o.seedGiven = true;
        } else if (flag == "--frames") {
            // --frames and --hours write the same field, so the flags beside them are what lets
            // the later check see that both were given.
            if (!Whole(value, 0, kMaxFrames, &o.frames)) return *error = "--frames wants a whole number of frames", false;
            framesGiven = true;
        } else if (flag == "--hours") {
            if (!Hours(value, &o.frames)) return *error = "--hours wants a number of hours, 0 or more", false;
            hoursGiven = true;
        } else if (flag == "--clock") {
            if (!Whole(value, 0, kLatestClock, &o.clock))
                return *error = "--clock wants whole seconds since 1970, 0 to 99999999999", false;
        } else if (flag == "--every") {
            if (!Whole(value, 1, kMaxFrames, &o.every)) return *error = "--every wants a whole number of frames, 1 or more", false;
            everyGiven = true;
        } else if (flag == "--clean") {
            if (!Whole(value, 1, kMaxFrames, &o.cleanEvery)) return *error = "--clean wants a whole number of frames, 1 or more", false;
        } else if (flag == "--feed") {
            FeedPlan plan;
            if (!Feed(value, &plan))
                return *error = std::string("--feed wants MIX:COUNT@EVERY (mix 0-99, 1-5000 pellets, every 1 or more frames), not ") + value, false;
            // Each --feed adds a plan, while a repeated option of another kind replaces its
            // earlier value.
            o.feeds.push_back(plan);
        } else {
            // An empty string in these fields means "not given" to the checks below and to the
            // run, so an empty name is refused here.
            if (!*value) return *error = flag + " needs a file name", false;
            std::string* field = flag == "--load" ? &o.load : flag == "--save" ? &o.save : flag == "--csv" ? &o.csv
                                 : flag == "--graph" ? &o.graph : &o.out;
            *field = value;
        }
    }
    // Help and version skip the checks on combinations, but a malformed option anywhere on the
    // line has already failed in the loop.
    if (o.help || o.version) return *options = o, true;
    if (framesGiven && hoursGiven) return *error = "give --frames or --hours, not both", false;
    o.lengthGiven = framesGiven || hoursGiven;
    if (!o.graph.empty() || !o.out.empty()) {
        if (o.graph.empty() || o.out.empty()) return *error = "--graph and --out go together", false;
        // cleanEvery and clock need no flag of their own: their defaults, 0 and -1, lie outside
        // the values their options accept.
        if (o.seedGiven || !o.load.empty() || o.lengthGiven || !o.save.empty() || !o.csv.empty() || everyGiven ||
            !o.feeds.empty() || o.cleanEvery || o.clock >= 0)
            return *error = "--graph draws a CSV and runs no world: give it only --out", false;
        return *options = o, true;
    }
    if (o.seedGiven && !o.load.empty()) return *error = "give --seed or --load, not both", false;
    if (everyGiven && o.csv.empty()) return *error = "--every needs --csv", false;
    *options = o;
    return true;
}
