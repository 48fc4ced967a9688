// The on-screen controls and fixed icons: each one a pattern placed at a
// position and scale, with a hit rectangle taken from the pattern's size.
#pragma once
#include "sim/particles.h"

struct PlacedSprite {
    int pattern = 0;
    int x = 0, y = 0;
    int scale = 0;             // 256 = 1.0; -1 = use the two scales below
    int xScale = 0, yScale = 0;
    float hitWidth = 1.0f;     // middle fraction of the drawn width that answers clicks
    float hitHeight = 1.0f;

    int HitTest(int px, int py) const;
    int ScaleX() const { return scale == -1 ? xScale : scale; }
    int ScaleY() const { return scale == -1 ? yScale : scale; }
};

// The records of the layout table. A display switch has two halves side by
// side: while the flag is on its "on" half is lit and its "off" half is the
// button, and the other way round while it is off. The numbers between the
// named ones hold nothing anyone uses.
enum class Control {
    ResetCreatures = 1,
    CreatureList = 2,
    TankView = 3,
    Previous = 4,              // previous page, creature or mix; the floor shape minus one
    Next = 5,                  // next page, creature or mix; the floor shape plus one
    RedDown = 6,               // the floor colour's levels: down and up by 50
    RedUp = 7,
    GreenDown = 8,
    GreenUp = 9,
    BlueDown = 10,
    BlueUp = 11,
    SubstancesOnLit = 12,
    SubstancesOnButton = 13,
    SubstancesOffLit = 14,
    SubstancesOffButton = 15,
    SaveWorld = 16,
    LoadWorld = 17,
    SaveGenomes = 18,
    LoadGenomes = 19,
    FoodList = 22,
    FeedOrAddMix = 23,
    FeedPlus10 = 24,
    FeedMinus10 = 25,
    NewMix = 26,
    FeedPlus50 = 27,
    FeedMinus50 = 28,
    RenameCreature = 29,
    ReleaseCreature = 30,      // shown while the creature is frozen
    FreezeCreature = 31,       // shown while it is active
    ActiveMark = 32,           // beside the freeze button; answers nothing
    FrozenMark = 33,           // beside the release button; answers nothing
    ReleaseAll = 34,
    FreezeAll = 35,
    CleanTank = 36,
    FirstSubstancePlus = 37,   // 37 + s: one more of substance s in the mix composed
    FirstSubstanceMinus = 47,  // 47 + s: one less
    TankEditor = 57,
    PlantsTabSelected = 58,
    PlantsTab = 59,
    StonesTabSelected = 60,
    StonesTab = 61,
    EnvironmentTabSelected = 62,
    EnvironmentTab = 63,
    FirstStoneTemplate = 64,   // 64 + 6 r + c: the editor's stone templates
    FirstPlantTemplate = 88,   // 88 + 6 r + c: its plant templates
    MoveZPlus = 112,           // go to the neighbouring tank
    MoveZMinus = 113,
    MoveXPlus = 114,
    MoveXMinus = 115,
    MoveYPlus = 116,
    MoveYMinus = 117,
    InfoOnLit = 118,
    InfoOnButton = 119,
    InfoOffLit = 120,
    InfoOffButton = 121,
    MapOnLit = 122,
    MapOnButton = 123,
    MapOffLit = 124,
    MapOffButton = 125,
    CreateZPlus = 126,         // create the neighbouring tank, where the move button would be
    CreateZMinus = 127,
    CreateXPlus = 128,
    CreateXMinus = 129,
    CreateYPlus = 130,
    CreateYMinus = 131,
    AutoMoveStop = 132,        // shown while the automatic tour runs
    AutoMoveStart = 133,       // shown while it does not
    ProfileSpot = 136,
    RenameTank = 137,
};

constexpr int kLayoutRecords = (int)Control::RenameTank + 1;
constexpr int kTemplateControls = 24;   // of the stones, and of the plants

constexpr Control ControlFrom(Control first, int k) { return Control((int)first + k); }
constexpr Control SubstancePlus(int s) { return ControlFrom(Control::FirstSubstancePlus, s); }
constexpr Control SubstanceMinus(int s) { return ControlFrom(Control::FirstSubstanceMinus, s); }
constexpr Control StoneTemplate(int k) { return ControlFrom(Control::FirstStoneTemplate, k); }
constexpr Control PlantTemplate(int k) { return ControlFrom(Control::FirstPlantTemplate, k); }
// The ranges built by rule end before the next named record.
static_assert(SubstancePlus(kSubstanceCount - 1) < Control::FirstSubstanceMinus &&
              SubstanceMinus(kSubstanceCount - 1) < Control::TankEditor);
static_assert(StoneTemplate(kTemplateControls - 1) < Control::FirstPlantTemplate &&
              PlantTemplate(kTemplateControls - 1) < Control::MoveZPlus);
// The levels of the floor colour, c = 0 red, 1 green, 2 blue.
constexpr Control LevelDown(int c) { return ControlFrom(Control::RedDown, 2 * c); }
constexpr Control LevelUp(int c) { return ControlFrom(Control::RedUp, 2 * c); }

// The direction pad's buttons toward wall d (0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z).
constexpr Control MoveButton(int d) {
    constexpr Control kMove[6] = {Control::MoveXPlus, Control::MoveXMinus, Control::MoveYPlus,
                                  Control::MoveYMinus, Control::MoveZPlus, Control::MoveZMinus};
    return kMove[d];
}
constexpr Control CreateButton(int d) {
    constexpr Control kCreate[6] = {Control::CreateXPlus, Control::CreateXMinus, Control::CreateYPlus,
                                    Control::CreateYMinus, Control::CreateZPlus, Control::CreateZMinus};
    return kCreate[d];
}

struct LayoutTable {
    PlacedSprite records[kLayoutRecords];
    PlacedSprite& operator[](Control c) { return records[(int)c]; }
    const PlacedSprite& operator[](Control c) const { return records[(int)c]; }
    bool Hit(Control c, int x, int y) const { return (*this)[c].HitTest(x, y) != 0; }
};

// Fills the table: the fixed records, the food-mix composer's buttons, the
// stone and plant templates of the tank editor. Needs the stone pattern table
// and the plant templates in place.
void SetUpLayout(LayoutTable& table, const int* stonePatterns, const int* plantTemplateSlots);
