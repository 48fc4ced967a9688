/*
 * Starts a world and then builds the views on it: the view state is reset before it is filled, and
 * SetUpLayout comes last because it reads the stone patterns and plant slots gathered just before.
 */
#include "views/new_world.h"

#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"
#include "sim/world_start.h"
#include "views/draw_list.h"
#include "views/layout.h"
#include "views/view_state.h"

void BuildNewWorld() {
    ResetViewState();
    ViewState& view = viewState;
    view.tileSheetPattern = StartNewWorld(ScreenSwimBounds());
    for (int r = 0; r < sprite::kStoneRows; ++r)
        for (int c = 0; c < sprite::kStoneColumns; ++c)
            view.stonePatternTable[sprite::kStoneColumns * r + c] = sprite::Stone(r, c);
    int plantSlots[kPlantTemplates];
    for (int k = 0; k < kPlantTemplates; ++k) plantSlots[k] = sim.scenery.plantTemplates[k].patternSlot;
    SetUpLayout(view.layout, view.stonePatternTable, plantSlots);
}
