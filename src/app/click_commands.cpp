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
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "sound/sound.h"
#include "views/draw_list.h"
#include "views/panel_widgets.h"
#include "views/view_state.h"

namespace {
constexpr int kPerPage = 25;

bool Hit(int record, Point p) { return viewState.layout[record].HitTest(p.x, p.y) != 0; }

// The first of the view controls that is hit opens its view.
bool ViewControls(std::initializer_list<int> records, Point p) {
    for (int record : records)
        if (Hit(record, p)) {
            OpenViewOf(record);
            return true;
        }
    return false;
}

void SetAllStates(int state) {
    CreatureTables& t = sim.creatures;
    for (int i = 0; i < t.creatureCount; ++i) t.creatures[i].state = state;
}

bool ReleaseOrFreezeAll(Point p) {
    if (Hit(34, p)) {
        if (Confirm("Are you sure to IMPORT ALL Creatures?", "Importing all creatures")) SetAllStates(1);
        return true;
    }
    if (Hit(35, p)) {
        if (Confirm("Are you sure to Freeze ALL Creatures?", "Importing all creatures")) SetAllStates(0);
        return true;
    }
    return false;
}

// A two-halved switch: the half that offers the other state changes it.
bool Switch(int& flag, int offOnRecord, int onOffRecord, Point p) {
    if (flag == 1 && Hit(onOffRecord, p)) {
        flag = 0;
        return true;
    }
    if (flag == 0 && Hit(offOnRecord, p)) {
        flag = 1;
        return true;
    }
    return false;
}

bool NeighbourHasTank(int d, bool* inside) {
    int gx, gy, gz;
    *inside = NeighbourCell(d, &gx, &gy, &gz);
    return *inside && sim.grid.tankExists[CellIndex(gx, gy, gz)];
}

void CreateTankToward(int d) {
    if (!Confirm("Are you sure to CREATE new tank here?", "Importing all creatures")) return;
    if (CreateNewTank(d)) viewState.viewMode = 0;
}

// The direction pad, in the order +x, -x, +y, -y, +z, -z.
bool MoveOrCreate(Point p) {
    const int moveRecord[6] = {114, 115, 116, 117, 112, 113};
    const int createRecord[6] = {128, 129, 130, 131, 126, 127};
    for (int d = 0; d < 6; ++d) {
        bool inside;
        if (NeighbourHasTank(d, &inside) && Hit(moveRecord[d], p)) {
            MoveToTank(d);
            return true;
        }
    }
    for (int d = 0; d < 6; ++d) {
        bool inside;
        const bool taken = NeighbourHasTank(d, &inside);
        if (inside && !taken && sim.grid.newTankCredit > 0 && Hit(createRecord[d], p)) {
            CreateTankToward(d);
            return true;
        }
    }
    return false;
}

bool ClickTankView(Point p) {
    ViewState& s = viewState;
    if (Hit(137, p)) {
        RenameTank();
        return true;
    }
    if (Hit(36, p)) {
        if (Confirm("Are you sure to clean?", "Cleaning")) CleanWater();
        return true;
    }
    if (Hit(1, p)) {
        if (Confirm("Are you sure to RESET Creatures data?", "Resetting Creatures data")) ResetCreatures(true, ScreenSwimBounds());
        return true;
    }
    if (ViewControls({2, 57, 22}, p)) return true;
    if (Switch(sim.substances.showSubstances, 13, 15, p) || Switch(s.showInfo, 119, 121, p) ||
        Switch(s.showMap, 123, 125, p))
        return true;
    if (Hit(16, p)) {
        SaveWorldAs();
        return true;
    }
    if (Hit(17, p)) {
        OpenWorld();
        return true;
    }
    TankClockState& clock = sim.clock;
    if (clock.autoMove == 0 && Hit(133, p)) {
        clock.autoMove = 1;
        clock.lastMoveTime = plat::WallSeconds();
        return true;
    }
    if (clock.autoMove == 1 && Hit(132, p)) {
        clock.autoMove = 0;
        return true;
    }
    if (Hit(18, p)) {
        SaveGenomes();
        return true;
    }
    if (Hit(19, p)) {
        LoadGenomes();
        return true;
    }
    return MoveOrCreate(p);
}

bool ClickCreatureList(Point p) {
    ViewState& s = viewState;
    const int count = sim.creatures.creatureCount;
    if (Hit(22, p)) s.feedNumber = 0;
    if (ViewControls({3, 22}, p)) return true;
    if (Hit(4, p) && PreviousItem()) return true;
    if (Hit(5, p) && NextItem()) return true;
    if (0 < p.x && p.x < 400 && 0 < p.y && p.y < 400) {
        s.selectedCreature = p.y / 80 * 5 + p.x / 80 + s.listPage * kPerPage;
        if (s.selectedCreature < count) s.viewMode = 2;
        return true;
    }
    if (s.listPage != 0 && Hit(136, p)) {
        if (s.selectedCreature < count) s.viewMode = 6;
        SoundPlay(kProfileSound, 0);
        return true;
    }
    return false;
}

bool ClickCreaturePage(Point p) {
    ViewState& s = viewState;
    const int count = sim.creatures.creatureCount;
    if (ViewControls({3}, p)) return true;
    if (Hit(2, p)) {
        s.listPage = s.selectedCreature / kPerPage;   // the list opens at the creature's page
        OpenViewOf(2);
        return true;
    }
    if (Hit(22, p)) s.feedNumber = 0;
    if (ViewControls({22}, p)) return true;
    if (Hit(4, p) && PreviousItem()) return true;
    if (Hit(5, p) && NextItem()) return true;
    if (Hit(29, p)) {
        RenameCreature(s.selectedCreature);
        return true;
    }
    if (s.selectedCreature < 0 || s.selectedCreature >= count) return false;
    int& state = sim.creatures.creatures[s.selectedCreature].state;
    if (state == 1 && Hit(31, p)) {
        state = 0;
        return true;
    }
    if (state == 0 && Hit(30, p)) {
        state = 1;
        return true;
    }
    return false;
}

// A new mix is composed in the row after the last one. An icon slot left by
// a composition that was never added is drawn over again, not replaced.
void StartNewMix() {
    SubstanceTables& t = sim.substances;
    viewState.foodListMode = 5;
    viewState.feedNumber = 0;
    t.currentRecipe += 1;
}

bool ClickFoodList(Point p) {
    ViewState& s = viewState;
    SubstanceTables& t = sim.substances;
    if (ViewControls({3, 2}, p)) return true;
    if (Hit(4, p) && PreviousItem()) return true;
    if (Hit(5, p) && NextItem()) return true;
    if (Hit(26, p) && t.currentRecipe == t.mixCount - 1 && s.foodListMode == 3 && t.mixCount < kRecipes) {
        StartNewMix();
        return true;
    }
    if (s.foodListMode == 5) {
        int* amounts = t.foodRecipe[t.currentRecipe];
        for (int i = 0; i < kSubstanceCount; ++i) {
            if (Hit(37 + i, p) && amounts[i] < 3) {
                amounts[i] += 1;
                return true;
            }
            if (Hit(47 + i, p) && amounts[i] > 0) {
                amounts[i] -= 1;
                return true;
            }
        }
    }
    if (s.foodListMode == 3) {
        if (Hit(24, p)) s.feedNumber += 10;
        if (Hit(25, p) && s.feedNumber >= 10) s.feedNumber -= 10;
        if (Hit(27, p)) s.feedNumber += 50;
        if (Hit(28, p) && s.feedNumber >= 50) s.feedNumber -= 50;
    }
    if (Hit(23, p)) {
        FeedOrAddMix();
        return true;
    }
    return false;
}

bool ClickProfilePage(Point p) { return ViewControls({3, 2, 57, 22}, p); }
}  // namespace

void TankApp::OnLButtonDown(uintptr_t, intptr_t, int) {
    const Point p = ClickPointerPos(&screen);
    if (startupState == 0) {
        dataReady = 1;
        return;
    }
    if (362 < p.x && p.x < 393 && 404 < p.y && p.y < 531) {
        if (appState.theApp) appState.theApp->ShowDialog("IDD_ABOUT", this);
        return;
    }
    const int view = viewState.viewMode;
    // The population page covers the tank view's controls: a click only
    // closes it.
    if (view == 0 && viewState.showPopulation == 1) {
        viewState.showPopulation = 0;
        return;
    }
    if (view != 5 && ReleaseOrFreezeAll(p)) return;
    switch (view) {
        case 0: ClickTankView(p); break;
        case 1: ClickCreatureList(p); break;
        case 2: ClickCreaturePage(p); break;
        case 3: ClickFoodList(p); break;
        case 5: ClickTankEditor(p); break;
        case 6: ClickProfilePage(p); break;
        default: break;
    }
}
