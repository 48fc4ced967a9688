// The tests' own folders: whatever a test writes goes when the test ends, so
// that runs leave nothing in the temporary folder, and no two tests share one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;

TEST(TempFolders, AFolderGoesWithAllItHoldsUnlessItIsKept) {
    std::string gone, kept;
    {
        TempFolder folder("kelvora_scoped", TestFolder());
        gone = folder.Path();
        fs::create_directories(folder / "deep/er");
        ASSERT_TRUE(WriteFile(folder / "deep/er/file", "bytes"));
        EXPECT_EQ(ReadFile(folder / "deep/er/file"), "bytes");
        TempFolder other("kelvora_scoped", TestFolder());
        EXPECT_NE(other.Path(), folder.Path()) << "two folders of one name";
        kept = other.Keep();
    }
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::is_directory(kept));
}

TEST(TempFolders, ATestsFolderGoesWhenTheTestEnds) {
    const std::string first = TestFolder();
    EXPECT_EQ(TestTempBase("x"), first + "/x");
    EXPECT_TRUE(fs::is_directory(TestSubfolder("sub")));
    ASSERT_TRUE(WriteFile(TestTempBase() + ".txt", "left behind?"));
    // What the framework does once this test has passed.
    test_folder::TheEnder().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
    EXPECT_FALSE(fs::exists(first));
    const std::string second = TestFolder();
    EXPECT_NE(second, first);
    EXPECT_TRUE(fs::is_directory(second));
}
}  // namespace
