// The small drawing toolkit every view shares: patterns, buttons, gauges, the
// pointer, and the pointer's position in the back buffer.
#pragma once

struct VEXEL;
struct PatternDraw;
struct PlacedSprite;

struct Point {
    int x, y;
};

void DrawPattern(VEXEL* v, const PatternDraw* d);
// Draws a button or icon. The scratch record's flags survive the call.
void DrawPlacedSprite(const PlacedSprite* s, VEXEL* v, PatternDraw* scratch);
// A horizontal bar about 5 x |value| pixels long: to the right of x for
// positive values, to the left otherwise.
void DrawGauge(VEXEL* v, int x, int y, int scale, float value);
// Client coordinates to back-buffer coordinates, by the buffer's scale.
void WindowToBuffer(const VEXEL* v, Point* p);
// The pointer in back-buffer coordinates.
Point PointerInBuffer(const VEXEL* v);
// Where a click points: the pointer in back-buffer coordinates moved by
// (+4, +7), the tip of the pointer picture.
Point ClickPointerPos(const VEXEL* v);
// The software pointer (pattern 7), drawn only while the system cursor is hidden.
void DrawSoftwarePointer(VEXEL* v, bool systemCursorHidden);
// The height above the tank bottom of the top of the stone pile at (x, z), or 0.
int StoneTopAt(int x, int z);
