// The tank floor: an 80 x 80 height field grown from one seed by sums of
// sines, drawn as 32 slices so that the depth sort can place each of them.
#pragma once

// Renews floorShape, terrain and the strips (new pattern slots unless
// keepSlots), then stands every plant on the new floor.
void BuildFloor(bool keepSlots);
// Draws strip k, the slice at row `row`, in blob pattern `colourPattern`.
void BuildFloorStrip(int strip, int colourPattern, int row);
void PlacePlantsOnFloor();
// The editor's changes of the floor: its shape's seed moved by step, or one
// of its red, green and blue levels set; either builds the floor anew.
void StepFloorSeed(int step);
void SetFloorLevel(int colour, int level);
// The floor height under (x, z), as a plant's foot reads it.
int FloorHeightUnder(int x, int z);
