// What the user's clicks and keys set going, shared by the views' command
// tables: confirmations, view changes, feeding, the files, renaming.
#pragma once
#include "views/layout.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"
#include "sim/care_schedule.h"

// A box with OK and Cancel over the main window; true on OK.
bool Confirm(const char* text, const char* caption);
// Whether the click at p falls on the control.
bool Hit(Control control, Point p);
// Every control a click falls on passes the watcher, so that a test can tell
// which controls a click reached. Null: none.
using HitWatcher = void (*)(Control control);
void WatchHits(HitWatcher watcher);
// Shows `view` and plays `sound` once.
void GoToView(View view, int sound);
// The view one of the panel's view controls opens, with its sound: the
// tank, the creature list, the tank editor, the food list. The keys M, P, E
// and F open the same.
void OpenViewOf(Control control);
// The food list back to browsing. A mix being composed and not added is
// left: the selection goes back to the last mix of the list, so that no
// pellet is ever fed of a mix the world does not hold.
void BrowseMixes();
// The previous (step -1) or next (1) item of the view shown, as its arrow
// controls and the Left and Right keys step: the page of the creature list,
// the creature of the creature page, the mix of the food list (which leaves a
// composition). True when the selection moved.
bool StepItem(int step);
// Asks, then feeds the number to feed of the current mix (in browsing) or
// adds the composed mix to the list (in composing).
void FeedOrAddMix();

// The file commands: each asks for a file, and a file that cannot be read
// or written is said in a box; a cancelled chooser does nothing.
void SaveWorldAs();
void OpenWorld();
// Opens the world at the base path (no ".qvr"); a world that does not load is
// said in the box Load shows, and the world stays as it was. True when opened.
bool OpenWorldAt(const char* basePath);
void SaveGenomes();
void LoadGenomes();

// Replaces every space by an underscore and returns the length.
int SanitiseName(char* text);
// The rename dialog of the template over the shared rename buffer; 1 on OK.
int ShowNameDialog(const char* templateName);
void RenameCreature(int index);
void RenameTank();

// The automatic care dialog: the mix, the pellets a feeding, every how many
// minutes of tank time, and every how many minutes the water is cleaned,
// prefilled with the world's care. Care On sets it running from now, Care
// Off stops it; a field that does not read is said in a box and the dialog
// comes back with what was typed.
void SetCare();
// The four fields' texts into the care settings; false, and *care as it
// was, unless each is a whole number within its limits (the mix one of the
// world's `mixCount`).
bool ParseCareFields(const char* const (&texts)[4], int mixCount, CareState* care);
