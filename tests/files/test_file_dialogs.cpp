// The creature and all-data operations without a path ask for one: what the
// chooser is shown, what a cancel leaves, how a chosen name becomes a world's
// base path, and the save at the end that never loses a world.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/dna_file.h"
#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/state_snapshot.h"
#include "files/world_file.h"
#include "platform/headless/headless.h"
#include "sim/sim_state.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"
#include "tank_world.h"

namespace {
namespace fs = std::filesystem;

// Answers the headless file chooser by script, runs an operation that was given no path or the
// save at program end, and then looks at the files written and at filesState. The fixture begins
// with cleared file state, three creatures and a grid with one tank at cell 4, 4, 4, so a saved
// world is four files. Answers must be queued before the operation runs, and FileCalls tells
// afterwards what was asked. Saves at the end that cannot use the world's name go to
// dir/data/kelvora, as XDG_DATA_HOME is pointed below the test's folder.
struct FileDialogs : TankWorld {
    const std::string dir = TestSubfolder("dir");
    // Comes after dir because members are initialised in the order of declaration and this value
    // is built from dir.
    const ScopedEnv dataHome{"XDG_DATA_HOME", dir + "/data"};

    void SetUp() override {
        TankWorld::SetUp();
        filesState = FilesState();
        Populate(3);
        CreatureTables& c = sim.creatures;
        for (int k = 0; k < kMaxCreatures; ++k) c.creatureSlots[k] = c.creatures[k].patternSlot;
        sim.grid.tankX = sim.grid.tankY = sim.grid.tankZ = 4;
        sim.grid.tankExists[CellIndex(4, 4, 4)] = 1;
    }
    // Gives an empty list for a folder that does not exist, where directory_iterator would throw.
    // The names are sorted because the iterator's order is unspecified; subfolders are listed as
    // well.
    std::vector<std::string> FilesIn(const std::string& folder) const {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> WorldFiles(const std::string& name) {
        return {name + ".qvr", name + "_4_4_4.dna", name + "_4_4_4.env", name + "_4_4_4.kvr"};
    }
};

TEST_F(FileDialogs, EachOperationShowsItsChooserAndACancelWritesAndChangesNothing) {
    const std::vector<std::string> dnaFilter = {"DNA Data (*.dna)", "*.dna", "All Files (*.*)", "*.*"};
    const std::vector<std::string> worldFilter = {"Qvr Data (*.qvr)", "*.qvr", "All Files (*.*)", "*.*"};
    // The cases mix null and an empty path, since either means that the chooser is asked.
    struct Case {
        const char* title;
        std::function<int()> run;
        bool save;
        std::vector<std::string> filter;
        const char* defaultExt;
    } cases[] = {
        {"Save DNA as ...", [] { return SaveDna(nullptr); }, true, dnaFilter, "dna"},
        {"Load DNA", [] { return LoadDna(""); }, false, dnaFilter, ""},
        {"Save All Data as ...", [] { return SaveAllData(""); }, true, worldFilter, ""},
        {"Open All Data as ...", [] { return LoadAllData(nullptr); }, false, worldFilter, ""},
    };
    std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s", "kept");
    for (const Case& c : cases) {
        headless::Reset();
        // A leftover path is planted so that the check for an emptied buffer proves something; it
        // goes in before the snapshot.
        std::snprintf(filesState.dialogPath, sizeof filesState.dialogPath, "%s/stale", dir.c_str());
        headless::AnswerFile(false, "");
        const StateSnapshot before = StateSnapshot::Take();
        EXPECT_EQ(c.run(), 0) << c.title;
        ASSERT_EQ(headless::FileCalls().size(), 1u) << c.title;
        const headless::FileCall& call = headless::FileCalls()[0];
        EXPECT_EQ(call.title, c.title);
        EXPECT_EQ(call.save, c.save) << c.title;
        EXPECT_EQ(call.filter, c.filter) << c.title;
        EXPECT_EQ(call.defaultExt, c.defaultExt) << c.title;
        // The old name is gone from the dialog's buffer; nothing else changed.
        EXPECT_STREQ(filesState.dialogPath, "") << c.title;
        // The emptied buffer is the one change allowed, so it is undone here; otherwise the
        // comparison with the snapshot would fail on it.
        std::snprintf(filesState.dialogPath, sizeof filesState.dialogPath, "%s/stale", dir.c_str());
        EXPECT_TRUE(before == StateSnapshot::Take()) << c.title;
        EXPECT_TRUE(FilesIn(dir).empty()) << c.title;
    }
}

TEST_F(FileDialogs, AChosenNameLosesOnlyAQvrEndingToBecomeTheWorldsName) {
    // One ending goes, in either case of letters: Reef.QVR gives Reef, x.qvr.qvr gives x.qvr, and
    // a.b keeps its dot. The plain name and the one with the ending thus lead to the same four
    // files.
    struct Case { const char* chosen; const char* base; } cases[] = {
        {"ocean", "ocean"}, {"ocean.qvr", "ocean"}, {"Reef.QVR", "Reef"}, {"a.b", "a.b"}, {"x.qvr.qvr", "x.qvr"},
    };
    for (const Case& c : cases) {
        headless::AnswerFile(true, dir + "/" + c.chosen);
        ASSERT_EQ(SaveAllData(nullptr), 1) << c.chosen;
        EXPECT_EQ(filesState.documentName, dir + "/" + c.base) << c.chosen;
        EXPECT_EQ(filesState.basePath, dir + "/" + c.base) << c.chosen;
        for (const std::string& name : WorldFiles(dir + "/" + c.base))
            EXPECT_TRUE(fs::is_regular_file(name)) << c.chosen << ": " << name;
    }
}

TEST_F(FileDialogs, ChosenFilesAreSavedAndLoadedBack) {
    headless::AnswerFile(true, dir + "/three.dna");
    ASSERT_EQ(SaveDna(nullptr), 1);
    EXPECT_EQ(filesState.dnaPath, dir + "/three.dna");
    headless::AnswerFile(true, dir + "/world.qvr");
    ASSERT_EQ(SaveAllData(""), 1);

    // Seven creatures replace the three saved, so a count of 3 can come from the file alone.
    Populate(7);
    headless::AnswerFile(true, dir + "/three.dna");
    ASSERT_EQ(LoadDna(nullptr), 1);
    EXPECT_EQ(sim.creatures.creatureCount, 3);
    filesState = FilesState();
    Populate(7);
    // The file on disk is world.qvr. The ending is cut and the world opened by its base name, so
    // this spelling finds it on a file system that tells case apart.
    headless::AnswerFile(true, dir + "/world.QVR");
    ASSERT_EQ(LoadAllData(nullptr), 1);
    EXPECT_EQ(sim.creatures.creatureCount, 3);
    EXPECT_EQ(filesState.documentName, dir + "/world");
}

TEST_F(FileDialogs, TheSaveAtTheEndKeepsTheWorldAskingNothing) {
    const std::string data = dir + "/data/kelvora";
    // 1000000 s after 1970: 12 January 1970, 13:46:40.
    const std::string stamped = "world-19700112-134640";
    struct Case {
        const char* what;
        const char* documentName;   // relative to dir; null for none
        bool chooserMissing;
        std::vector<std::pair<bool, std::string>> answers;
        int result;
        std::vector<std::string> inDir, inData;
    } cases[] = {
        {"under its name, asking nothing", "named", false, {}, 1, WorldFiles("named"), {}},
        // Nobody may be there to answer: a chooser that would answer is not asked.
        {"no name", nullptr, false, {{true, dir + "/chosen.qvr"}}, 1, {}, WorldFiles(stamped)},
        {"no chooser", nullptr, true, {}, 1, {}, WorldFiles(stamped)},
        {"its name cannot be written", "missing/named", false, {}, 1, {}, WorldFiles(stamped)},
    };
    for (const Case& c : cases) {
        headless::Reset();
        headless::SetWallSeconds(1000000);
        fs::remove_all(dir);
        fs::create_directories(dir);
        filesState = FilesState();
        if (c.documentName)
            std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s/%s", dir.c_str(),
                          c.documentName);
        headless::SetFileChooserMissing(c.chooserMissing);
        for (const auto& a : c.answers) headless::AnswerFile(a.first, a.second);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(SaveWorldAtExit(), c.result) << c.what;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(headless::FileCalls().empty()) << c.what;
        std::vector<std::string> inDir = c.inDir;
        if (!c.inData.empty()) inDir.push_back("data");
        std::sort(inDir.begin(), inDir.end());
        std::vector<std::string> inData = c.inData;
        std::sort(inData.begin(), inData.end());
        EXPECT_EQ(FilesIn(dir), inDir) << c.what;
        EXPECT_EQ(FilesIn(data), inData) << c.what;
        if (!c.inData.empty()) {
            EXPECT_NE(said.find(data + "/" + stamped + ".qvr"), std::string::npos) << c.what << ": " << said;
        }
    }
}

TEST_F(FileDialogs, AWorldSavedAtTheEndNeverReplacesOneSavedThereBefore) {
    // The clock is not set here: the names below rely on the fixture's clock standing at 1000000
    // s.
    headless::SetFileChooserMissing(true);
    ASSERT_EQ(SaveWorldAtExit(), 1);
    filesState = FilesState();   // another run of the program, in the same second
    ASSERT_EQ(SaveWorldAtExit(), 1);
    const std::string data = dir + "/data/kelvora/";
    EXPECT_TRUE(fs::is_regular_file(data + "world-19700112-134640.qvr"));
    // The number is part of the base name, so it stands before the cell numbers of the tank files.
    EXPECT_TRUE(fs::is_regular_file(data + "world-19700112-134640-2.qvr"));
    EXPECT_TRUE(fs::is_regular_file(data + "world-19700112-134640-2_4_4_4.kvr"));
}

// Two windows closed in the same second, with no chooser: two worlds, each
// whole, neither written over the other.
TEST_F(FileDialogs, TwoProgramsEndingInTheSameSecondSaveTwoWorlds) {
    headless::SetFileChooserMissing(true);
    // A starting gate: nothing is ever written to the pipe. Both children wait in read until the
    // last write end is closed, and then save at nearly the same time.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t programs[2];
    for (int k = 0; k < 2; ++k) {
        programs[k] = fork();
        if (programs[k] == 0) {
            sim.creatures.nameCounter = 100 + k;   // tells the two worlds apart
            // A child holds its own copy of the write end. Left open, it would keep read from
            // seeing the end of the pipe, and the child would wait for ever.
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 0) _exit(3);
            ::testing::internal::CaptureStderr();
            // _exit leaves at once, without running exit handlers or the fixture's clean-up in
            // this copy of the parent.
            _exit(SaveWorldAtExit() == 1 ? 0 : 1);
        }
    }
    close(go[0]);
    // Opens the gate: the parent's copy is the last one once both children have closed theirs, so
    // read returns 0.
    close(go[1]);
    for (pid_t program : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string data = dir + "/data/kelvora/";
    std::vector<std::string> counters;
    for (const char* name : {"world-19700112-134640", "world-19700112-134640-2"}) {
        for (const std::string& file : WorldFiles(data + name)) EXPECT_TRUE(fs::is_regular_file(file)) << file;
        counters.push_back(Lines(ReadFile(data + name + ".qvr")).at(4));
    }
    // Either child may win the plain name, so the order is not fixed. Finding both counters shows
    // that neither world was written over the other.
    std::sort(counters.begin(), counters.end());
    EXPECT_EQ(counters, (std::vector<std::string>{"100", "101"}));
}

// The world's name cannot be written at the end (its index is a folder):
// the world saved in the data folder instead has every tank, the ones only
// on disk copied from the old name.
TEST_F(FileDialogs, TheSaveAtTheEndUnderANewNameTakesEveryTankAlong) {
    const std::string old = dir + "/old";
    std::snprintf(filesState.basePath, sizeof filesState.basePath, "%s", old.c_str());
    std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s", old.c_str());
    sim.grid.tankExists[CellIndex(4, 4, 5)] = 1;
    // These texts are no real tank data, so they arrive unchanged only if the files are copied as
    // bytes and not read and written anew.
    for (const char* ext : {".dna", ".env", ".kvr"}) WriteFile(old + "_4_4_5" + ext, std::string("other") + ext);
    // A folder of the index's name makes that write fail, which sends the save to the data folder.
    fs::create_directory(old + ".qvr");
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(SaveWorldAtExit(), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(old + ".qvr is a folder"), std::string::npos) << said;
    const std::string saved = dir + "/data/kelvora/world-19700112-134640";
    for (const std::string& file : WorldFiles(saved)) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    for (const char* ext : {".dna", ".env", ".kvr"})
        EXPECT_EQ(ReadFile(saved + "_4_4_5" + ext), std::string("other") + ext);
}
}  // namespace
