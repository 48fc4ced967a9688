// The file chooser is zenity, a program we start; a stand-in on PATH notes the
// arguments it was given and answers as a user would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;

// Runs plat::ChooseFile against a shell script named zenity and checks the arguments it passes,
// the path it writes back and how a cancel is told from a failure. Except where the program is
// meant to be absent, a test writes the script with FakeZenity, calls ChooseFile, then looks at
// the buffer or at what Args reads back. Script and test meet in one folder, found through
// KELVORA_TEST_DIR. The filter holds label and pattern pairs, each string ended by a zero byte;
// the literal's own terminator closes the list.
const char kDnaFilter[] = "DNA Data (*.dna)\0*.dna\0All Files (*.*)\0*.*\0";

class FileChooser : public ::testing::Test {
protected:
    // The stand-in writes its arguments one a line, then runs `answer`.
    void FakeZenity(const std::string& answer) {
        // The quoted $@ keeps an argument with spaces on one line, and > empties the file first,
        // so args describes the latest run. A failed ASSERT_TRUE leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(WriteScript(dir + "/bin/zenity", "printf '%s\\n' \"$@\" > \"$KELVORA_TEST_DIR/args\"\n" + answer));
    }
    std::vector<std::string> Args() {
        std::vector<std::string> lines;
        std::string all = ReadFile(dir + "/args");
        // Relies on printf ending the last argument with a newline too: end + 1 then equals
        // all.size() and the loop stops.
        for (size_t start = 0; start < all.size();) {
            size_t end = all.find('\n', start);
            lines.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
    const std::string dir = TestFolder();
    const ScopedEnv searchPath{"PATH", PathWithFirst(TestSubfolder("bin"))}, dataHome{"XDG_DATA_HOME", dir + "/data"},
        testDir{"KELVORA_TEST_DIR", dir};
};

TEST_F(FileChooser, ASaveStartsInTheDataFolderThenWhereTheLastFileWasChosen) {
    fs::create_directory(dir + "/reef.d");
    FakeZenity("echo \"$KELVORA_TEST_DIR/reef.d/world\"");
    char path[260] = "old";
    ASSERT_TRUE(plat::ChooseFile(true, "Save DNA as ...", kDnaFilter, "*.dna", path, sizeof path));
    // The name had no extension (the dot of its folder is not one): the default one is added.
    EXPECT_EQ(std::string(path), dir + "/reef.d/world.dna");
    // The pattern *.* reaches zenity as *, which also matches names without a dot. The order
    // counts, as whole vectors are compared.
    const std::vector<std::string> expected = {
        "--file-selection", "--save", "--confirm-overwrite", "--title=Save DNA as ...",
        "--filename=" + dir + "/data/kelvora/",
        "--file-filter=DNA Data (*.dna) | *.dna", "--file-filter=All Files (*.*) | *"};
    EXPECT_EQ(Args(), expected);
    struct stat info;
    ASSERT_EQ(stat((dir + "/data/kelvora").c_str(), &info), 0) << "the data folder was not made";
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    FakeZenity("echo \"$KELVORA_TEST_DIR/b.dna\"");
    ASSERT_TRUE(plat::ChooseFile(false, "Load DNA", kDnaFilter, "", path, sizeof path));
    EXPECT_EQ(std::string(path), dir + "/b.dna");
    // The start folder is now that of the save above, so the two calls must stay in this order.
    const std::vector<std::string> open = {"--file-selection", "--title=Load DNA", "--filename=" + dir + "/reef.d/",
                                           "--file-filter=DNA Data (*.dna) | *.dna",
                                           "--file-filter=All Files (*.*) | *"};
    EXPECT_EQ(Args(), open);
}

TEST_F(FileChooser, TheChosenNameKeepsItsOwnExtensionAndAnOpenAddsNone) {
    // /w/.hidden gets .dna because a dot that opens a name starts no extension.
    struct Case { bool save; const char* defaultExt; const char* chosen; const char* expected; } cases[] = {
        {true, "dna", "/w/a.txt", "/w/a.txt"},
        {true, "dna", "/w/a", "/w/a.dna"},
        {true, "", "/w/a", "/w/a"},
        {true, "dna", "/w/.hidden", "/w/.hidden.dna"},
        {false, "dna", "/w/a", "/w/a"},
    };
    for (const Case& c : cases) {
        FakeZenity(std::string("echo '") + c.chosen + "'");
        char path[260] = "";
        ASSERT_TRUE(plat::ChooseFile(c.save, "t", kDnaFilter, c.defaultExt, path, sizeof path)) << c.chosen;
        EXPECT_STREQ(path, c.expected) << c.chosen;
    }
}

// A title reaches the chooser as it is: nothing in it is run.
TEST_F(FileChooser, TheTitleIsAnArgumentNotAShellCommand) {
    FakeZenity("echo /w/a");
    char path[260] = "";
    // Both forms of command substitution plus unbalanced quotes: a shell that parsed this would
    // create the file ran or stop at the quotes.
    const std::string title = "$(touch \"$KELVORA_TEST_DIR/ran\"); `touch \"$KELVORA_TEST_DIR/ran\"` 'x\"";
    ASSERT_TRUE(plat::ChooseFile(false, title.c_str(), kDnaFilter, "", path, sizeof path));
    EXPECT_EQ(Args().at(1), "--title=" + title);
    EXPECT_FALSE(fs::exists(dir + "/ran"));
}

TEST_F(FileChooser, ACancelIsNoFailureButAChooserThatFailsOrGivesTooLongANameIs) {
    // /w/abcdefghi has 12 characters and cannot fit 10. /w/abc needs 7 bytes with its terminator
    // and would fit 8, but /w/abc.dna needs 11.
    struct Case { const char* what; const char* answer; size_t capacity; bool failed; } cases[] = {
        {"cancelled", "exit 1", 260, false},
        {"an empty answer", "exit 0", 260, false},
        {"no display", "echo cannot open display >&2; exit 255", 260, true},
        {"a name that fills the buffer", "echo /w/abcdefghi", 10, true},
        {"a name that fits only without the extension", "echo /w/abc", 8, true},
    };
    for (const Case& c : cases) {
        FakeZenity(c.answer);
        char path[260] = "unchanged";
        EXPECT_FALSE(plat::ChooseFile(true, "t", kDnaFilter, "dna", path, c.capacity)) << c.what;
        EXPECT_STREQ(path, "unchanged") << c.what;
        EXPECT_EQ(plat::ChooseFileFailed(), c.failed) << c.what;
    }
}

TEST_F(FileChooser, WithoutZenityNoneIsShownAndThatIsSaidOnce) {
    // This test writes no script, so with bin as the whole PATH there is no zenity to find.
    setenv("PATH", (dir + "/bin").c_str(), 1);
    char path[260] = "unchanged";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::ChooseFile(true, "t", kDnaFilter, "dna", path, sizeof path));
    EXPECT_TRUE(plat::ChooseFileFailed());
    EXPECT_FALSE(plat::ChooseFile(false, "t", kDnaFilter, "", path, sizeof path));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(path, "unchanged");
    EXPECT_NE(said.find("no file chooser"), std::string::npos) << said;
    // First and last occurrence at the same place means the message came once over both calls.
    EXPECT_EQ(said.find("no file chooser"), said.rfind("no file chooser")) << said;
}

}  // namespace
