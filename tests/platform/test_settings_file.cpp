// The settings file: what is read as settings, what is refused and why, and
// that writing it never leaves a half-written or lost file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/settings_file.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;

const std::string kTag = std::string(plat::kSettingsTag) + "\n";

TEST(SettingsFile, WhatIsReadAndWhatIsRefused) {
    struct Case {
        const char* what;
        // A std::string rather than a C string, because the NUL case must keep its fourth byte:
        // "a=1\0" is built with an explicit length of 4.
        std::string text;
        bool read;
        // Empty for accepted texts: find("") gives 0 for whatever the message holds, so the check
        // below passes without a special case.
        const char* reason;   // a part of the refusal's reason
        size_t entries;
    } cases[] = {
        {"tag only", kTag, true, "", 0},
        {"keys of every kind", kTag + "run_in_background=1\nlast_world=/a b/c=d\nnew.key-2=\n", true, "", 3},
        {"blank lines and CRLF endings", kTag + "\na=1\r\n\r\nb=2", true, "", 2},
        {"no tag: another program's file", "run_in_background=1\n", false, "not a Kelvora settings file", 0},
        {"a later format", "Kelvora settings 2\n", false, "not a Kelvora settings file", 0},
        {"empty", "", false, "empty", 0},
        {"a line without =", kTag + "a=1\nrubbish\n", false, "line 3", 0},
        {"an empty key", kTag + "=1\n", false, "line 2", 0},
        {"a key with a space", kTag + "run in background=1\n", false, "line 2", 0},
        {"a key given twice", kTag + "a=1\nb=2\na=3\n", false, "a is given twice", 0},
        {"a NUL byte", kTag + std::string("a=1\0", 4) + "\n", false, "NUL", 0},
        {"too large", kTag + "a=" + std::string(plat::kLargestSettingsFile, 'x') + "\n", false, "too large", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with one entry so that stale contents show: a refusal has to bring the size to 0,
        // and an accepted text must replace the entry, not add to it.
        plat::SettingList list{{"left", "over"}};
        std::string why;
        EXPECT_EQ(plat::ParseSettings(c.text, &list, &why), c.read) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(list.size(), c.entries);   // a refused file gives no settings at all
    }
}

TEST(SettingsFile, WrittenTextReadsBackInItsOrderWithoutWhatCannotBeRead) {
    // The two entries that cannot be stored, a value with a line break and a key with a space,
    // stand last. The three that survive therefore keep their indexes, and the loop below can
    // compare back[i] with list[i].
    const plat::SettingList list = {{"zeta", "1"}, {"last_world", "/home/u/my world=2"}, {"empty", ""},
                                    {"broken", "two\nlines"}, {"bad key", "x"}};
    const std::string text = plat::FormatSettings(list);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind(plat::kSettingsTag, 0), 0u);
    plat::SettingList back;
    std::string why;
    ASSERT_TRUE(plat::ParseSettings(text, &back, &why)) << why;
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].key, list[i].key);
        EXPECT_EQ(back[i].value, list[i].value);
    }
}

struct SettingsFolder : ::testing::Test {
    const std::string dir = TestFolder();
};

TEST_F(SettingsFolder, MissingReadAndRefusedFiles) {
    // One list serves all the reads: the good file leaves an entry in it, which the refused one
    // after it must clear.
    plat::SettingList list;
    std::string why;
    EXPECT_EQ(plat::ReadSettingsFile(dir + "/none", &list, &why), plat::SettingsRead::Missing);
    EXPECT_TRUE(list.empty());

    WriteFile(dir + "/good", kTag + "a=1\n");
    EXPECT_EQ(plat::ReadSettingsFile(dir + "/good", &list, &why), plat::SettingsRead::Read);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].value, "1");

    WriteFile(dir + "/foreign", "[Settings]\nscale=2\n");
    EXPECT_EQ(plat::ReadSettingsFile(dir + "/foreign", &list, &why), plat::SettingsRead::Refused);
    EXPECT_TRUE(list.empty());

    // A folder in the file's place is refused, not taken for no settings.
    fs::create_directory(dir + "/folder");
    EXPECT_EQ(plat::ReadSettingsFile(dir + "/folder", &list, &why), plat::SettingsRead::Refused);
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

TEST_F(SettingsFolder, WritingMakesTheFolderAndReplacesTheFileWhole) {
    const std::string path = dir + "/config/kelvora/settings";
    std::string why;
    // Neither config nor kelvora exists yet, so two levels of folder have to be made.
    ASSERT_TRUE(plat::WriteSettingsFile(path, {{"a", "1"}}, &why)) << why;
    struct stat info;
    ASSERT_EQ(stat((dir + "/config/kelvora").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);   // the user's own folder
    ASSERT_TRUE(plat::WriteSettingsFile(path, {{"a", "2"}, {"b", "3"}}, &why)) << why;
    // The second save has to drop a=1: the given list becomes the whole file and is not merged
    // with what was there.
    EXPECT_EQ(ReadFile(path), kTag + "a=2\nb=3\n");
    EXPECT_EQ(fs::directory_iterator(dir + "/config/kelvora")->path().filename(), "settings");   // no temporary left
}

TEST_F(SettingsFolder, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    std::string why;
    // The folder cannot be made: a regular file stands where it would go.
    WriteFile(dir + "/file", "x");
    EXPECT_FALSE(plat::WriteSettingsFile(dir + "/file/kelvora/settings", {{"a", "1"}}, &why));
    EXPECT_NE(why.find("cannot be made"), std::string::npos) << why;
    // A read-only settings file is the user's choice: kept as it is.
    const std::string path = dir + "/settings";
    WriteFile(path, kTag + "a=1\n");
    chmod(path.c_str(), 0444);
    // The mode alone would not stop a replacement by rename, which needs write permission on the
    // folder and not on the file, and root passes the mode in any case. The refusal has to come
    // from looking at the file's mode.
    EXPECT_FALSE(plat::WriteSettingsFile(path, {{"a", "2"}}, &why));
    EXPECT_NE(why.find("read-only"), std::string::npos) << why;
    EXPECT_EQ(ReadFile(path), kTag + "a=1\n");
    // The empty path is what SettingsPath gives when HOME and XDG_CONFIG_HOME are both unset.
    EXPECT_FALSE(plat::WriteSettingsFile("", {{"a", "2"}}, &why));   // no home at all
}

TEST(SettingsFile, ThePathFollowsTheDesktopsRules) {
    // Both are set at first, so the first expectation shows that an absolute XDG_CONFIG_HOME goes
    // before HOME; the steps below take away one source at a time.
    const ScopedEnv home{"HOME", "/home/someone"}, configHome{"XDG_CONFIG_HOME", "/cfg"};
    EXPECT_EQ(plat::SettingsPath(), "/cfg/kelvora/settings");
    setenv("XDG_CONFIG_HOME", "relative", 1);   // to be ignored
    EXPECT_EQ(plat::SettingsPath(), "/home/someone/.config/kelvora/settings");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(plat::SettingsPath(), "");
}
}  // namespace
