// The keys, and the system menu's "About..." item.
#include "app/commands.h"
#include "app/settings.h"
#include "app/simple_app.h"
#include "app/tank_app.h"
#include "platform/window_scale.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "views/creature_mark.h"
#include "views/view_state.h"

namespace {
constexpr int kAboutCommand = 2;
// Function key codes are taken as consecutive, so F3 lies two past F1.
constexpr int kKeyF3 = plat::KeyF1 + 2;
constexpr int kKeyF12 = plat::KeyF1 + 11;

// Takes capitals only: the offset from 'A' is added to KeyA, so 'C' gives KeyA + 2.
int Letter(char c) { return plat::KeyA + (c - 'A'); }


// 1x, 2x, 3x and round again; a scale the desktop has no room for is passed
// over. The scale taken is what the next start opens with.
void NextWindowScale() {
    const int now = plat::WindowScale();
    // The remainder wraps the largest scale back to 1: with a largest of 3, scale 2 asks for 2 % 3
    // + 1 = 3 and scale 3 asks for 1.
    int taken = plat::WindowSetScale(now % plat::kLargestWindowScale + 1);
    // A result no higher than the old scale means the larger one was not taken or the round is
    // complete; both cases go on to 1.
    if (taken <= now) taken = plat::WindowSetScale(1);
    StoreWindowScale(taken);
}

void ToggleSelectedState() {
    const int i = viewState.selectedCreature;
    // The index must lie within the current creature count before it is used; otherwise the key
    // does nothing.
    if (i < 0 || i >= sim.creatures.creatureCount) return;
    const int state = sim.creatures.creatures[i].state;
    // Only an active creature becomes frozen; one in any other state becomes active.
    SetCreatureState(i, state == kCreatureActive ? kCreatureFrozen : kCreatureActive);
}
}  // namespace

int TankApp::OnCommand(uintptr_t command) {
    if ((command & 0xFFFF) == kAboutCommand && appState.theApp) appState.theApp->ShowDialog("IDD_ABOUT", this);
    return 0;
}

void TankApp::OnKeyDown(int key, intptr_t) {
    const ViewState& s = viewState;
    // During the intro a key only sets dataReady, which PlayIntro reads on its next call to jump
    // to the last frame.
    if (startupState == Startup::Intro) {
        dataReady = true;
        return;
    }
    if (key == Letter('C')) {
        if (Confirm("Are you sure to clean?", "Cleaning")) CleanWater();
        return;
    }
    if (key == Letter('I')) ShowInfo(!s.showInfo);
    if (key == Letter('S')) ShowSubstances(!sim.substances.showSubstances);
    if (key == Letter('P')) OpenViewOf(Control::CreatureList);
    if (key == Letter('M') && s.viewMode != View::Tank) OpenViewOf(Control::TankView);
    if (key == Letter('F')) OpenViewOf(Control::FoodList);
    if (key == Letter('E')) {
        OpenViewOf(Control::TankEditor);
        return;
    }
    // Saving and loading the creatures of the tank: their buttons lie under
    // others, so the keyboard reaches them.
    if (key == Letter('D')) SaveGenomes();
    if (key == Letter('L')) LoadGenomes();
    if (key == Letter('G') && s.viewMode == View::Tank) ShowPopulationPage(!s.showPopulation);
    if (key == Letter('A')) SetCare();
    if (key == Letter('B')) {
        SetRunInBackground(!runInBackground);
        // Stored after the setter has run, so the settings get the member as the setter left it.
        StoreRunInBackground(runInBackground);
    }
    if (key == Letter('Z')) NextWindowScale();
    switch (key) {
        case plat::KeyReturn:
            if (s.viewMode == View::FoodList) FeedOrAddMix();
            if (s.viewMode == View::Tank && !s.showPopulation) OpenMarkedCreature();
            break;
        case plat::KeyEscape:
        case kKeyF3:
            // Run state 0 becomes 1 and any other becomes 0; F12 below opens the same list without
            // touching the run state.
            SetRunState(RunState() == 0 ? 1 : 0, 1);
            OpenView(View::FoodList);
            BrowseMixes();
            break;
        case kKeyF12:
            OpenView(View::FoodList);
            BrowseMixes();
            break;
        case plat::KeyLeft: StepItem(-1); break;
        case plat::KeyRight: StepItem(1); break;
        case plat::KeyUp:
            if (s.viewMode == View::FoodList) ChangeFeedNumber(5);
            // Up and Down do the same on this page, as the toggle has no direction.
            if (s.viewMode == View::CreaturePage) ToggleSelectedState();
            break;
        case plat::KeyDown:
            if (s.viewMode == View::FoodList) ChangeFeedNumber(-5);
            if (s.viewMode == View::CreaturePage) ToggleSelectedState();
            break;
        case plat::KeyDelete:
            if (s.viewMode == View::Editor) EndDrag();   // let go, not placed
            break;
        default: break;
    }
}
