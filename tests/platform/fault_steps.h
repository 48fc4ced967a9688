// Runs an act of writing files with a failure injected at each of its steps
// in turn (the first, then the second, ...) until a run ends before the
// armed step, which is then the whole act done without a fault.
#pragma once
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/fault_point.h"

// act returns whether it succeeded; afterFailure(step, ok) checks what a
// failure there left (ok: what the act said of itself). Returns the number of steps of the whole act.
inline int FailAtEachStep(const std::function<bool()>& act, const std::function<void(int step, bool ok)>& afterFailure,
                          int error = ENOSPC) {
    for (int step = 1; step < 10000; ++step) {
        plat::ArmFault(step, plat::Fault::Fail, error);
        const bool ok = act();
        const int taken = plat::FaultStepsTaken();
        plat::ArmFault(0, plat::Fault::Fail);
        if (taken < step) {
            EXPECT_TRUE(ok) << "the act without a fault";
            return taken;
        }
        afterFailure(step, ok);
    }
    ADD_FAILURE() << "the act never ended";
    return 0;
}

// The temporary files of saves left beside `path` (named after a file of
// its folder whose name starts as path's does, then ".part-").
inline int TemporariesBeside(const std::string& path) {
    const std::filesystem::path p(path);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(p.parent_path())) {
        const std::string name = entry.path().filename().string();
        count += name.rfind(p.filename().string(), 0) == 0 && name.find(".part-") != std::string::npos;
    }
    return count;
}
