// The small drawing toolkit every view shares: patterns, buttons, gauges, the
// pointer, and the pointer's position in the back buffer.
#pragma once

struct VEXEL;
struct PatternDraw;
struct PlacedSprite;

struct Point {
    int x, y;
};

// One pattern or label as a view draws it, shown to the draw watcher.
struct ViewDraw {
    int pattern;         // -1 for a label
    unsigned flags;
    int x, y;
    int xScale, yScale;
    const char* text;    // a label's text, valid during the call; null for a pattern
    int height, colour;  // a label's font height and colour
};
using DrawWatcher = void (*)(const ViewDraw& draw);
// Every pattern drawn through DrawPattern and every Label passes the watcher
// before it is drawn, so a test can follow a view draw by draw. Null: none.
void WatchViewDraws(DrawWatcher watcher);

void DrawPattern(VEXEL* v, const PatternDraw* d);
// A pattern scaled by `scale` in both directions (flags 0x102).
void DrawScaled(VEXEL* v, int pattern, int x, int y, int scale);
// A printf-formatted label with its top-left corner at (x, y); `height` is
// the font's cell height.
void Label(VEXEL* v, int x, int y, int height, int colour, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// A label fitted into the `width` pixels right of x: drawn at the largest
// height up to `height` at which the text fits, on the baseline it has at
// `height`; a text too long even at the smallest height is cut at the place's
// right edge.
void LabelIn(VEXEL* v, int x, int y, int height, int width, int colour, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
// The advance width of a label's text at `height`; 0 without the font.
int LabelWidth(int height, const char* text);
// A filled rectangle in palette colour `colour`, cut to the buffer.
void FillBox(VEXEL* v, int x, int y, int width, int height, int colour);
// A well set into the panel for a label that must not be crossed by the lines
// of the panel around it: a dark floor with a shadowed top and a lit bottom.
void DrawLabelWell(VEXEL* v, int x, int y, int width, int height);
// Draws a button or icon. The scratch record's flags survive the call.
void DrawPlacedSprite(const PlacedSprite* s, VEXEL* v, PatternDraw* scratch);
// The blobs a gauge's bar is made of, for positive and other values.
constexpr int kGaugePositive = 90;
constexpr int kGaugeNegative = 205;
// Which way a gauge's bar runs from its x.
enum class GaugeGrowth {
    BySign,      // rightwards for positive values, leftwards otherwise
    Rightwards,  // always rightwards: a negative bar is told by its colour alone
};
// A horizontal bar about 5 x |value| pixels long, in the positive blob's
// colour for values above 0 and the other's otherwise.
void DrawGauge(VEXEL* v, int x, int y, int scale, float value, GaugeGrowth growth = GaugeGrowth::BySign);
// A gauge growing rightwards that stops before column `right`: a longer value
// draws the bar to there.
void DrawGaugeUpTo(VEXEL* v, int x, int y, int scale, float value, int right);
// Client coordinates to back-buffer coordinates, by the buffer's scale.
void WindowToBuffer(const VEXEL* v, Point* p);
// The pointer in back-buffer coordinates.
Point PointerInBuffer(const VEXEL* v);
// Where a click points: the pointer in back-buffer coordinates moved by
// (+4, +7). The drawn pointer's tip and the editor's floor pointer are there.
Point ClickPointerPos(const VEXEL* v);
// The same for a press at client (x, y): where that click points, wherever
// the pointer has gone since (a busy program handles the press late).
Point ClickPointAt(const VEXEL* v, int clientX, int clientY);
// The system arrow's tip, in client pixels from the position the desktop
// reports, that puts it where a click acts at the buffer's scale.
Point SystemArrowTip(int bufferScale);
// The software pointer (pattern 7) with its tip at the click point, drawn only
// while the system cursor is hidden.
void DrawSoftwarePointer(VEXEL* v, bool systemCursorHidden);
// The height above the tank bottom of the top of the stone pile at (x, z), or 0.
int StoneTopAt(int x, int z);
