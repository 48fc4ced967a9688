// The automatic care dialog, opened by A and answered on the headless
// backend, and the care it sets running in the tank view.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "command_fixture.h"
#include "views/care_line.h"

namespace {
using CareDialog = CommandFixture;

TEST_F(CareDialog, CareOnSetsTheScheduleRunningAndTheFormShowsItNextTime) {
    // The four texts answer the form's fields in order: mix, portions, minutes between feedings,
    // minutes between cleanings.
    headless::AnswerForm(plat::AnswerOk, {"3", "20", "5", "10"});
    Key(Letter('A'));
    ASSERT_EQ(headless::FormCalls().size(), 1u);
    const headless::FormCall& form = headless::FormCalls()[0];
    EXPECT_EQ(form.caption, "Automatic Care");
    EXPECT_EQ(form.okLabel, "Care On");
    EXPECT_EQ(form.discardLabel, "Care Off");
    EXPECT_EQ(form.labels.size(), 4u);
    const CareState& c = sim.care;
    EXPECT_TRUE(c.on && c.configured);
    EXPECT_EQ(c.mix, 3);
    EXPECT_EQ(c.count, 20);
    EXPECT_EQ(c.everyMinutes, 5);
    EXPECT_EQ(c.cleanMinutes, 10);
    EXPECT_EQ(CareLine(c), "Care: mix 3, 20 every 5 min, clean 10 min");
    // The next frame of the tank view feeds at once, with no box.
    const size_t boxes = BoxCount();
    // Counted after the dialog and before the frame, so the difference of 20 is what that single
    // frame fed.
    const int pellets = sim.substances.pelletCount;
    window->OnFrame(window->GetDC(), 0);
    EXPECT_EQ(sim.substances.pelletCount, pellets + 20);
    EXPECT_EQ(BoxCount(), boxes);
    // Opened again, the form shows what is set, and Cancel changes nothing.
    Key(Letter('A'));
    // No answer is queued for this second form, and the headless backend takes that as Cancel.
    ASSERT_EQ(headless::FormCalls().size(), 2u);
    EXPECT_EQ(headless::FormCalls()[1].texts, (std::vector<std::string>{"3", "20", "5", "10"}));
    EXPECT_TRUE(sim.care.on);
    EXPECT_EQ(sim.care.mix, 3);
}

TEST_F(CareDialog, AFieldThatDoesNotReadIsSaidAndTheFormComesBackWithIt) {
    // A new world has mixes 0 to 9.
    const std::vector<std::vector<std::string>> wrong = {
        {"10", "20", "5", "10"}, {"3", "5001", "5", "10"}, {"3", "20", "0", "10"}, {"3", "20", "5", "10081"},
        {"3", "", "5", "10"},    {"3", "2 0", "5", "10"},  {"-3", "20", "5", "10"}, {"3", "x", "5", "10"},
    };
    // The framework has already run SetUp for the first row. Each later row needs its own fresh
    // world and an empty list of form calls, or the count of two below would not hold.
    bool first = true;
    for (const std::vector<std::string>& typed : wrong) {
        if (!first) TearDown(), SetUp();
        first = false;
        headless::AnswerForm(plat::AnswerOk, typed);
        // The second answer is used by the same key press, after the first was refused. Spaces
        // around a number are accepted, unlike the one inside "2 0". Zero portions and zero
        // cleaning minutes are valid and switch that part off, while zero minutes between feedings
        // is refused, so 1 is given there.
        headless::AnswerForm(plat::AnswerOk, {" 9 ", "0", "1", "0"});
        Key(Letter('A'));
        ASSERT_EQ(headless::FormCalls().size(), 2u) << typed[0] << typed[1];
        EXPECT_EQ(headless::FormCalls()[1].texts, typed) << "the form comes back with what was typed";
        EXPECT_NE(LastBoxText().find("whole number"), std::string::npos);
        EXPECT_TRUE(sim.care.on);
        EXPECT_EQ(sim.care.mix, 9);
        EXPECT_EQ(CareLine(sim.care), "Care: no feeding, no cleaning");
    }
}

TEST_F(CareDialog, CareOffStopsItAndKeepsTheSettings) {
    headless::AnswerForm(plat::AnswerOk, {"1", "5", "1", "0"});
    Key(Letter('A'));
    ASSERT_TRUE(sim.care.on);
    // The sevens differ from all the settings in force, so a field taken over by mistake would
    // show.
    headless::AnswerForm(plat::AnswerDiscard, {"7", "7", "7", "7"});
    Key(Letter('A'));
    EXPECT_FALSE(sim.care.on);
    EXPECT_EQ(sim.care.mix, 1) << "what Care Off was given is not taken";
    EXPECT_EQ(CareLine(sim.care), "");
    // With care still on, 5 portions of mix 1 would be due at this first frame, so an unchanged
    // count shows that the schedule has stopped.
    const int pellets = sim.substances.pelletCount;
    window->OnFrame(window->GetDC(), 0);
    EXPECT_EQ(sim.substances.pelletCount, pellets);
}
}  // namespace
