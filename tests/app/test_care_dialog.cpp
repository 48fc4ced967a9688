// The automatic care dialog, opened by A and answered on the headless
// backend, and the care it sets running in the tank view.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "command_fixture.h"
#include "views/care_line.h"

namespace {
using CareDialog = CommandFixture;

TEST_F(CareDialog, ALineOfFourNumbersSetsCareRunning) {
    headless::AnswerText(true, "3 20 5 10");
    Key(Letter('A'));
    ASSERT_EQ(headless::TextCalls().size(), 1u);
    EXPECT_EQ(headless::TextCalls()[0].caption, "Automatic Care");
    const CareState& c = sim.care;
    EXPECT_TRUE(c.on && c.configured);
    EXPECT_EQ(c.mix, 3);
    EXPECT_EQ(c.count, 20);
    EXPECT_EQ(c.everyMinutes, 5);
    EXPECT_EQ(c.cleanMinutes, 10);
    EXPECT_EQ(CareLine(c), "Care: mix 3, 20 every 5 min, clean 10 min");
    // The next frame of the tank view feeds at once, with no box.
    const size_t boxes = BoxCount();
    const int pellets = sim.substances.pelletCount;
    window->OnFrame(window->GetDC(), 0);
    EXPECT_EQ(sim.substances.pelletCount, pellets + 20);
    EXPECT_EQ(BoxCount(), boxes);
    // Opened again, the dialog shows what is set.
    Key(Letter('A'));
    ASSERT_EQ(headless::TextCalls().size(), 2u);
    EXPECT_EQ(headless::TextCalls()[1].text, "3 20 5 10");
    EXPECT_TRUE(sim.care.on) << "Cancel changes nothing";
}

TEST_F(CareDialog, ALineThatDoesNotReadIsSaidAndAskedAgain) {
    bool first = true;
    // Mix 10 is one past a new world's last mix.
    for (const char* typed : {"3 20 5", "3 20 0 10", "10 20 5 10", "3 20 5 10 1", "3 x 5 10", "-3 20 5 10", "3 5001 5 10"}) {
        if (!first) TearDown(), SetUp();
        first = false;
        headless::AnswerText(true, typed);
        headless::AnswerText(true, "0 0 1 0");
        Key(Letter('A'));
        ASSERT_EQ(headless::TextCalls().size(), 2u) << typed;
        EXPECT_EQ(headless::TextCalls()[1].text, typed) << "the dialog comes back with what was typed";
        EXPECT_NE(LastBoxText().find("four whole numbers"), std::string::npos) << typed;
        EXPECT_TRUE(sim.care.on);
        EXPECT_EQ(CareLine(sim.care), "Care: no feeding, no cleaning");
    }
}

TEST_F(CareDialog, AnEmptyLineTurnsCareOff) {
    headless::AnswerText(true, "1 5 1 0");
    Key(Letter('A'));
    ASSERT_TRUE(sim.care.on);
    headless::AnswerText(true, "  ");
    Key(Letter('A'));
    EXPECT_FALSE(sim.care.on);
    EXPECT_EQ(CareLine(sim.care), "");
}
}  // namespace
