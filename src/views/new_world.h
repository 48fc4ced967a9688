// A new world: the simulation's (sim/world_start.h) with the views of a new
// world, the panel and the on-screen controls.
#pragma once

// Builds it all for the tank the screen shows.
void BuildNewWorld();
