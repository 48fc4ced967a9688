// Everything the simulation keeps between frames, in one record, so that a
// test or a new world starts from a clean state with one assignment.
#pragma once
#include <cstdint>

#include "sim/care_schedule.h"
#include "sim/creature.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/pellet_grid.h"
#include "sim/plant_absorption.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "sim/tank_sights.h"

struct SimState {
    CreatureTables creatures;
    SubstanceTables substances;
    TankScenery scenery;
    TankGrid grid;
    TankClockState clock;
    CareState care;                  // the window's automatic feeding and cleaning
    uint32_t randomState = 1;        // the one generator's state
    HeldTally heldTally;             // counts cached while a pass runs
    AbsorptionScratch absorption;    // scratch of the plant pass
    PelletGrid pelletGrid;           // scratch of the meeting pass
    TankSights sights;               // what the last step showed, for its picture
};
extern SimState sim;

// Starts the simulation from a clean record. The record is megabytes, too big
// for a temporary on the stack, so it is built anew in place.
void ResetSimState();
