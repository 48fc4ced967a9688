// What the food list and the creature views share around their contents:
// the water behind them, the control panel below, its release and freeze
// labels and the buttons it shows.
#pragma once
#include <initializer_list>

#include "views/layout.h"

struct VEXEL;

constexpr int kPanelText = 83;      // light blue: values and names
constexpr int kPanelCaption = 75;   // steel blue: captions
constexpr int kPanelAlert = 249;    // red: warnings

struct PatternDraw;

// The water colour stretched over the whole buffer, with a new draw record
// or with the caller's, which keeps the water's flags, place and scales.
void DrawWater(VEXEL* v);
void DrawWater(VEXEL* v, PatternDraw& d);
// The tile sheet at (0, 400) and the inset frame (pattern 3) at (8, frameY)
// with its two scales.
void DrawControlPanel(VEXEL* v, int frameY, int frameXScale, int frameYScale);
// The inset frame alone, for a panel that shows a second one.
void DrawPanelFrame(VEXEL* v, int frameY, int frameXScale, int frameYScale);
// "Release ALL" and "Freeze ALL" beside their buttons.
void DrawReleaseFreezeLabels(VEXEL* v);
// The controls of the layout table, in the order given.
void DrawControls(VEXEL* v, std::initializer_list<Control> controls);
