/*
 * Keeps the tank's plants and stones as dense arrays in sim.scenery: entries below the count are
 * live, so removing shifts the later ones down and adding appends. Obstacle boxes are derived from
 * position and size, and adding or removing leaves them to the next RefreshObstacleBoxes.
 */
#include "sim/tank_scenery.h"

#include <cmath>
#include <cstring>

#include "sim/sim_state.h"
#include "sim/blobs.h"
#include "sim/held_tally.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/tank_floor.h"


namespace {
int Floor(double v) { return (int)std::floor(v); }
}  // namespace

const Plant* TemplateWithSlot(int slot) {
    // An unset patternSlot is -1, so a negative slot could otherwise match a template without a
    // sprite.
    if (slot < 0) return nullptr;
    for (const Plant& t : sim.scenery.plantTemplates)
        if (t.patternSlot == slot) return &t;
    return nullptr;
}

void TakeSavedScenery(const SavedScenery& t) {
    TankScenery& s = sim.scenery;
    std::memcpy(s.tankName, t.tankName, sizeof s.tankName);
    s.plantCount = t.plantCount;
    s.stoneCount = t.stoneCount;
    s.floorSeed = t.floorSeed;
    std::memcpy(s.floorColour, t.floorColour, sizeof s.floorColour);
    for (int i = 0; i < t.plantCount; ++i) {
        const Plant& from = *TemplateWithSlot(t.plants[i].patternSlot);
        Plant& p = s.plants[i];
        p = t.plants[i];
        // Must follow the whole-plant assignment, which would overwrite these fields.
        p.extentDistance = from.extentDistance;
        std::memcpy(p.extent, from.extent, sizeof p.extent);
        p.box = {};
        p.boxSize = 0;
    }
    for (int i = 0; i < kMaxStones; ++i) s.stones[i] = t.stones[i];
    BuildFloor(true);
    // Last, because the boxes use each plant's y, which standing it on the floor may change.
    RefreshObstacleBoxes();
}

void RemovePlant(int i) {
    TankScenery& t = sim.scenery;
    if (i < 0 || i >= t.plantCount) return;
    for (int j = i + 1; j < t.plantCount; ++j) t.plants[j - 1] = t.plants[j];
    --t.plantCount;
}

void RemoveStone(int i) {
    TankScenery& t = sim.scenery;
    if (i < 0 || i >= t.stoneCount) return;
    for (int j = i + 1; j < t.stoneCount; ++j) t.stones[j - 1] = t.stones[j];
    --t.stoneCount;
}

// The count stays unchanged, so loops over the counted plants pass this one by.
void HoldPlant(const Plant& plant) { sim.scenery.plants[sim.scenery.plantCount] = plant; }
void HoldStone(const Stone& stone) { sim.scenery.stones[sim.scenery.stoneCount] = stone; }

bool AddPlant(const Plant& plant) {
    TankScenery& t = sim.scenery;
    if (t.plantCount >= kMaxPlants) return false;
    t.plants[t.plantCount++] = plant;
    PlacePlantsOnFloor();
    return true;
}

bool AddStone(const Stone& stone) {
    TankScenery& t = sim.scenery;
    if (t.stoneCount >= kMaxStones) return false;
    t.stones[t.stoneCount++] = stone;
    return true;
}

void RefreshObstacleBoxes() {
    TankScenery& t = sim.scenery;
    for (int i = 0; i < t.plantCount; ++i) {
        Plant& p = t.plants[i];
        const double g = p.boxSize = PlantGrownSize(p);
        // A quarter of the width each side: width 64 at size 128 gives 64 / 4 * 128 / 256 = 8. The
        // box rises from the plant's foot at y, whereas a stone's is centred.
        const int half = Floor(PatternWidth(p.patternSlot) / 4.0 * g / 256);
        p.box = {p.x + half, p.x - half, p.y - Floor(PatternHeight(p.patternSlot) * g / 256), p.y};
    }
    for (int i = 0; i < t.stoneCount; ++i) {
        Stone& s = t.stones[i];
        const double scale = s.scale / 256.0;
        const int hw = Floor(PatternWidth(s.pattern) / 2.0 * scale);
        const int hh = Floor(PatternHeight(s.pattern) / 2.0 * scale);
        s.box = {s.x + hw, s.x - hw, s.y - hh, s.y + hh};
    }
}

void ResetTank(bool keepSlots) {
    TankScenery& t = sim.scenery;
    t.plantCount = 0;
    t.stoneCount = 0;
    for (int& count : sim.substances.particleCount) count = 0;
    ParticlesChanged();
    t.floorSeed = 0;
    t.floorColour[0] = t.floorColour[1] = t.floorColour[2] = 150;
    // Floor before templates: saved worlds name plant pictures by slot, so the order of allocation
    // matters.
    BuildFloor(keepSlots);
    if (!keepSlots) MakePlantTemplates();
    std::strcpy(t.tankName, "NoName");
}

// Undoes index = 24 + 36 * r + 6 * g + b with steps 0 to 5: 118 leaves 94, steps 2, 3, 4, so
// levels 100, 150, 200.
void ColourLevels(int index, int* red, int* green, int* blue) {
    *red = (index - 24) / 36 * 50;
    *green = (index - 24) % 36 / 6 * 50;
    *blue = (index - 24) % 6 * 50;
}
