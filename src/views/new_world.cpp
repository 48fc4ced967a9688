#include "views/new_world.h"

#include "sim/sim_state.h"
#include "sim/tank_scenery.h"
#include "sim/world_start.h"
#include "views/draw_list.h"
#include "views/layout.h"
#include "views/view_state.h"

void BuildNewWorld() {
    ResetViewState();
    ViewState& view = viewState;
    view.tileSheetPattern = StartNewWorld(ScreenSwimBounds());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) view.stonePatternTable[6 * r + c] = 469 + 24 * r + c;
    int plantSlots[kPlantTemplates];
    for (int k = 0; k < kPlantTemplates; ++k) plantSlots[k] = sim.scenery.plantTemplates[k].patternSlot;
    SetUpLayout(view.layout, view.stonePatternTable, plantSlots);
}
