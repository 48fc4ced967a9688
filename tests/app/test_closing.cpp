// Closing the window and being told to end: what is asked, while the window
// is still there, and what is kept of the world afterwards.
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "files/files_state.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;

// Names of the entries directly in the folder, subfolders included but not entered. A folder that
// does not exist gives an empty list, so callers can ask about one that the program may never have
// made. The result is sorted because directory iteration has no fixed order and the tests compare
// whole lists.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Closing : CommandFixture {
    // Declaration order matters: data and dataHome are built from dir. As members they are all
    // ready before SetUp starts the program, so an automatic save goes under the test's folder and
    // not into the user's own data.
    const std::string dir = TestFolder(), data = dir + "/data/kelvora";
    const ScopedEnv dataHome{"XDG_DATA_HOME", dir + "/data"};
    void Close() { WindowProc({plat::MsgClose, 0, 0}); }
    bool Running() const { return headless::Window().exists; }
};

// Each row starts its own program, closes it with one set of answers and then checks both what the
// close did and what the end of the program adds to it.
TEST_F(Closing, AnUnnamedWorldAsksWhileTheWindowIsShownAndCancelKeepsItRunning) {
    struct Case {
        const char* what;
        int box;                                    // the close box's answer
        // The flag says whether a file was chosen; the name is relative to dir and is empty when
        // the chooser was left.
        std::vector<std::pair<bool, std::string>> files;   // the chooser's answers
        bool chooserMissing;
        bool running;                               // still running with its world after the close
        std::vector<std::string> inDir;             // saved by the close itself
        bool savedAtExitInData;                     // an automatic name at the end
    } cases[] = {
        {"Cancel", plat::AnswerCancel, {}, false, true, {}, false},
        {"Save, chooser left without a name", plat::AnswerOk, {{false, ""}}, false, true, {}, false},
        {"Save under a chosen name", plat::AnswerOk, {{true, "kept.qvr"}}, false, false,
         {"kept.qvr", "kept_4_4_4.dna", "kept_4_4_4.env", "kept_4_4_4.kvr"}, false},
        {"Save with no chooser to ask", plat::AnswerOk, {}, true, false, {}, true},
        {"Don't Save", plat::AnswerDiscard, {}, false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous program is taken down by hand, window before app as in TearDown, and its
        // world is marked as discarded first. Only then are the folder emptied and the backend
        // reset, so that files and recorded boxes belong to this row alone.
        window->worldAtExit = TankApp::WorldDiscarded;
        window.reset();
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        headless::Reset();
        app = std::make_unique<TankInstance>(nullptr, nullptr);
        window = std::make_unique<TankApp>(-1, 0, nullptr);
        window->InitialiseAllData();
        const int creatures = sim.creatures.creatureCount;
        headless::AnswerBox(c.box);
        // A name is made into a full path only when a file was chosen; otherwise the empty text is
        // passed on as it is.
        for (const auto& f : c.files) headless::AnswerFile(f.first, f.first ? dir + "/" + f.second : f.second);
        headless::SetFileChooserMissing(c.chooserMissing);

        Close();
        ASSERT_EQ(headless::Boxes().size(), 1u);
        const headless::BoxCall& box = headless::Boxes()[0];
        EXPECT_EQ(box.buttons, plat::BoxSaveDiscardCancel);
        EXPECT_TRUE(box.windowShown) << "asked before the window went";
        for (const headless::FileCall& f : headless::FileCalls()) EXPECT_TRUE(f.windowShown);
        // Save asks for a file exactly once, and the attempt is counted even where the chooser is
        // missing. Cancel and Don't Save never get that far.
        EXPECT_EQ(headless::FileCalls().size(), c.box == plat::AnswerOk ? 1u : 0u);
        EXPECT_EQ(Running(), c.running);
        EXPECT_EQ(sim.creatures.creatureCount, creatures) << "the world is the same";

        if (c.running) {
            EXPECT_TRUE(FilesIn(dir).empty()) << "nothing is saved while the program goes on";
            continue;
        }
        ::testing::internal::CaptureStderr();
        // This is true for Don't Save as well: a world given up on purpose is not a failure to
        // keep it. Standard error is captured because a save under an automatic name reports its
        // path there.
        EXPECT_TRUE(window->KeepWorldAtExit());
        ::testing::internal::GetCapturedStderr();
        std::vector<std::string> inDir = c.inDir;
        // The data home lies inside dir, so an automatic save shows up there as the folder "data",
        // with its four files two levels further down.
        if (c.savedAtExitInData) inDir.push_back("data");
        std::sort(inDir.begin(), inDir.end());
        EXPECT_EQ(FilesIn(dir), inDir) << "a world saved at the close is not saved again at the end";
        EXPECT_EQ(FilesIn(data).size(), c.savedAtExitInData ? 4u : 0u);
    }
}

TEST_F(Closing, ASaveThatFailsInTheCloseBoxSaysSoAndKeepsRunning) {
    headless::AnswerBox(plat::AnswerOk);
    // The parent folders do not exist and the save does not create them, which makes it fail.
    headless::AnswerFile(true, dir + "/missing/folder/kept.qvr");
    Close();
    EXPECT_TRUE(Running());
    // The first box is the question about saving, the second reports the failure with the full
    // path.
    ASSERT_EQ(headless::Boxes().size(), 2u);
    EXPECT_NE(headless::Boxes()[1].text.find(dir + "/missing/folder/kept.qvr"), std::string::npos)
        << headless::Boxes()[1].text;
    EXPECT_TRUE(FilesIn(dir).empty());
}

TEST_F(Closing, ANamedWorldIsSavedUnderItsNameWithoutAsking) {
    // The document name carries no extension: the save adds .qvr to it, and _4_4_4 with an
    // extension for the other three files.
    std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s/named", dir.c_str());
    Close();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(headless::Boxes().empty());
    EXPECT_TRUE(headless::FileCalls().empty());
    EXPECT_TRUE(window->KeepWorldAtExit());
    // The exact list also shows that no "data" folder appeared, so the end of the program made no
    // second copy under an automatic name.
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"named.qvr", "named_4_4_4.dna", "named_4_4_4.env",
                                                      "named_4_4_4.kvr"}));
}

// A signal at logout or shut-down: nobody may be there to answer.
TEST_F(Closing, BeingToldToEndSavesAnUnnamedWorldUnderANewNameAskingNothing) {
    WindowProc({plat::MsgEndSession, 0, 0});
    EXPECT_FALSE(Running());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(window->KeepWorldAtExit());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(headless::Boxes().empty());
    EXPECT_TRUE(headless::FileCalls().empty());
    // The count must hold before the first name is used below. In the sorted list a dot comes
    // before an underscore, so the .qvr file is first, and its path is the one reported.
    ASSERT_EQ(FilesIn(data).size(), 4u);
    EXPECT_NE(said.find(data + "/" + FilesIn(data)[0]), std::string::npos) << said;
}

// The whole program: the exit code tells the shell whether the world was kept.
TEST(ClosingProgram, TheExitCodeSaysWhetherTheWorldWasKept) {
    // No fixture is used here, because RunKelvora builds and takes down the whole program itself.
    const std::string dir = TestFolder();
    const std::string blocked = dir + "/file";
    ASSERT_TRUE(WriteFile(blocked, ""));
    struct Case {
        const char* what;
        std::string dataHome;
        int code;
    } cases[] = {
        {"saved", dir + "/data", 0},
        {"no folder to save in", blocked + "/data", 1},   // under a regular file: nothing can be made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        const ScopedEnv dataHome{"XDG_DATA_HOME", c.dataHome};
        // Queued before the run, since RunKelvora returns only when the program has ended.
        headless::QueueAt(6000, {plat::MsgEndSession, 0, 0});   // once the world exists
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunKelvora(nullptr, nullptr, 1), c.code);
        ::testing::internal::GetCapturedStderr();
    }
    // The second row had nowhere to write, so these four files come from the first.
    EXPECT_EQ(FilesIn(dir + "/data/kelvora").size(), 4u);
}
}  // namespace
