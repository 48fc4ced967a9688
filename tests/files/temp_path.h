// A file name in the temporary folder that no other test shares: ctest runs
// the tests of one program side by side, and two builds' tests may run at the
// same time.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

inline std::string TestTempBase(const char* prefix = "kelvora") {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + prefix + "_" + test->test_suite_name() + "_" + test->name() + "_" +
           std::to_string(getpid());
}
