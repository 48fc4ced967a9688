/*
 * Checks the text CareLine builds from a CareState, one table row at a time.
 */
#include "views/care_line.h"

#include <gtest/gtest.h>

namespace {
TEST(CareLine, TellsWhatRunsWhatIsLeftOutAndWhyCareStopped) {
    // A stop outranks the feeding text: row four still has 20 pellets every 5 minutes, yet only
    // the missing mix is told.
    struct Case { bool on, stopped; int mix, count, every, clean; const char* line; };
    const Case cases[] = {
        {true, false, 3, 20, 5, 10, "Care: mix 3, 20 every 5 min, clean 10 min"},
        {true, false, 3, 0, 5, 10, "Care: no feeding, clean 10 min"},
        {true, false, 99, 5000, 10080, 0, "Care: mix 99, 5000 every 10080 min, no cleaning"},
        {true, true, 12, 20, 5, 10, "Care stopped: the world has no mix 12"},
        {false, false, 3, 20, 5, 10, ""},
    };
    // Care is configured in each row, so the empty line comes from `on` being false.
    for (const Case& c : cases) {
        CareState care;
        care.configured = true;
        care.on = c.on, care.stopped = c.stopped;
        care.mix = c.mix, care.count = c.count, care.everyMinutes = c.every, care.cleanMinutes = c.clean;
        EXPECT_EQ(CareLine(care), c.line);
    }
}
}  // namespace
