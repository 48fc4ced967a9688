// What furnishes a tank besides its creatures and substances: the floor, the
// plants and the stones, with the 24 plant templates the editor copies from.
#pragma once
#include <cstdint>

constexpr int kMaxPlants = 100;
constexpr int kMaxStones = 100;
constexpr int kPlantTemplates = 24;
constexpr int kFloorCells = 80;       // per axis, 5 tank units each
constexpr int kFloorStrips = 32;

// Where an obstacle stands in the x-y plane; renewed every frame.
struct ObstacleBox {
    int right, left, top, bottom;
};

class Plant {
public:
    virtual ~Plant() = default;

    int64_t plantTime = 0;   // on the tank clock
    int patternSlot = -1;
    int x = 0, y = 0, z = 0;
    int plantColour[3] = {};
    int branches = 0;
    int plantMaxSize = 0;
    float plantSize = 0;
    float plantGrowth = 0;
    float branchScale = 0;
    float extentDistance = 0;   // largest squared distance of a blob from the centre
    int extent[4] = {};         // largest x, smallest x, largest y, smallest y
    ObstacleBox box = {};
    // The grown size the box was made from. The plant is drawn at it too, so
    // that it shows where creatures meet it although it grows in between.
    double boxSize = 0;
    float wiggle[15] = {};
    float tint[3][2][3] = {};   // red, green, blue; two triples of amplitude, frequency, phase
};

struct Stone {
    int x, y, z;
    int pattern;
    int scale;    // 256 = natural size
    int angle;    // 1/256 turn
    ObstacleBox box;
};

struct TankScenery {
    TankScenery() {
        for (int& s : floorStrips) s = -1;
    }

    // One spare place after the counted ones: the editor builds a dragged
    // plant or stone there before it counts it.
    Plant plants[kMaxPlants + 1];
    int plantCount = 0;
    Plant plantTemplates[kPlantTemplates];
    Stone stones[kMaxStones + 1] = {};
    int stoneCount = 0;

    int terrain[kFloorCells][kFloorCells] = {};   // [column x/5][row z/5], height above the bottom
    int floorStrips[kFloorStrips];                 // pattern of each slice, -1 none yet
    int floorSeed = 0;
    int floorColour[3] = {150, 150, 150};
    double floorShape[6] = {};
    char tankName[256] = "NoName";
};

// What a tank file holds of its scenery; every place of the stones, counted
// or not.
struct SavedScenery {
    char tankName[sizeof TankScenery::tankName] = "";
    int plantCount = 0, stoneCount = 0;
    int floorSeed = 0;
    int floorColour[3] = {};
    Plant plants[kMaxPlants];
    Stone stones[kMaxStones] = {};
};
// The template whose sprite is in `slot`, or null: a plant's sprite is one of
// the templates', so loading a plant draws nothing.
const Plant* TemplateWithSlot(int slot);
// The saved scenery replaces the tank's. What the file does not hold of a
// plant belongs to its sprite, the template's; the floor is then built anew
// in its own pattern slots and the plants stood on it.
void TakeSavedScenery(const SavedScenery& saved);

void RemovePlant(int i);
void RemoveStone(int i);
// The plant or stone carried in the editor waits in the place after the
// counted ones of its table, which has room for it; a drop takes it from
// there, changed, and counts it in (a full table takes nothing). A plant
// counted in stands on the floor with the others.
void HoldPlant(const Plant& plant);
void HoldStone(const Stone& stone);
bool AddPlant(const Plant& plant);
bool AddStone(const Stone& stone);
// Renews the boxes creatures slide around, from each plant's grown size and
// each stone's scale.
void RefreshObstacleBoxes();
// Empties the tank: no plants, stones or particles, the floor of seed 0 in
// grey; unless keepSlots the plant templates are made anew.
void ResetTank(bool keepSlots);
// The red, green and blue levels (multiples of 50) of a colour-cube index.
void ColourLevels(int index, int* red, int* green, int* blue);
