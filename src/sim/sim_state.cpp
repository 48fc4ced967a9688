/*
 * Keeps the simulation record at one fixed address, even when a reset rebuilds its contents.
 */
#include "sim/sim_state.h"

#include <memory>

SimState sim;

void ResetSimState() {
    std::destroy_at(&sim);
    std::construct_at(&sim);
}
