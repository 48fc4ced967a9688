// Every test of the application runs with a data folder of its own: a window
// closed with a world in it keeps that world, and no test may write into the
// home of the user who runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
class PrivateDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        folder = ::testing::TempDir() + "kelvora_app_data_" + std::to_string(getpid());
        std::filesystem::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

private:
    std::string folder;
};
[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new PrivateDataHome);
}  // namespace
