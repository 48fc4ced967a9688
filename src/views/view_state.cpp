/*
 * Keeps the one record the views share and makes the commands' changes to it. Paging, stepping and
 * feeding refuse a change that leaves their range; selecting a creature stores the index
 * unchecked, so whoever reads it must test it against the creature count.
 */
#include "views/view_state.h"

#include <memory>

#include "sim/sim_state.h"
#include "views/creature_views.h"

ViewState viewState;

void ResetViewState() {
    std::destroy_at(&viewState);
    std::construct_at(&viewState);
}

void OpenView(View view) {
    if (view == View::Editor) EndDrag();
    viewState.viewMode = view;
}

void ShowInfo(bool shown) { viewState.showInfo = shown; }
void ShowMap(bool shown) { viewState.showMap = shown; }
void ShowPopulationPage(bool shown) { viewState.showPopulation = shown; }

// Back stops before the first; on stops at the last page or creature there
// is. A page already past the end (creatures died) still steps back.
bool TurnListPage(int step) {
    const int page = viewState.listPage + step;
    if (step < 0 ? page < 0 : page * kPerPage >= sim.creatures.creatureCount) return false;
    viewState.listPage = page;
    return true;
}

bool StepSelectedCreature(int step) {
    const int i = viewState.selectedCreature + step;
    // With 10 creatures, on from 9 is refused; back from 14, left over after deaths, gives 13,
    // which still names none.
    if (step < 0 ? i < 0 : i >= sim.creatures.creatureCount) return false;
    viewState.selectedCreature = i;
    return true;
}

void SelectCreature(int i) { viewState.selectedCreature = i; }
void TurnListToSelectedCreature() { viewState.listPage = viewState.selectedCreature / kPerPage; }

void StartComposingMix() {
    viewState.foodListMode = FoodListMode::Composing;
    viewState.feedNumber = 0;
}

void BrowseMixList() { viewState.foodListMode = FoodListMode::Browsing; }

void BrowseAnotherMix() {
    BrowseMixList();
    ClearFeedNumber();
}

void ChangeFeedNumber(int step) {
    // A step too far is dropped, not cut to 0: 3 with a step of -5 stays 3.
    if (viewState.feedNumber + step >= 0) viewState.feedNumber += step;
}

void ClearFeedNumber() { viewState.feedNumber = 0; }

void ChooseEditorTab(EditorTab tab) { viewState.editorTab = tab; }

void TakeUp(DragState what, const DraggedObject& object) {
    viewState.dragged = object;
    viewState.dragState = what;
    // Any state but Stone opens the plants' tab.
    ChooseEditorTab(what == DragState::Stone ? EditorTab::Stones : EditorTab::Plants);
}

// Only the state is cleared; the last object's values stay in dragged.
void EndDrag() { viewState.dragState = DragState::None; }

void NoteSystemCursorHidden(bool hidden) { viewState.systemCursorHidden = hidden; }
