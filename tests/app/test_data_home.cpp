// Every test of the application runs with a data folder of its own: a window
// closed with a world in it keeps that world, and no test may write into the
// home of the user who runs them.
#include <gtest/gtest.h>

#include <memory>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {
class PrivateDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        folder = std::make_unique<TempFolder>("kelvora_app_data", ::testing::TempDir());
        home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", folder->Path());
    }
    void TearDown() override {
        home.reset();
        folder.reset();
    }

private:
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<ScopedEnv> home;
};
[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new PrivateDataHome);
}  // namespace
