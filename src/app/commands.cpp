#include "app/commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "files/dna_file.h"
#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/platform.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sound/sound.h"
#include "views/population_page.h"
#include "views/view_state.h"

namespace {
constexpr int kBrowsing = 3;
constexpr int kComposing = 5;
constexpr int kPerPage = 25;   // creatures on a page of the list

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
    ViewState& s = viewState;
    const int wanted = s.feedNumber;
    for (int i = 0; i < wanted; ++i) {
        if (sim.substances.pelletCount + i >= kMaxPellets || !Feed()) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "As the tank is full of substances,\n    you coudn't put this into the tank.\n       Done: %d / %d",
                          i, wanted);
            plat::MessageBox(text, "Cannot feed", plat::BoxOk, plat::IconWarning);
            break;
        }
    }
    s.feedNumber = 0;
}

bool PreviousMix() {
    SubstanceTables& t = sim.substances;
    if (t.currentRecipe <= 0) return false;
    viewState.foodListMode = kBrowsing;
    viewState.feedNumber = 0;
    t.currentRecipe -= 1;
    return true;
}

bool NextMix() {
    SubstanceTables& t = sim.substances;
    if (t.currentRecipe + 1 >= t.mixCount) return false;
    viewState.foodListMode = kBrowsing;
    viewState.feedNumber = 0;
    t.currentRecipe += 1;
    return true;
}

}  // namespace

bool Confirm(const char* text, const char* caption) {
    return plat::MessageBox(text, caption, plat::BoxOkCancel, plat::IconQuestion) == plat::AnswerOk;
}

void GoToView(int view, int sound) {
    viewState.viewMode = view;
    SoundPlay(sound, 0);
}

void OpenViewOf(int record) {
    switch (record) {
        case 3: GoToView(0, kTankViewSound); break;
        case 2: GoToView(1, kCreatureListSound); break;
        case 57:
            viewState.dragState = 0;
            GoToView(5, kEditorSound);
            break;
        case 22:
            BrowseMixes();
            GoToView(3, kFoodListSound);
            break;
        default: break;
    }
}

void BrowseMixes() {
    SubstanceTables& t = sim.substances;
    viewState.foodListMode = kBrowsing;
    if (t.currentRecipe >= t.mixCount) t.currentRecipe = std::max(0, t.mixCount - 1);
}

bool PreviousItem() {
    ViewState& s = viewState;
    switch (s.viewMode) {
        case 1:
            if (s.listPage <= 0) return false;
            s.listPage -= 1;
            return true;
        case 2:
            if (s.selectedCreature <= 0) return false;
            s.selectedCreature -= 1;
            return true;
        case 3: return PreviousMix();
        default: return false;
    }
}

bool NextItem() {
    ViewState& s = viewState;
    const int count = sim.creatures.creatureCount;
    switch (s.viewMode) {
        case 1:
            if ((s.listPage + 1) * kPerPage >= count) return false;
            s.listPage += 1;
            return true;
        case 2:
            if (s.selectedCreature + 1 >= count) return false;
            s.selectedCreature += 1;
            return true;
        case 3: return NextMix();
        default: return false;
    }
}

void FeedOrAddMix() {
    if (viewState.foodListMode == kComposing) {
        if (!Confirm("Are you sure to set this food onto the list?", "Creating a new food")) return;
        sim.substances.mixCount += 1;
        viewState.foodListMode = kBrowsing;
        return;
    }
    if (Confirm("Are you sure to FEED put this\n into the tank?", "Feed")) FeedPortions();
}

void SaveWorldAs() {
    if (!Chosen(AskWorldPath(true), "Save All Data")) return;
    if (!SaveAllData(filesState.dialogPath)) {
        const std::string text = std::string("The world could not be saved as\n") + filesState.dialogPath +
                                 ".qvr:\n" + LastSaveFailure() + ".\nIts earlier files are kept as they were.";
        Tell("Save All Data", "%s", text.c_str());
    }
}

void OpenWorld() {
    if (Chosen(AskWorldPath(false), "Open All Data")) OpenWorldAt(filesState.dialogPath);
}

bool OpenWorldAt(const char* basePath) {
    if (!LoadAllData(basePath)) {
        Tell("Open All Data", "The world could not be opened from\n%s.qvr.\nA file is missing or damaged; nothing was changed.",
             basePath);
        return false;
    }
    ResetPopulationHistory();   // the page tells the story of the world now open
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
    if (!LoadDna(filesState.dialogPath))
        Tell("Load DNA", "The creatures could not be loaded from\n%s.\nThe file is missing or damaged; nothing was changed.",
             filesState.dialogPath);
}
