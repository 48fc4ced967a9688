// The check that a refused load changed nothing; the snapshot it takes is
// support/state_bytes.h, which the fuzz targets share.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/state_bytes.h"

// Runs a load that must be refused: it returns 0 and changes nothing.
template <typename Load>
void ExpectRefusedUnchanged(Load&& load, const std::string& what) {
    const StateSnapshot before = StateSnapshot::Take();
    EXPECT_EQ(load(), 0) << what;
    EXPECT_TRUE(StateSnapshot::Take() == before) << what;
}
