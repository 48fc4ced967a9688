// The tables of a program that has just built its world, kept to start each
// run from the same place: a fresh program, but for the pictures of the slots
// a load draws again. Free of the test framework, so that the fuzz targets use
// it too.
#pragma once
#include <memory>

#include "files/files_state.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "sim/sim_state.h"
#include "views/view_state.h"

struct BuiltWorld {
    std::unique_ptr<SimState> simTables;
    std::unique_ptr<ViewState> viewTables;
    int slotEnd = 0;   // the pattern slots in use once the world was built

    static BuiltWorld Take() {
        return {std::make_unique<SimState>(sim), std::make_unique<ViewState>(viewState), gfx.patterns.slotCount};
    }
    // The tables as they were taken, the files' record empty, and every
    // pattern slot drawn since then freed.
    void Restore() const {
        PatFreeFrom(slotEnd);
        sim = *simTables;
        viewState = *viewTables;
        filesState = FilesState{};
    }
};
