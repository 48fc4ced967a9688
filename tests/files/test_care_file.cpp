// A world's care file: written beside the world, read back, refused when
// damaged (the world still opens, with care off), and absent for a world
// whose care was never set.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/care_file.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "support/file_bytes.h"
#include "world_fixture.h"

namespace {
// Saves and loads whole worlds and checks what becomes of the settings in sim.care, then tries
// their text form alone. SaveAllData writes the settings to a .care file beside the world's other
// files, and LoadAllData puts them back, or leaves care off when that file is absent or refused. A
// bad care file does not stop the world from loading; the cause is kept for LastCareRefusal. The
// text test calls ParseCare and FormatCare directly and needs no world.
struct CareFile : WorldFile {
    // Sets configured along with the values, since a world whose care was never set gets no file.
    // The schedule's own fields, counted, ran and stopped, are left for a test to set.
    static void SetCare(bool on, int mix, int count, int every, int clean) {
        CareState& c = sim.care;
        c.configured = true;
        c.on = on, c.mix = mix, c.count = count, c.everyMinutes = every, c.cleanMinutes = clean;
    }
};

TEST_F(CareFile, TheSettingsComeBackWithTheWorldAndTheScheduleStartsAgain) {
    BuildWorld();
    SetCare(true, 12, 40, 5, 10);
    // Values other than 0, so that the zeros after the load prove the schedule was reset; the file
    // has no place for them.
    sim.care.counted = sim.care.ran = 777;
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    EXPECT_EQ(ReadFile(Name(".care")), "Kelvora care 1\non 1\nfeed 12 40 5\nclean 10\n");
    OtherWorld();
    ASSERT_EQ(LoadAllData(base.c_str()), 1);
    const CareState& c = sim.care;
    EXPECT_TRUE(c.configured && c.on);
    EXPECT_EQ(c.mix, 12);
    EXPECT_EQ(c.count, 40);
    EXPECT_EQ(c.everyMinutes, 5);
    EXPECT_EQ(c.cleanMinutes, 10);
    EXPECT_EQ(c.counted, 0);
    EXPECT_EQ(c.ran, 0);
    EXPECT_FALSE(c.stopped);
    EXPECT_EQ(LastCareRefusal(), "");
}

TEST_F(CareFile, AWorldWithoutCareWritesNoneAndLoadsWithCareOff) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    EXPECT_FALSE(std::filesystem::exists(Name(".care")));
    // Turned on after the save, so the load has something to clear; a load that merely skipped the
    // absent file would leave care on.
    SetCare(true, 1, 2, 3, 4);
    ASSERT_EQ(LoadAllData(base.c_str()), 1);
    EXPECT_FALSE(sim.care.on);
    EXPECT_FALSE(sim.care.configured);
}

TEST_F(CareFile, AStaleCareFileOfAnEarlierWorldIsOverwrittenWithCareOff) {
    BuildWorld();
    // Valid and switched on, unlike the world about to be saved. If the save left this text in
    // place, the load would turn care on.
    ASSERT_TRUE(WriteFile(Name(".care"), "Kelvora care 1\non 1\nfeed 3 20 5\nclean 10\n"));
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    ASSERT_EQ(LoadAllData(base.c_str()), 1);
    EXPECT_FALSE(sim.care.on);
}

TEST_F(CareFile, ADamagedCareFileLeavesCareOffAndTheWorldOpens) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    // The feed line lacks its third number, the minutes between feedings.
    ASSERT_TRUE(WriteFile(Name(".care"), "Kelvora care 1\non 1\nfeed 3 20\nclean 10\n"));
    SetCare(true, 1, 2, 3, 4);
    ASSERT_EQ(LoadAllData(base.c_str()), 1);
    EXPECT_FALSE(sim.care.on);
    EXPECT_NE(LastCareRefusal().find(Name(".care")), std::string::npos) << LastCareRefusal();
    EXPECT_NE(LastCareRefusal().find("care is off"), std::string::npos) << LastCareRefusal();
    EXPECT_EQ(sim.grid.newTankCredit, 1) << "the world itself was loaded";
}

TEST(CareText, RefusesAnythingButTheFourLinesWithinTheLimits) {
    // The numbers out of range stand one past their limits where they can: mix 100 after 99, count
    // 5001 after 5000, 10081 minutes after 10080. Leading zeros, doubled or trailing spaces and
    // carriage returns are refused too, so a number or line has one accepted spelling.
    const char* damaged[] = {
        "",
        "Kelvora care 1",
        "Kelvora care 2\non 1\nfeed 3 20 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 20 5\nclean 10",           // no last line end
        "Kelvora care 1\non 1\nfeed 3 20 5\nclean 10\n\n",       // past the end
        "Kelvora care 1\r\non 1\r\nfeed 3 20 5\r\nclean 10\r\n",
        "Kelvora care 1\non 2\nfeed 3 20 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 100 20 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 5001 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 20 0\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 20 10081\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 20 5\nclean 10081\n",
        "Kelvora care 1\non 1\nfeed 3 -20 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 020 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3  20 5\nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 20 5 \nclean 10\n",
        "Kelvora care 1\non 1\nfeed 3 99999999999 5\nclean 10\n",
        "Kelvora care 1\nclean 10\non 1\nfeed 3 20 5\n",
        "Kelvora care 1\non 1\nfeeding 3 20 5\nclean 10\n",
    };
    for (const char* text : damaged) {
        CareState care;
        // A mark that none of the texts contains. Where only the clean line is bad, the mix 3
        // before it is valid, and a parser that stored fields as it went would overwrite the 42.
        care.mix = 42;
        std::string why;
        EXPECT_FALSE(ParseCare(text, &care, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(care.mix, 42) << "refused text changes nothing: " << text;
        EXPECT_FALSE(care.configured);
    }
    CareState care;
    std::string why;
    // The greatest values allowed, and a clean of 0, which is accepted although a feed interval of
    // 0 is not. Formatting the result must give the same text back.
    ASSERT_TRUE(ParseCare("Kelvora care 1\non 0\nfeed 99 5000 10080\nclean 0\n", &care, &why)) << why;
    EXPECT_EQ(FormatCare(care), "Kelvora care 1\non 0\nfeed 99 5000 10080\nclean 0\n");
}
}  // namespace
