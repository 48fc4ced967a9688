// kelvora-sim's command line: what each option sets, and the lines that make
// no sense refused with a reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/sim_options.h"
#include "batch/sim_progress.h"

namespace {
// Feeds argument lists to ParseSimOptions, then checks the SimOptions fields it fills or the error
// text it leaves on a refusal. Parse puts the program name in front, so a test lists just what a
// user would type after it. Some tests parse several lines into one SimOptions, while the refusal
// table starts each line with a fresh one. The last test needs no parsing: it checks ProgressLine,
// which makes its text from the frames done, the frames in total and the seconds gone.
bool Parse(std::vector<const char*> args, SimOptions* o, std::string* error) {
    // args is a copy, so the insertion leaves a caller's list, such as one in the refusal table,
    // as it was.
    args.insert(args.begin(), "kelvora-sim");
    return ParseSimOptions((int)args.size(), args.data(), o, error);
}

TEST(SimOptions, AFullRunLineSetsEveryField) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--seed", "42", "--frames", "1000000", "--save", "out/w", "--csv", "w.csv", "--every", "500",
                       "--feed", "3:20@1000", "--feed", "0:1@7", "--clean", "900", "--clock", "1800000000"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock, 1800000000);
    EXPECT_EQ(o.frames, 1000000);
    EXPECT_EQ(o.save, "out/w");
    EXPECT_EQ(o.csv, "w.csv");
    EXPECT_EQ(o.every, 500);
    // Each --feed adds a plan in the order typed: 3:20@1000 is mix 3, 20 pellets, every 1000
    // frames. The size is asserted because the lines below index both plans.
    ASSERT_EQ(o.feeds.size(), 2u);
    EXPECT_EQ(o.feeds[0].mix, 3);
    EXPECT_EQ(o.feeds[0].count, 20);
    EXPECT_EQ(o.feeds[0].every, 1000);
    EXPECT_EQ(o.feeds[1].every, 7);
    EXPECT_EQ(o.cleanEvery, 900);
}

TEST(SimOptions, HoursAreTankHoursOf360000Frames) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--load", "w.qvr", "--hours", "2.5"}, &o, &error)) << error;
    // 2.5 hours of 360000 frames are 900000; at 10 ms a frame, 360000 frames make one hour.
    EXPECT_EQ(o.frames, 900000);
    EXPECT_EQ(o.load, "w.qvr");
    ASSERT_TRUE(Parse({"--graph", "a.csv", "--out", "a.png"}, &o, &error)) << error;
    EXPECT_EQ(o.graph, "a.csv");
    EXPECT_EQ(o.out, "a.png");
    // Asking for help is a valid line even beside other options, so the caller must look at the
    // flag, not at the return value.
    ASSERT_TRUE(Parse({"--frames", "5", "--help"}, &o, &error));
    EXPECT_TRUE(o.help);
}

TEST(SimOptions, AValueAfterAnEqualsSignIsTheSameAsTheNextWord) {
    SimOptions spaced, joined;
    std::string error;
    ASSERT_TRUE(Parse({"--seed", "42", "--hours", "0.5", "--csv", "w.csv", "--every", "500", "--feed", "3:20@1000",
                       "--clean", "900", "--save", "a=b"},
                      &spaced, &error))
        << error;
    ASSERT_TRUE(Parse({"--seed=42", "--hours=0.5", "--csv=w.csv", "--every=500", "--feed=3:20@1000", "--clean=900",
                       "--save=a=b"},
                      &joined, &error))
        << error;
    EXPECT_EQ(joined.seed, spaced.seed);
    EXPECT_TRUE(joined.seedGiven);
    EXPECT_EQ(joined.frames, spaced.frames);
    EXPECT_EQ(joined.csv, spaced.csv);
    EXPECT_EQ(joined.every, spaced.every);
    ASSERT_EQ(joined.feeds.size(), 1u);
    EXPECT_EQ(joined.feeds[0].count, 20);
    EXPECT_EQ(joined.cleanEvery, spaced.cleanEvery);
    EXPECT_EQ(joined.save, "a=b");   // only the first '=' parts option from value
    // joined still holds the seed parsed above, and a seed with --load is refused on one line.
    // This passes only if the conflict is judged by the options of the present line.
    ASSERT_TRUE(Parse({"--load=w.qvr", "--version"}, &joined, &error)) << error;
    EXPECT_TRUE(joined.version);
    EXPECT_FALSE(joined.help);
}

TEST(SimOptions, EveryLineOfTheHelpFitsAnEightyColumnTerminal) {
    std::istringstream help(SimUsage());
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines) EXPECT_LE(line.size(), 80u) << line;
    // Without this an empty help text would pass, since the loop would have no line to measure.
    EXPECT_GT(lines, 10);
}

TEST(SimOptions, RefusesLinesThatMakeNoSense) {
    // reason is a fragment looked for anywhere in the error, so the wording around it may change,
    // but the message must still name the option or the rule broken.
    struct Case { std::vector<const char*> args; const char* reason; };
    // Each line should fail for its own reason alone: --every 0 comes with a --csv, so the value
    // is at fault and not a missing file, and the lines that run no world have both --graph and
    // --out. 4294967296 is 2^32, the first number a 32-bit seed cannot hold.
    const Case cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--speed", "3"}, "unknown option --speed"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--hours", "nan"}, "--hours"},
        {{"--hours", "-2"}, "--hours"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--every", "0", "--csv", "a"}, "--every"},
        {{"--every", "10"}, "--every needs --csv"},
        {{"--feed", "3:20"}, "MIX:COUNT@EVERY"},
        {{"--feed", "100:1@5"}, "MIX:COUNT@EVERY"},
        {{"--feed", "1:0@5"}, "MIX:COUNT@EVERY"},
        {{"--feed", "1:2@0"}, "MIX:COUNT@EVERY"},
        {{"--feed", "a:2@3"}, "MIX:COUNT@EVERY"},
        {{"--clean", "0"}, "--clean"},
        {{"--clock", "-1"}, "--clock"},
        {{"--clock", "100000000000"}, "--clock"},
        {{"--graph", "a.csv", "--out", "a.png", "--clock", "5"}, "runs no world"},
        {{"--frames", "5", "--hours", "1"}, "not both"},
        {{"--seed", "1", "--load", "w.qvr"}, "not both"},
        {{"--save", ""}, "needs a file name"},
        {{"--graph", "a.csv"}, "go together"},
        {{"--out", "a.png"}, "go together"},
        {{"--graph", "a.csv", "--out", "a.png", "--frames", "5"}, "runs no world"},
        {{"--seed="}, "--seed wants"},
        {{"--save="}, "needs a file name"},
        {{"--speed=3"}, "unknown option --speed"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--version=2"}, "--version takes no value"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the line before cannot satisfy the search.
        SimOptions o;
        std::string error;
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        EXPECT_FALSE(Parse(c.args, &o, &error)) << line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << line << "-> " << error;
    }
}

TEST(SimProgress, ShowsHowFarHowFastAndHowLongToGo) {
    // With no time gone there is no speed to divide by, so the time left shows dashes.
    EXPECT_EQ(ProgressLine(0, 1000, 0), "[..............................]   0.0%  0 frames/s  -:--:-- left");
    // Half of the 30 cells are filled. 500 frames in 0.5 s make 1000 a second, and the half second
    // still to go shows as 0:00:01, not as nothing.
    EXPECT_EQ(ProgressLine(500, 1000, 0.5), "[###############...............]  50.0%  1000 frames/s  0:00:01 left");
    EXPECT_EQ(ProgressLine(1000000, 1000000, 100),
              "[##############################] 100.0%  10000 frames/s  0:00:00 left");
    // 3600000 frames remain at 100 a second: 36000 seconds, or 10 hours. The share done is about
    // 0.003 %, too little for a cell or a decimal.
    EXPECT_EQ(ProgressLine(100, 3600100, 1), "[..............................]   0.0%  100 frames/s  10:00:00 left");
    // A run of no frames counts as finished instead of dividing by zero. The 39 characters are the
    // bar's 32, a space and the percentage's 6; the speed and time after them are left open.
    EXPECT_EQ(ProgressLine(0, 0, 0).substr(0, 39), "[##############################] 100.0%");
}
}  // namespace
