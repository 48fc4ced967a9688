// What the views keep between frames: which view shows, the switches of the
// tank view, the on-screen controls and the draw list.
#pragma once
#include "views/layout.h"
#include "views/draw_list.h"
#include "views/population_page.h"

// The plant or stone the tank editor drags. While nothing is dragged the
// editor view keeps the marker of the object under the pointer in startX,
// startY, depth and size; taking up an object overwrites them.
struct DraggedObject {
    int startX = 0, startY = 0;         // the click that started the drag
    int pattern = 0;
    int size = 0;                       // 256 = natural size
    int depth = 0;                      // a plant's: the floor surface under the pointer
    int phase = 0;                      // a stone's angle, 1/256 turn
    int64_t birthTime = 0;              // a plant's planting time on the tank clock
    int templateX = -1, templateY = -1; // the template it came from; -1 when picked up in the tank
};

struct FloorPoint {
    int x = 0, y = 0, z = 0;
};

struct ViewState {
    int viewMode = 0;          // 0 tank, 1 creature list, 2 creature page, 3 food list, 5 editor, 6 profile
    int editorTab = 3;
    int dragState = 0;         // 0 none, 1 dragging a plant, 2 dragging a stone
    DraggedObject dragged;
    // The object under the pointer, chosen by the editor view every frame:
    // kind 1 plant, 2 stone, 0 none; index into its table.
    int pointedKind = 0;
    int pointedIndex = 0;
    FloorPoint floorPointer;   // the point of the floor under the pointer
    int listPage = 0;
    int selectedCreature = 0;
    int feedNumber = 0;
    int showInfo = 1;
    int showMap = 0;
    int showPopulation = 0;    // the population page over the tank view (G)
    PopulationHistory population;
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
