// A ring around the shape one entry of the draw list paints, drawn over
// everything already in the buffer: it shows where an object lies even when
// the floor or other objects cover it.
#pragma once
#include "views/draw_list.h"

struct VEXEL;

// Rings the pixels `item` would paint in rows 0 to bottom - 1: the two
// pixels nearest its shape become `colour`, the next one `edge`. The
// shape's own pixels and the rest of the buffer stay as they are.
void DrawItemOutline(const DrawItem& item, VEXEL* v, int bottom, int colour, int edge);
