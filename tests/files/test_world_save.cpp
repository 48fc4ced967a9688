// A save of a world is one act: a kill or a failure at any step, two
// programs saving at once, or something planted in place of a file never
// leave a world that is neither the old nor the new one; the writer never
// writes what its loaders would refuse; a save under a new name takes every
// tank along.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/fault_steps.h"
#include "world_fixture.h"

namespace {
namespace fs = std::filesystem;
using FileSet = std::map<std::string, std::string>;   // path -> contents; absent files are not listed

struct WorldSaving : WorldFile {
    const std::string dir = TestSubfolder("dir");
    void SetUp() override {
        WorldFile::SetUp();
        base = dir + "/w";
    }

    // Every file of the world `of` in the folder.
    FileSet Read(const std::string& of) const {
        FileSet files;
        const std::string name = fs::path(of).filename().string();
        for (const auto& e : fs::directory_iterator(fs::path(of).parent_path()))
            if (e.path().filename().string().rfind(name, 0) == 0) files[e.path().string()] = ReadFile(e.path().string());
        return files;
    }
    static void Restore(const std::string& of, const FileSet& files) {
        const std::string name = fs::path(of).filename().string();
        for (const auto& e : fs::directory_iterator(fs::path(of).parent_path()))
            if (e.path().filename().string().rfind(name, 0) == 0) fs::remove_all(e.path());
        for (const auto& [path, text] : files) WriteFile(path, text);
    }
    // The world loaded by another program (a child, so that this one keeps
    // its tables): true when it loaded.
    static bool LoadsElsewhere(const std::string& of) {
        const pid_t child = fork();
        if (child == 0) _exit(LoadAllData(of.c_str()) == 1 ? 0 : 1);
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // What Change changes, to be put back.
    struct Changed {
        int population, pellets, stones;
        int64_t offset, counter;
    };
    // A changed world that writes different files; returns what it was.
    static Changed Change(const Changed& to = {21, 1, 1, -5, 78}) {
        const Changed was = {sim.grid.tankPopulation[CellIndex(4, 5, 7)], sim.substances.pelletCount,
                             sim.scenery.stoneCount, (int64_t)sim.clock.timeOffset, (int64_t)sim.creatures.nameCounter};
        sim.grid.tankPopulation[CellIndex(4, 5, 7)] = to.population;
        sim.substances.pelletCount = to.pellets;
        sim.scenery.stoneCount = to.stones;
        sim.clock.timeOffset = to.offset;
        sim.creatures.nameCounter = to.counter;
        return was;
    }
    // Files for the two other tanks of BuildWorld under `of`, told apart.
    static void OtherTankFiles(const std::string& of) {
        for (const char* cell : {"_4_5_7", "_3_5_6"})
            for (const char* ext : {".dna", ".env", ".kvr"}) WriteFile(of + cell + ext, std::string("tank") + cell + ext);
    }
};

// Kills the save at each of its steps in turn (a forked saver dies there);
// after each, another program loads the world, which must then be all old or
// all new, with nothing of the save left beside it.
void KillAtEachStep(const std::string& target, const FileSet& before, const FileSet& after, int leastSteps,
                    const std::function<bool()>& wholeLoads) {
    int step = 1;
    for (;; ++step) {
        WorldSaving::Restore(target, before);
        const pid_t child = fork();
        if (child == 0) {
            plat::ArmFault(step, plat::Fault::Kill);
            _exit(SaveAllData(target.c_str()) == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the save without a kill";
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << step;
        const bool loads = wholeLoads();
        FileSet now;
        for (const auto& e : fs::directory_iterator(fs::path(target).parent_path()))
            if (e.path().filename().string().rfind(fs::path(target).filename().string(), 0) == 0)
                now[e.path().string()] = ReadFile(e.path().string());
        EXPECT_TRUE(now == before || now == after) << "killed at step " << step << ": a mix of two saves, or leftovers";
        EXPECT_EQ(loads, !now.empty()) << step;
    }
    EXPECT_GT(step, leastSteps) << "every write and every rename is a step";
}

TEST_F(WorldSaving, AKillAtAnyStepLeavesTheOldWorldOrTheNewWhole) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    const FileSet before = Read(base);
    Change();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    const FileSet after = Read(base);
    ASSERT_NE(before, after);
    KillAtEachStep(base, before, after, 4 * 2 + 4, [&] { return LoadsElsewhere(base); });
}

// Under a new name the other tanks are copied in the same act: a kill
// leaves nothing under the new name, or the whole world there.
TEST_F(WorldSaving, AKillDuringASaveUnderANewNameLeavesNothingThereOrTheWholeWorld) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    OtherTankFiles(base);
    const FileSet old = Read(base);
    Change();
    const std::string as = dir + "/as";
    const FilesState named = filesState;
    ASSERT_EQ(SaveAllData(as.c_str()), 1) << LastSaveFailure();
    const FileSet after = Read(as);
    EXPECT_EQ(after.size(), 10u) << "the index and three tanks of three files";
    EXPECT_EQ(after.at(as + "_4_5_7.env"), "tank_4_5_7.env");
    EXPECT_EQ(after.at(as + "_3_5_6.kvr"), "tank_3_5_6.kvr");
    filesState = named;
    KillAtEachStep(as, {}, after, 10 * 2 + 10, [&] { return LoadsElsewhere(as); });
    EXPECT_EQ(Read(base), old) << "the world under its old name is untouched";
}

TEST_F(WorldSaving, AFailureAtAnyStepSaysWhichFileAndWhyAndLeavesAWholeWorld) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1) << LastSaveFailure();
    const FileSet before = Read(base);
    Change();
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    const FileSet after = Read(base);
    Restore(base, before);
    FailAtEachStep([&] { return SaveAllData(base.c_str()) == 1; },
                   [&](int step, bool ok) {
                       const std::string why = LastSaveFailure();
                       if (!ok) {
                           EXPECT_NE(why.find(dir), std::string::npos) << step << ": " << why;
                           EXPECT_NE(why.find(std::strerror(ENOSPC)), std::string::npos) << step << ": " << why;
                       }
                       EXPECT_TRUE(LoadsElsewhere(base)) << step;
                       const FileSet now = Read(base);
                       EXPECT_TRUE(now == before || now == after) << step << ": " << why;
                       EXPECT_TRUE(!ok || now == after) << step;
                       Restore(base, before);
                   });
}

// Two programs save one world at once, again and again, while a third
// loads it: every save and every load succeeds, and the world on disk is
// always one of the two.
TEST_F(WorldSaving, TwoProgramsSavingOneWorldTakeTurns) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    const FileSet first = Read(base);
    const Changed was = Change();
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    const FileSet second = Read(base);
    for (int round = 0; round < 10; ++round) {
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t programs[3];
        for (int k = 0; k < 3; ++k) {
            programs[k] = fork();
            if (programs[k] == 0) {
                if (k == 0) Change(was);   // the first world again, in this saver only
                close(go[1]);
                char c;
                if (read(go[0], &c, 1) != 0) _exit(3);
                bool ok = true;
                for (int n = 0; n < 8; ++n)
                    ok = (k < 2 ? SaveAllData(base.c_str()) : LoadAllData(base.c_str())) == 1 && ok;
                _exit(ok ? 0 : 1);
            }
        }
        close(go[0]);
        close(go[1]);   // all start now
        for (pid_t program : programs) {
            int status = 0;
            ASSERT_EQ(waitpid(program, &status, 0), program);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const FileSet now = Read(base);
        EXPECT_TRUE(now == first || now == second) << "round " << round;
        EXPECT_TRUE(LoadsElsewhere(base)) << "round " << round;
    }
}

// Something in place of one of the four files (planted by another user
// when we are root): the save refuses, says which and why, and changes
// nothing, neither the other files nor what was planted or linked to.
TEST_F(WorldSaving, AnythingButARegularFileOfOursInPlaceOfAWorldFileRefusesTheWholeSave) {
    BuildWorld();
    const std::string secret = dir + "/secret";
    WriteFile(secret, "private");
    chmod(dir.c_str(), 01777);
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    const FileSet good = Read(base);
    Change();
    struct Kind {
        const char* what;
        const char* reason;
        std::function<void(const std::string&)> plant;
        bool asOtherUser;
    };
    const Kind kinds[] = {
        {"link", "symbolic link", [&](const std::string& p) { (void)!symlink(secret.c_str(), p.c_str()); }, true},
        {"folder", "is a folder", [](const std::string& p) { mkdir(p.c_str(), 0777); }, false},
        {"fifo", "not a regular file", [](const std::string& p) { mkfifo(p.c_str(), 0666); }, false},
        {"read-only", "read-only", [](const std::string& p) { WriteFile(p, "old"), chmod(p.c_str(), 0444); }, false},
        {"another user's", "another user", [](const std::string& p) { WriteFile(p, "old"), chmod(p.c_str(), 0666); }, true},
    };
    for (const Kind& kind : kinds) {
        if (kind.asOtherUser && std::string(kind.what) != "link" && geteuid() != 0) continue;
        for (const std::string& file : Files()) {
            Restore(base, good);
            fs::remove(file);
            if (kind.asOtherUser && geteuid() == 0) {
                const pid_t child = fork();
                if (child == 0) {
                    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
                    kind.plant(file);
                    _exit(0);
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            } else {
                kind.plant(file);
            }
            struct stat planted;
            ASSERT_EQ(lstat(file.c_str(), &planted), 0);
            EXPECT_EQ(SaveAllData(base.c_str()), 0) << kind.what << " " << file;
            const std::string why = LastSaveFailure();
            EXPECT_NE(why.find(file), std::string::npos) << why;
            EXPECT_NE(why.find(kind.reason), std::string::npos) << why;
            struct stat still;
            ASSERT_EQ(lstat(file.c_str(), &still), 0);
            EXPECT_EQ(still.st_ino, planted.st_ino) << kind.what << " " << file;
            for (const std::string& other : Files()) {
                if (other == file) continue;
                EXPECT_EQ(ReadFile(other), good.at(other)) << kind.what << " " << file;
            }
            EXPECT_EQ(ReadFile(secret), "private");
            EXPECT_EQ(TemporariesBeside(base), 0) << kind.what << " " << file;
        }
    }
}

// A value the loaders refuse is refused by the writer, with the file's name
// and the reason; nothing is written.
TEST_F(WorldSaving, TheWriterRefusesAnyValueItsLoaderWouldRefuse) {
    struct Case {
        const char* what;
        const char* file;   // the ending of the refused file
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"a negative floor seed", ".kvr", [] { sim.scenery.floorSeed = -1; }},
        {"a negative name counter", ".qvr", [] { sim.creatures.nameCounter = -1; }},
        {"arrivals past a tank's table", ".qvr", [] { sim.grid.arrivals[CellIndex(4, 5, 7)] = 51; }},
        {"a creature slot held twice", ".dna",
         [] { sim.creatures.creatures[1].patternSlot = sim.creatures.creatures[0].patternSlot; }},
        {"a particle held by a creature the tank lacks", ".env",
         [] { sim.substances.particles[4][0].holder = 3; }},
    };
    for (const Case& c : cases) {
        BuildWorld();
        ASSERT_EQ(SaveAllData(base.c_str()), 1) << c.what << ": " << LastSaveFailure();
        const FileSet good = Read(base);
        c.spoil();
        EXPECT_EQ(SaveAllData(base.c_str()), 0) << c.what;
        const std::string why = LastSaveFailure();
        EXPECT_NE(why.find(std::string(c.file) + ": "), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(why.find("could not load again"), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(Read(base), good) << c.what;
    }
}
}  // namespace
