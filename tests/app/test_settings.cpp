// The user's settings as the aquarium keeps them, the command line, running
// in the background, and opening a world at the start.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/settings.h"
#include "app/start_options.h"
#include "command_fixture.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "sim/tank_scenery.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;

// The file written, with the folders it goes in made first.
void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(WriteFile(path, text)) << path;
}
const std::string kTag = std::string(plat::kSettingsTag) + "\n";

// A config and a data folder of the test's own; the settings start unread.
struct OwnFolders {
    const std::string dir = TestSubfolder("home"), settings = dir + "/config/kelvora/settings";
    const ScopedEnv configHome{"XDG_CONFIG_HOME", dir + "/config"}, dataHome{"XDG_DATA_HOME", dir + "/data"};
    OwnFolders() { appSettings = AppSettings{}; }
    ~OwnFolders() {
        appSettings = AppSettings{};
        appState.startWorld.clear();
    }
};

struct Settings : ::testing::Test {
    OwnFolders folders;
};

TEST_F(Settings, ChangesAreWrittenAtOnceAndKeysOfLaterVersionsKept) {
    LoadSettings();   // none yet: nothing said, nothing written
    EXPECT_FALSE(fs::exists(folders.settings));
    EXPECT_FALSE(RunInBackgroundSetting());
    StoreRunInBackground(true);
    EXPECT_EQ(ReadFile(folders.settings), kTag + "run_in_background=1\n");

    Put(folders.settings, kTag + "window_scale=3\nrun_in_background=1\n");
    LoadSettings();
    EXPECT_TRUE(RunInBackgroundSetting());
    RememberLastWorld("/worlds/reef");
    StoreRunInBackground(false);
    EXPECT_EQ(ReadFile(folders.settings), kTag + "window_scale=3\nrun_in_background=0\nlast_world=/worlds/reef\n");
    LoadSettings();
    EXPECT_EQ(LastWorldSetting(), "/worlds/reef");
}

TEST_F(Settings, ADamagedOrForeignFileIsIgnoredWithOneLineAndLeftAsItIs) {
    for (const std::string& text : {kTag + "run_in_background=1\nrubbish\n", std::string("[General]\nscale=2\n")}) {
        Put(folders.settings, text);
        ::testing::internal::CaptureStderr();
        LoadSettings();
        StoreRunInBackground(true);   // kept for this run, not written over the file
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(folders.settings), std::string::npos) << said;
        EXPECT_TRUE(RunInBackgroundSetting());
        EXPECT_EQ(ReadFile(folders.settings), text);
    }
}

TEST_F(Settings, AValueNotUnderstoodOrAFolderNotWritableLetsTheProgramGoOn) {
    Put(folders.settings, kTag + "run_in_background=yes\n");
    LoadSettings();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RunInBackgroundSetting());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("run_in_background=yes"), std::string::npos);

    // The config folder's place is taken by a file: the settings cannot be kept.
    fs::remove_all(folders.dir + "/config");
    Put(folders.dir + "/config", "x");
    LoadSettings();
    ::testing::internal::CaptureStderr();
    StoreRunInBackground(true);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    EXPECT_TRUE(RunInBackgroundSetting());
}

TEST(StartCommandLine, WhatEachArgumentAsks) {
    struct Case {
        std::vector<const char*> args;
        StartOptions::Answer answer;
        bool continueLast;
        std::string world;
        size_t ignored;
    } cases[] = {
        {{}, StartOptions::Start, false, "", 0},
        {{"--help"}, StartOptions::Help, false, "", 0},
        {{"--version"}, StartOptions::Version, false, "", 0},
        {{"--continue"}, StartOptions::Start, true, "", 0},
        {{"reef.qvr"}, StartOptions::Start, false, "reef.qvr", 0},
        {{"--continue", "reef.qvr"}, StartOptions::Start, true, "reef.qvr", 0},
        {{"a.qvr", "b.qvr"}, StartOptions::Start, false, "a.qvr", 1},   // a file manager hands over one
        {{"--no-such-option", "-"}, StartOptions::Start, false, "-", 1},
        {{"--", "--help"}, StartOptions::Start, false, "--help", 0},     // a file of that name
        {{""}, StartOptions::Start, false, "", 1},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"kelvora"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
        const StartOptions o = ParseStartOptions((int)argv.size(), argv.data());
        EXPECT_EQ(o.answer, c.answer);
        EXPECT_EQ(o.continueLast, c.continueLast);
        EXPECT_EQ(o.world, c.world);
        EXPECT_EQ(o.ignored.size(), c.ignored);
    }
}

TEST_F(Settings, TheStartWorldIsAFullBasePathAndContinueTakesTheLastOne) {
    StartOptions named;
    named.world = "./worlds/old/../Reef.QVR";
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(StartWorld(named), std::string(here) + "/worlds/Reef");
    named.world = "/w/reef.dna";   // not a world's ending: part of the name
    EXPECT_EQ(StartWorld(named), "/w/reef.dna");
    named.continueLast = true;
    EXPECT_EQ(StartWorld(named), "/w/reef.dna");   // the file named wins

    StartOptions continuing;
    continuing.continueLast = true;
    LoadSettings();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartWorld(continuing), "");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no world"), std::string::npos);
    RememberLastWorld("/worlds/reef");
    EXPECT_EQ(StartWorld(continuing), "/worlds/reef");
}

// Running in the background: the window loses the focus to another one.
struct Background : CommandFixture {
    OwnFolders folders;
    void Focus(bool on) { WindowProc({plat::MsgActivateApp, on ? 1u : 0u, 0}); }
    int FramesShownIn(int frames) {
        const int before = headless::Window().presents;
        for (int i = 0; i < frames; ++i) IdleFrame(window.get());
        return headless::Window().presents - before;
    }
};

TEST_F(Background, TheKeyKeepsTheTankRunningUnfocusedButNotMinimisedAndIsRemembered) {
    LoadSettings();
    const std::string& title = headless::Window().title;
    Focus(false);
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Sleep)");
    EXPECT_EQ(FramesShownIn(10), 0);
    Focus(true);
    EXPECT_EQ(title, "Kelvora Ver. 1.0");

    Key(Letter('B'));
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Runs in background)");
    EXPECT_EQ(ReadFile(folders.settings), kTag + "run_in_background=1\n");
    Focus(false);
    EXPECT_EQ(window->RunState(), 0);
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Runs in background)");
    EXPECT_EQ(FramesShownIn(10), 10);

    WindowProc({plat::MsgSize, plat::SizeMinimized, 0});   // iconified: asleep, whatever the setting
    Focus(false);
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Sleep)");
    EXPECT_EQ(FramesShownIn(10), 0);
    WindowProc({plat::MsgSize, plat::SizeRestored, 0});
    EXPECT_EQ(FramesShownIn(10), 10);

    Key(plat::KeyEscape);   // pause still wins
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Pause)");
    Key(plat::KeyEscape);
    // Turned off while another window has the focus: asleep at once.
    window->SetRunInBackground(0);
    EXPECT_EQ(title, "Kelvora Ver. 1.0 (Sleep)");
    window->SetRunInBackground(1);
    EXPECT_EQ(window->RunState(), 0);
}

TEST_F(Settings, TheWindowScaleIsKeptAndAValueNotUnderstoodLeavesTheChoiceToTheDisplay) {
    LoadSettings();
    EXPECT_EQ(WindowScaleSetting(), 0);   // none kept: the display chooses
    for (int scale : {3, 1, 2}) {
        StoreWindowScale(scale);
        LoadSettings();
        EXPECT_EQ(WindowScaleSetting(), scale);
    }
    for (const char* value : {"0", "4", "2x", "-1", " 2"}) {
        Put(folders.settings, kTag + "window_scale=" + value + "\n");
        LoadSettings();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(WindowScaleSetting(), 0) << value;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(std::string("window_scale=") + value),
                  std::string::npos)
            << value;
    }
}

// Z steps the window through 1x, 2x and 3x, passing over a scale the desktop
// has no room for, and keeps the one taken.
struct Scale : CommandFixture {
    OwnFolders folders;
};

TEST_F(Scale, ZStepsThroughTheScalesThatFitAndKeepsTheOneTaken) {
    LoadSettings();
    struct Case { int largestFitting, from; std::vector<int> steps; } cases[] = {
        {3, 1, {2, 3, 1, 2}},
        {2, 1, {2, 1, 2}},   // no room for 3x: from 2x back to 1x
        {1, 1, {1, 1}},      // no room for more than 1x
        {2, 3, {1, 2}},      // a 3x kept from a larger display
    };
    for (const Case& c : cases) {
        headless::SetDisplayScales(1, 3);
        plat::WindowSetScale(c.from);
        headless::SetDisplayScales(1, c.largestFitting);
        for (int expected : c.steps) {
            Key(Letter('Z'));
            EXPECT_EQ(plat::WindowScale(), expected) << "room for " << c.largestFitting << "x";
            EXPECT_EQ(WindowScaleSetting(), expected);
        }
    }
    EXPECT_EQ(ReadFile(folders.settings), kTag + "window_scale=2\n");
}

// The whole program, started with a world to open.
struct OpeningAtTheStart : ::testing::Test {
    OwnFolders folders;
    int Run() {
        headless::QueueAt(6000, {plat::MsgClose, 0, 0});   // once the world exists
        return RunKelvora(nullptr, nullptr, 1);
    }
};

TEST_F(OpeningAtTheStart, TheNamedWorldTakesTheNewOnesPlaceAndIsRecordedWhenClosed) {
    const std::string base = folders.dir + "/reef";
    {
        headless::Reset();
        TankInstance app(nullptr, nullptr);
        TankApp window(-1, 0, nullptr);
        window.InitialiseAllData();
        std::snprintf(sim.scenery.tankName, sizeof sim.scenery.tankName, "Coral");
        std::snprintf(sim.creatures.creatures[3].name, sizeof sim.creatures.creatures[3].name, "Nemo");
        ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
        window.worldAtExit = TankApp::WorldDiscarded;
    }
    LoadSettings();
    headless::Reset();
    appState.startWorld = base;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(headless::Boxes().empty());   // a named world closes without asking
    EXPECT_STREQ(sim.scenery.tankName, "Coral");
    EXPECT_STREQ(sim.creatures.creatures[3].name, "Nemo");
    EXPECT_EQ(LastWorldSetting(), base);
    EXPECT_TRUE(appState.startWorld.empty());
}

TEST_F(OpeningAtTheStart, AFirstStartTakesTheDisplaysScaleAndAKeptOneWins) {
    struct Case { std::string kept; int forDisplay, largestFitting, taken; } cases[] = {
        {"", 2, 3, 2},    // a first start on a fine display
        {"", 1, 3, 1},
        {"1", 2, 3, 1},   // the user's choice over the display's
        {"3", 1, 3, 3},
        {"3", 2, 2, 2},   // kept on a larger desktop: the largest that fits here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Put(folders.settings, kTag + (c.kept.empty() ? "" : "window_scale=" + c.kept + "\n"));
        LoadSettings();
        headless::Reset();
        headless::SetDisplayScales(c.forDisplay, c.largestFitting);
        headless::AnswerBox(plat::AnswerDiscard);   // the new world has no name: the close asks
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(plat::WindowScale(), c.taken);
        EXPECT_EQ(WindowScaleSetting(), c.kept.empty() ? 0 : c.kept[0] - '0') << "a fallback is not kept";
    }
}

TEST_F(OpeningAtTheStart, AWorldThatDoesNotLoadIsSaidAndANewOneBuilt) {
    Put(folders.dir + "/broken.qvr", "not a world\n");
    LoadSettings();
    RememberLastWorld("/worlds/earlier");
    for (const std::string& base : {folders.dir + "/broken", folders.dir + "/missing"}) {
        SCOPED_TRACE(base);
        headless::Reset();
        appState.startWorld = base;
        headless::AnswerBox(plat::AnswerOk);        // the refusal
        headless::AnswerBox(plat::AnswerDiscard);   // the new world has no name: the close asks
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(), 0);
        ::testing::internal::GetCapturedStderr();
        ASSERT_GE(headless::Boxes().size(), 1u);
        EXPECT_EQ(headless::Boxes()[0].caption, "Open All Data");
        EXPECT_NE(headless::Boxes()[0].text.find(base + ".qvr"), std::string::npos) << headless::Boxes()[0].text;
        EXPECT_EQ(sim.creatures.creatureCount, 50);
        EXPECT_STREQ(sim.scenery.tankName, "NoName");
        EXPECT_EQ(ReadFile(folders.settings).find("broken"), std::string::npos);   // nothing closed to record
    }
    EXPECT_EQ(LastWorldSetting(), "/worlds/earlier");
}
}  // namespace
