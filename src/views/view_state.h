// What the views keep between frames: which view shows, the switches of the
// tank view, the on-screen controls and the draw list.
#pragma once
#include "views/layout.h"
#include "views/draw_list.h"

struct ViewState {
    int viewMode = 0;          // 0 tank, 1 creature list, 2 creature page, 3 food list, 5 editor, 6 profile
    int editorTab = 3;
    int dragState = 0;
    int listPage = 0;
    int selectedCreature = 0;
    int feedNumber = 0;
    int showInfo = 1;
    int showMap = 0;
    int creditBlink = 0;
    int foodListMode = 3;
    int tileSheetPattern = -1;
    int stonePatternTable[24] = {};
    PlacedSprite layout[kLayoutRecords];
    DrawList drawList;
    // Values of the last tank frame, shown in the statistics panel.
    int living = 0;
    int born = 0;
    int roomCount = 0;
    // Told by the window before each frame: while the system cursor is hidden
    // over the window, the views draw the pointer themselves.
    bool systemCursorHidden = false;
};
extern ViewState viewState;

// Every view back to how a new world starts. The record holds the draw list,
// too big for a temporary on the stack, so it is built anew in place.
void ResetViewState();
