// Files replaced only whole, only when the name holds a regular file of ours,
// and never through a link another user planted in a shared folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/fault_steps.h"
#include "platform/safe_file.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

namespace {
constexpr uid_t kOtherUser = 65534;

bool Save(const std::string& path, const char* text, std::string* why = nullptr) {
    plat::SafeFile f;
    if (f.Open(path.c_str())) f.Print("%s", text);
    const bool ok = f.Commit();
    if (why) *why = f.Why();
    return ok;
}

// A folder anyone may write in, as /tmp is: where another user can plant.
struct SharedFolder : ::testing::Test {
    std::string dir;
    void SetUp() override {
        dir = TestSubfolder("shared");
        chmod(dir.c_str(), 01777);
    }
    std::string In(const char* name) const { return dir + "/" + name; }

    // Runs `plant` as another user when we are root (so what it makes is
    // theirs), else as ourselves. False when it could not run.
    bool AsAnotherUser(const std::function<bool()>& plant) {
        if (geteuid() != 0) return plant();
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(2);
            _exit(plant() ? 0 : 1);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(SharedFolder, APlantedLinkIsNeitherFollowedNorReplaced) {
    const std::string secret = In("secret"), world = In("world.qvr"), linked = In("linked.qvr");
    WriteFile(secret, "private");
    chmod(secret.c_str(), 0600);
    ASSERT_TRUE(AsAnotherUser([&] {
        // The names every save of world.qvr used to write through, and a
        // link standing for a whole file.
        return symlink(secret.c_str(), (world + ".part").c_str()) == 0 && symlink(secret.c_str(), linked.c_str()) == 0;
    }));
    ASSERT_TRUE(Save(world, "fresh\n"));
    EXPECT_EQ(ReadFile(world), "fresh\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(world)));
    struct stat st;
    ASSERT_EQ(lstat(world.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, geteuid()) << "the new file is ours";
    std::string why;
    EXPECT_FALSE(Save(linked, "fresh\n", &why));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    EXPECT_TRUE(std::filesystem::is_symlink(linked));
    EXPECT_EQ(ReadFile(secret), "private");
}

// Each case puts something in place of the file; the save refuses it with
// the reason and leaves it as it was.
TEST_F(SharedFolder, OnlyARegularWritableFileOfOursIsReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
        bool otherUser;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { mkdir(p.c_str(), 0700); }, "is a folder", false},
        {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "not a regular file", false},
        {"read-only", [](const std::string& p) { WriteFile(p, "old"), chmod(p.c_str(), 0444); }, "read-only", false},
        {"theirs", [](const std::string& p) { WriteFile(p, "old"), chmod(p.c_str(), 0666); }, "another user", true},
    };
    for (const Case& c : cases) {
        const std::string path = In(c.name);
        if (c.otherUser) {
            if (geteuid() != 0) continue;   // only root can be another user here
            ASSERT_TRUE(AsAnotherUser([&] { return c.make(path), true; })) << c.name;
        } else {
            c.make(path);
        }
        struct stat before, after;
        ASSERT_EQ(lstat(path.c_str(), &before), 0) << c.name;
        std::string why;
        EXPECT_FALSE(Save(path, "fresh", &why)) << c.name;
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        ASSERT_EQ(lstat(path.c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(TemporariesBeside(path), 0) << c.name;
    }
}

TEST_F(SharedFolder, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    const std::string fresh = In("fresh"), kept = In("kept");
    const mode_t old = umask(027);
    ASSERT_TRUE(Save(fresh, "a"));
    WriteFile(kept, "old");
    chmod(kept.c_str(), 0600);
    ASSERT_TRUE(Save(kept, "new"));
    umask(old);
    struct stat st;
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(kept), "new");
}

TEST_F(SharedFolder, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy) {
    const std::string path = In("notes");
    WriteFile(path, "old");
    std::string why;
    FailAtEachStep([&] { return Save(path, "new", &why); },
                   [&](int step, bool ok) {
                       EXPECT_FALSE(ok) << step;
                       EXPECT_EQ(ReadFile(path), "old") << step;
                       EXPECT_NE(why.find(path + ": " + std::strerror(EIO)), std::string::npos) << why;
                       EXPECT_EQ(TemporariesBeside(path), 0) << step;
                   },
                   EIO);
    EXPECT_EQ(ReadFile(path), "new");
}
}  // namespace

