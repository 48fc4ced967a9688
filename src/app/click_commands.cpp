// The left button: the controls of each view, tested in a fixed order. A hit
// control whose condition holds ends the click; one whose condition fails
// lets the testing go on, since some controls lie over others (the new-mix
// button over the next-mix one).
#include <initializer_list>

#include "app/commands.h"
#include "app/editor_commands.h"
#include "app/tank_app.h"
#include "files/tank_moves.h"
#include "sim/creature.h"
#include "sim/food_mixes.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "views/creature_mark.h"
#include "views/creature_views.h"
#include "views/draw_list.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
// The first of the view controls that is hit opens its view.
bool ViewControls(std::initializer_list<Control> controls, Point p) {
    // The controls are tried in the order given, so where two of them overlap the earlier one
    // takes the click.
    for (Control c : controls)
        if (Hit(c, p)) {
            OpenViewOf(c);
            return true;
        }
    return false;
}

// Cancelling the question still returns true: the click is used up by the button, and none of the
// view's own controls is tried after it.
bool ReleaseOrFreezeAll(Point p) {
    if (Hit(Control::ReleaseAll, p)) {
        if (Confirm("Are you sure to IMPORT ALL Creatures?", "Importing all creatures"))
            SetAllCreatureStates(kCreatureActive);
        return true;
    }
    if (Hit(Control::FreezeAll, p)) {
        if (Confirm("Are you sure to Freeze ALL Creatures?", "Importing all creatures"))
            SetAllCreatureStates(kCreatureFrozen);
        return true;
    }
    return false;
}

// A two-halved switch showing `on`: the half that offers the other state
// changes it.
bool Switch(bool on, void (*show)(bool), Control onButton, Control offButton, Point p) {
    // Only the half that would change something is tested. With `on` true that is offButton, so a
    // click on the half already in force returns false and goes on to the later controls.
    if (!Hit(on ? offButton : onButton, p)) return false;
    show(!on);
    return true;
}

// Gives two answers: the result says a tank is there, and *inside says the cell lies within the
// grid. A false result alone therefore does not mean that a tank could be created there.
bool NeighbourHasTank(int d, bool* inside) {
    int gx, gy, gz;
    *inside = NeighbourCell(d, &gx, &gy, &gz);
    // The test of *inside must stay first, as it keeps the coordinates of a cell outside the grid
    // from indexing tankExists.
    return *inside && sim.grid.tankExists[CellIndex(gx, gy, gz)];
}

// When CreateNewTank refuses, the marked creature and the view stay as they were. The caller ends
// the click whatever comes of it.
void CreateTankToward(int d) {
    if (!Confirm("Are you sure to CREATE new tank here?", "Importing all creatures")) return;
    if (CreateNewTank(d)) {
        ForgetMarkedCreature();
        OpenView(View::Tank);
    }
}

// The direction pad, in the order +x, -x, +y, -y, +z, -z.
bool MoveOrCreate(Point p) {
    for (int d = 0; d < 6; ++d) {
        bool inside;
        // The neighbour is looked up before the hit test, so a move button with no tank behind it
        // neither takes the click nor reaches the hit watcher. A hit ends the click even if
        // MoveToTank then fails; the mark is dropped only on a real move.
        if (NeighbourHasTank(d, &inside) && Hit(MoveButton(d), p)) {
            if (MoveToTank(d)) ForgetMarkedCreature();
            return true;
        }
    }
    for (int d = 0; d < 6; ++d) {
        bool inside;
        const bool taken = NeighbourHasTank(d, &inside);
        // The opposite case of the first loop: the cell must be in the grid and still empty, so
        // one direction never offers both moving and creating. With newTankCredit at 0 no create
        // button answers, and the click can go on to the creatures.
        if (inside && !taken && sim.grid.newTankCredit > 0 && Hit(CreateButton(d), p)) {
            CreateTankToward(d);
            return true;
        }
    }
    return false;
}

bool ClickTankView(Point p) {
    const ViewState& s = viewState;
    if (Hit(Control::RenameTank, p)) {
        RenameTank();
        return true;
    }
    if (Hit(Control::CleanTank, p)) {
        if (Confirm("Are you sure to clean?", "Cleaning")) CleanWater();
        return true;
    }
    if (Hit(Control::ResetCreatures, p)) {
        if (Confirm("Are you sure to RESET Creatures data?", "Resetting Creatures data")) {
            ResetCreatures(true, ScreenSwimBounds());
            ForgetMarkedCreature();
        }
        return true;
    }
    if (ViewControls({Control::CreatureList, Control::TankEditor, Control::FoodList}, p)) return true;
    // The first switch that is changed stops the chain, so one click changes at most one of the
    // three settings.
    if (Switch(sim.substances.showSubstances, ShowSubstances, Control::SubstancesOnButton,
               Control::SubstancesOffButton, p) ||
        Switch(s.showInfo, ShowInfo, Control::InfoOnButton, Control::InfoOffButton, p) ||
        Switch(s.showMap, ShowMap, Control::MapOnButton, Control::MapOffButton, p))
        return true;
    if (Hit(Control::SaveWorld, p)) {
        SaveWorldAs();
        return true;
    }
    if (Hit(Control::LoadWorld, p)) {
        OpenWorld();
        return true;
    }
    // Read once before both tests, so a click that starts the tour cannot also be taken as the one
    // that stops it.
    const bool touring = sim.clock.autoMove;
    if (!touring && Hit(Control::AutoMoveStart, p)) {
        StartTour();
        return true;
    }
    if (touring && Hit(Control::AutoMoveStop, p)) {
        StopTour();
        return true;
    }
    if (Hit(Control::SaveGenomes, p)) {
        SaveGenomes();
        return true;
    }
    if (Hit(Control::LoadGenomes, p)) {
        LoadGenomes();
        return true;
    }
    // Only where no control lies does a click look for a creature.
    return MoveOrCreate(p) || ClickCreatureInWater(p);
}

// The arrows of a view: the previous or next item.
bool StepControls(Point p) {
    // A hit arrow that cannot step returns false, which leaves the click for whatever control lies
    // at the same place.
    return (Hit(Control::Previous, p) && StepItem(-1)) || (Hit(Control::Next, p) && StepItem(1));
}

bool ClickCreatureList(Point p) {
    const ViewState& s = viewState;
    const int count = sim.creatures.creatureCount;
    // The number to feed is cleared before the food list opens. This does not end the click:
    // ViewControls tests the same control again and opens the view.
    if (Hit(Control::FoodList, p)) ClearFeedNumber();
    if (ViewControls({Control::TankView, Control::FoodList}, p)) return true;
    if (StepControls(p)) return true;
    if (0 < p.x && p.x < 400 && 0 < p.y && p.y < 400) {
        // The list is a grid of 80-pixel cells, five to a row, and the integer divisions drop the
        // part within a cell. A click at x 170, y 90 gives 90 / 80 * 5 + 170 / 80 = 5 + 2, the
        // eighth cell of the page, and listPage adds the creatures of the pages before it.
        SelectCreature(p.y / 80 * 5 + p.x / 80 + s.listPage * kPerPage);
        // A cell past the last creature can be clicked too. The click still ends here, but no
        // creature page opens for it.
        if (s.selectedCreature < count) OpenView(View::CreaturePage);
        return true;
    }
    if (s.listPage != 0 && Hit(Control::ProfileSpot, p)) {
        if (s.selectedCreature < count) OpenView(View::Profile);
        SoundPlay(sounds::kBrio, 0);
        return true;
    }
    return false;
}

bool ClickCreaturePage(Point p) {
    const ViewState& s = viewState;
    const int count = sim.creatures.creatureCount;
    if (ViewControls({Control::TankView}, p)) return true;
    // Kept out of ViewControls because the list must be turned to the selected creature's page
    // before it is shown.
    if (Hit(Control::CreatureList, p)) {
        TurnListToSelectedCreature();
        OpenViewOf(Control::CreatureList);
        return true;
    }
    if (Hit(Control::FoodList, p)) ClearFeedNumber();
    if (ViewControls({Control::FoodList}, p)) return true;
    if (StepControls(p)) return true;
    if (Hit(Control::RenameCreature, p)) {
        RenameCreature(s.selectedCreature);
        return true;
    }
    // Guards the indexing below: the selection may be negative or lie past the last creature, and
    // then there is no state to read.
    if (s.selectedCreature < 0 || s.selectedCreature >= count) return false;
    const int state = sim.creatures.creatures[s.selectedCreature].state;
    // Each button answers only in the state it leads out of, so a creature in any other state can
    // be neither frozen nor released here.
    if (state == kCreatureActive && Hit(Control::FreezeCreature, p)) {
        SetCreatureState(s.selectedCreature, kCreatureFrozen);
        return true;
    }
    if (state == kCreatureFrozen && Hit(Control::ReleaseCreature, p)) {
        SetCreatureState(s.selectedCreature, kCreatureActive);
        return true;
    }
    return false;
}

// A new mix is composed in the row after the last one. An icon slot left by
// a composition that was never added is drawn over again, not replaced.
void StartNewMix() {
    StartComposingMix();
    ComposeNewMix();
}

bool ClickFoodList(Point p) {
    const ViewState& s = viewState;
    const SubstanceTables& t = sim.substances;
    if (ViewControls({Control::TankView, Control::CreatureList}, p)) return true;
    if (StepControls(p)) return true;
    // Works only from the last mix, since the new one takes the row after it: with mixCount 5,
    // currentRecipe must be 4. The limit kRecipes keeps that row inside the table. StepControls
    // has to come first and fail, so that a click on the next arrow can reach this button.
    if (Hit(Control::NewMix, p) && t.currentRecipe == t.mixCount - 1 && s.foodListMode == FoodListMode::Browsing &&
        t.mixCount < kRecipes) {
        StartNewMix();
        return true;
    }
    if (s.foodListMode == FoodListMode::Composing) {
        for (int i = 0; i < kSubstanceCount; ++i) {
            // A change that ChangeMixAmount refuses does not end the click; the testing goes on
            // with the other substances and the add button.
            if (Hit(SubstancePlus(i), p) && ChangeMixAmount(i, 1)) return true;
            if (Hit(SubstanceMinus(i), p) && ChangeMixAmount(i, -1)) return true;
        }
    }
    if (s.foodListMode == FoodListMode::Browsing) {
        constexpr struct {
            Control control;
            int step;
        } kFeedSteps[] = {{Control::FeedPlus10, 10}, {Control::FeedMinus10, -10},
                          {Control::FeedPlus50, 50}, {Control::FeedMinus50, -50}};
        // These steps do not return, so the click is also tested against the feed button below.
        // The amounts go through ChangeFeedNumber, which holds the number to feed.
        for (const auto& feed : kFeedSteps)
            if (Hit(feed.control, p)) ChangeFeedNumber(feed.step);
    }
    if (Hit(Control::FeedOrAddMix, p)) {
        FeedOrAddMix();
        return true;
    }
    return false;
}

bool ClickProfilePage(Point p) {
    return ViewControls({Control::TankView, Control::CreatureList, Control::TankEditor, Control::FoodList}, p);
}
}  // namespace

void TankApp::OnLButtonDown(int x, int y) {
    const Point p = ClickPointAt(&screen, x, y);
    // During the intro a click does nothing but set dataReady; no view control is tested yet.
    if (startupState == Startup::Intro) {
        dataReady = true;
        return;
    }
    // Tested before the view is looked at, so the about box opens from every view, even over the
    // population page. The edges themselves do not count: x runs from 363 to 392 and y from 405 to
    // 530.
    if (362 < p.x && p.x < 393 && 404 < p.y && p.y < 531) {
        if (appState.theApp) appState.theApp->ShowDialog("IDD_ABOUT", this);
        return;
    }
    const View view = viewState.viewMode;
    // The population page covers the tank view's controls: a click only
    // closes it.
    if (view == View::Tank && viewState.showPopulation) {
        ShowPopulationPage(false);
        return;
    }
    // These two buttons are shared by the views other than the editor and come before the view's
    // own controls, so they win where the two overlap.
    if (view != View::Editor && ReleaseOrFreezeAll(p)) return;
    // The handlers' results are dropped, as nothing is left to try after them.
    switch (view) {
        case View::Tank: ClickTankView(p); break;
        case View::CreatureList: ClickCreatureList(p); break;
        case View::CreaturePage: ClickCreaturePage(p); break;
        case View::FoodList: ClickFoodList(p); break;
        case View::Editor: ClickTankEditor(p); break;
        case View::Profile: ClickProfilePage(p); break;
        default: break;
    }
}
