/*
 * Carries out what clicks and keys ask for: it puts a question or a file chooser to the user,
 * changes the world or a file, brings the view state into line and reports failures in a box. The
 * file commands pass their path through filesState.dialogPath, which is read only after the
 * chooser has succeeded. The food list's mode decides whether its button feeds the tank or adds a
 * mix, so the ways into the list put it back to browsing first. Apart from the shared state, only
 * the hit watcher is kept here.
 */
#include "app/commands.h"

#include <cstdio>
#include <string>

#include "files/care_file.h"
#include "files/dna_file.h"
#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/platform.h"
#include "sim/food_mixes.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "views/creature_mark.h"
#include "views/creature_views.h"
#include "views/population_page.h"
#include "views/view_state.h"

namespace {
HitWatcher hitWatcher = nullptr;

// `format` must take exactly one string. Callers with a finished text pass it through "%s", so
// that a percent sign in a file name is not read as a format. Text beyond 1023 characters is cut
// off.
void Tell(const char* caption, const char* format, const char* path) {
    char text[1024];
    std::snprintf(text, sizeof text, format, path);
    plat::MessageBox(text, caption, plat::BoxOk, plat::IconWarning);
}

// A chooser that could not be shown is said; a cancelled one is not.
bool Chosen(bool asked, const char* caption) {
    if (!asked && plat::ChooseFileFailed()) Tell(caption, "%s", "No file chooser could be opened.");
    return asked;
}

void FeedPortions() {
    const int wanted = viewState.feedNumber;
    PelletFeeder feeder;
    // The loop stops at the first portion that cannot be put in, so i is the number already fed:
    // with 50 wanted and a refusal at i = 12 the box says "Done: 12 / 50". With 0 wanted nothing
    // is fed and no box appears.
    for (int i = 0; i < wanted; ++i) {
        if (sim.substances.pelletCount + i >= kMaxPellets || !feeder.Feed()) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "As the tank is full of substances,\n    you coudn't put this into the tank.\n       Done: %d / %d",
                          i, wanted);
            plat::MessageBox(text, "Cannot feed", plat::BoxOk, plat::IconWarning);
            break;
        }
    }
    // Cleared after a partial feeding too, so the portions left over are not carried to the next
    // one.
    ClearFeedNumber();
}

// The arrows leave a mix being composed and take the next mix in use.
bool StepMix(int step) {
    // When there is no mix to step to, a composition in progress is left alone and the caller may
    // try other controls.
    if (!StepChosenMix(step)) return false;
    BrowseAnotherMix();
    return true;
}

}  // namespace

bool Confirm(const char* text, const char* caption) {
    return plat::MessageBox(text, caption, plat::BoxOkCancel, plat::IconQuestion) == plat::AnswerOk;
}

bool Hit(Control control, Point p) {
    const bool hit = viewState.layout.Hit(control, p.x, p.y);
    // The watcher hears of the hit itself, even where the caller's further condition then fails
    // and the click goes on.
    if (hit && hitWatcher) hitWatcher(control);
    return hit;
}

void WatchHits(HitWatcher watcher) { hitWatcher = watcher; }

void GoToView(View view, int sound) {
    OpenView(view);
    SoundPlay(sound, 0);
}

void OpenViewOf(Control control) {
    switch (control) {
        case Control::TankView: GoToView(View::Tank, sounds::kBackToTank); break;
        case Control::CreatureList: GoToView(View::CreatureList, sounds::kPictureBook); break;
        case Control::TankEditor: GoToView(View::Editor, sounds::kEditMode); break;
        case Control::FoodList:
            // The mode and the chosen mix are put right before the view opens, so the list never
            // comes up still composing.
            BrowseMixes();
            GoToView(View::FoodList, sounds::kFeed);
            break;
        default: break;
    }
}

void BrowseMixes() {
    BrowseMixList();
    KeepChosenMixInUse();
}

bool StepItem(int step) {
    switch (viewState.viewMode) {
        case View::CreatureList: return TurnListPage(step);
        case View::CreaturePage: return StepSelectedCreature(step);
        case View::FoodList: return StepMix(step);
        default: return false;
    }
}

void FeedOrAddMix() {
    if (viewState.foodListMode == FoodListMode::Composing) {
        // Cancel returns with the mode unchanged, so the composition can be carried on.
        if (!Confirm("Are you sure to set this food onto the list?", "Creating a new food")) return;
        AddComposedMix();
        BrowseMixList();
        return;
    }
    if (Confirm("Are you sure to FEED put this\n into the tank?", "Feed")) FeedPortions();
}

void SaveWorldAs() {
    if (!Chosen(AskWorldPath(true), "Save All Data")) return;
    if (!SaveAllData(filesState.dialogPath)) {
        // The base path has no extension, so it is added for the message only. LastSaveFailure is
        // read at once, while it still tells of this save.
        const std::string text = std::string("The world could not be saved as\n") + filesState.dialogPath +
                                 ".qvr:\n" + LastSaveFailure() + ".\nIts earlier files are kept as they were.";
        Tell("Save All Data", "%s", text.c_str());
    }
}

void OpenWorld() {
    if (Chosen(AskWorldPath(false), "Open All Data")) OpenWorldAt(filesState.dialogPath);
}

bool OpenWorldAt(const char* basePath) {
    // A failed load returns before the history and the mark are touched, as both still belong to
    // the world that stays open.
    if (!LoadAllData(basePath)) {
        Tell("Open All Data", "The world could not be opened from\n%s.qvr.\nA file is missing or damaged; nothing was changed.",
             basePath);
        return false;
    }
    ResetPopulationHistory();   // the page tells the story of the world now open
    ForgetMarkedCreature();
    // Refused care settings do not undo the opening: the user is told, and the result is still
    // true.
    if (!LastCareRefusal().empty()) Tell("Open All Data", "%s", LastCareRefusal().c_str());
    return true;
}

void SaveGenomes() {
    if (!Chosen(AskDnaPath(true), "Save DNA")) return;
    if (!SaveDna(filesState.dialogPath)) {
        const std::string text = std::string("The creatures could not be saved as\n") + filesState.dialogPath +
                                 ":\n" + LastSaveFailure() + ".\nAn earlier file of that name is kept as it was.";
        Tell("Save DNA", "%s", text.c_str());
    }
}

void LoadGenomes() {
    if (!Chosen(AskDnaPath(false), "Load DNA")) return;
    // The mark is dropped only after a successful load, since the creature it pointed at may have
    // been replaced.
    if (LoadDna(filesState.dialogPath)) ForgetMarkedCreature();
    else
        Tell("Load DNA", "The creatures could not be loaded from\n%s.\nThe file is missing or damaged; nothing was changed.",
             filesState.dialogPath);
}
