// The population page over the tank view: the graph of the current world's
// population as the aquarium has seen it since the world was made or opened.
#pragma once

struct VEXEL;

// Once a frame, after the view has run: takes in the tank's step, if one ran,
// and samples the population every so many steps. The history keeps a fixed
// number of samples; when it is full every two neighbours become one and the
// sampling slows to half, so the page always spans the whole time.
void RecordPopulationFrame();
// A new or opened world starts an empty history.
void ResetPopulationHistory();
// The page over the whole back buffer.
void DrawPopulationPage(VEXEL* v);
