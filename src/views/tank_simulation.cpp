/*
 * Runs one step of the current tank without drawing and keeps its counts for the statistics panel.
 */
#include "views/tank_simulation.h"

#include "files/tank_moves.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "views/view_state.h"

TankPassCounts SimulateTank(int64_t now, const TankPassHooks& hooks) {
    ViewState& s = viewState;
    s.roomCount = RoomCount();
    GrantNewTankCredit();
    const TankPassCounts counts = RunTankPasses(now, sim.grid.arrivals[CurrentCell()], WallExit, hooks);
    s.living = counts.living;
    s.born = counts.born;
    return counts;
}

TankPassCounts SimulateTankViewFrame() {
    AutoTour();
    const TankPassCounts counts = SimulateTank(TankClockNow());
    // Taken after the step, so the grid holds the number of creatures the step left.
    sim.grid.tankPopulation[CurrentCell()] = sim.creatures.creatureCount;
    return counts;
}
