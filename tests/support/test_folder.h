// The running test's own folder: made on first use, and removed with all it
// holds when the test ends, or kept and named in the output when the test
// failed, for a look at what it wrote. ctest runs the tests of one program
// side by side, and two builds' tests may run at the same time: no two tests
// share a folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_folder.h"

namespace test_folder {
// Ends the folder of each test as the test ends; registered with the first
// folder, and owned by the framework from then on.
struct Ender : ::testing::EmptyTestEventListener {
    std::unique_ptr<TempFolder> current;
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (current && test.result()->Failed())
            std::printf("the files of %s.%s are kept in %s\n", test.test_suite_name(), test.name(),
                        current->Keep().c_str());
        current.reset();
    }
};
inline Ender& TheEnder() {
    static Ender* ender = [] {
        auto* made = new Ender;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *ender;
}
}  // namespace test_folder

inline const std::string& TestFolder() {
    test_folder::Ender& ender = test_folder::TheEnder();
    if (!ender.current) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "kelvora";
        if (test) name = name + "_" + test->test_suite_name() + "_" + test->name();
        for (char& c : name)
            if (c == '/') c = '_';   // the parts of a parameterised test's name
        ender.current = std::make_unique<TempFolder>(name, ::testing::TempDir());
    }
    return ender.current->Path();
}

// A file name in the test's folder, to which the test adds its endings.
inline std::string TestTempBase(const char* prefix = "kelvora") { return TestFolder() + "/" + prefix; }

// A folder of that name made in the test's folder.
inline std::string TestSubfolder(const char* name) {
    const std::string folder = TestFolder() + "/" + name;
    std::filesystem::create_directories(folder);
    return folder;
}
