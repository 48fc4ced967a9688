// What the views keep between frames: which view shows, the switches of the
// tank view, the on-screen controls and the draw list.
#pragma once
#include "views/creature_mark.h"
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

// The views. The numbers are the ones the snapshot tool takes on its
// command line and the soak logs print; there is no view 4.
enum class View { Tank = 0, CreatureList = 1, CreaturePage = 2, FoodList = 3, Editor = 5, Profile = 6 };
constexpr View kViews[] = {View::Tank,     View::CreatureList, View::CreaturePage,
                           View::FoodList, View::Editor,       View::Profile};

// The food list shows the mixes, or composes a new one (the snapshot tool's
// numbers, like the views').
enum class FoodListMode { Browsing = 3, Composing = 5 };

enum class EditorTab { Plants = 1, Stones = 2, Environment = 3 };
enum class DragState { None, Plant, Stone };
enum class PointedKind { None, Plant, Stone };

struct ViewState {
    View viewMode = View::Tank;
    EditorTab editorTab = EditorTab::Environment;
    DragState dragState = DragState::None;
    DraggedObject dragged;
    // The object under the pointer, chosen by the editor view every frame,
    // and its index into its table.
    PointedKind pointedKind = PointedKind::None;
    int pointedIndex = 0;
    FloorPoint floorPointer;   // the point of the floor under the pointer
    int listPage = 0;
    int selectedCreature = 0;
    CreatureMark mark;             // the creature found in the tank view
    int feedNumber = 0;
    bool showInfo = true;
    bool showMap = false;
    bool showPopulation = false;   // the population page over the tank view (G)
    PopulationHistory population;
    bool creditBlink = false;      // the new-tank offer shows every second frame
    FoodListMode foodListMode = FoodListMode::Browsing;
    int tileSheetPattern = -1;
    int stonePatternTable[24] = {};
    LayoutTable layout;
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

// What the user's commands change of the record, said by what happens; the
// layer above changes the views only through these.

// Shows `view`. The tank editor opens with nothing carried.
void OpenView(View view);
// The tank view's switches: the statistics panel (I), the map of the grid,
// the population page over the tank (G).
void ShowInfo(bool shown);
void ShowMap(bool shown);
void ShowPopulationPage(bool shown);

// The creature list's page, or the creature page's creature, one step back
// (-1) or on (1); false, and no change, when there is none that way.
bool TurnListPage(int step);
bool StepSelectedCreature(int step);
// Selects creature i of the current tank, as the creature page and the
// profile page show it; a place past the last creature selects none.
void SelectCreature(int i);
// The creature list opens at the page of the selected creature.
void TurnListToSelectedCreature();

// The food list: a new mix composed, the mixes browsed, the number of
// pellets to feed. Composing starts from nothing to feed, and so does
// another mix chosen by the arrows (which leaves a composition).
void StartComposingMix();
void BrowseMixList();
void BrowseAnotherMix();
// The number to feed up or down by step; a step that would take it below 0
// is not made.
void ChangeFeedNumber(int step);
void ClearFeedNumber();

// The tank editor: its tab, and the plant or stone carried. Taking one up
// shows its tab; a drag that ends places nothing by itself.
void ChooseEditorTab(EditorTab tab);
void TakeUp(DragState what, const DraggedObject& object);
void EndDrag();

// Told by the window before each frame: whether the system cursor is hidden
// over the window, so that the views draw the pointer themselves.
void NoteSystemCursorHidden(bool hidden);
