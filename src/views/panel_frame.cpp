/*
 * Draws the background and panel parts that views share, through PatternDraw records handed to
 * DrawPattern. Later draws cover earlier ones, so a view calls these from back to front: water,
 * control panel, then labels and controls. The tile sheet and the controls' places come from
 * viewState, which must be filled first.
 */
#include "views/panel_frame.h"

#include "gfx/vexel.h"
#include "sim/sprite_ids.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

void DrawWater(VEXEL* v, PatternDraw& d) {
    d.flags = DrawScaledCopy;
    d.pattern = sprite::kWater;
    d.x = d.y = 0;
    d.xScale = 3200;
    d.yScale = 4400;
    DrawPattern(v, &d);
}

void DrawWater(VEXEL* v) {
    PatternDraw d{};
    DrawWater(v, d);
}

void DrawPanelFrame(VEXEL* v, int frameY, int frameXScale, int frameYScale) {
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.pattern = sprite::kPanelFrame;
    d.x = 8;
    d.y = frameY;
    d.xScale = frameXScale;
    d.yScale = frameYScale;
    DrawPattern(v, &d);
}

void DrawControlPanel(VEXEL* v, int frameY, int frameXScale, int frameYScale) {
    PatternDraw d{};
    d.pattern = viewState.tileSheetPattern;
    d.y = 400;
    DrawPattern(v, &d);
    // Drawn after the tile sheet, which would otherwise cover it.
    DrawPanelFrame(v, frameY, frameXScale, frameYScale);
}

void DrawReleaseFreezeLabels(VEXEL* v) {
    LabelIn(v, 10, 480, 11, 86, kPanelCaption, "Release ALL");
    LabelIn(v, 10, 490, 11, 86, kPanelCaption, "Freeze ALL");
}

void DrawControls(VEXEL* v, std::initializer_list<Control> controls) {
    PatternDraw scratch{};
    for (Control c : controls) DrawPlacedSprite(&viewState.layout[c], v, &scratch);
}
