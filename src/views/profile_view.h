// The hidden profile page, reached from the profile spot of the creature
// list past its first page: a made-up creature's portrait and pastimes,
// laid out like a creature's page, with gauges that flicker.
#pragma once

struct VEXEL;

// One frame of the profile page.
void DrawProfilePage(VEXEL* v);
