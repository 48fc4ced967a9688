#include "files/tank_file.h"

#include <cstdio>
#include <cstring>

#include "files/one_word.h"
#include "files/value_bounds.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"

namespace {
constexpr int kTankEdge = 400;
constexpr int kStonePatterns = 469;   // row r, column c: 469 + 24 r + c
constexpr int kStoneRows = 4, kStoneColumns = 6, kStoneRowStride = 24;
constexpr int kCubeFirst = 24, kCubeLast = 239;

bool ReadPlace(TextReader& in, int& x, int& y, int& z) {
    return in.Int(&x) && in.Comma() && in.Int(&y) && in.Comma() && in.Int(&z);
}

bool IsStonePattern(int pattern) {
    const int k = pattern - kStonePatterns;
    return k >= 0 && k / kStoneRowStride < kStoneRows && k % kStoneRowStride < kStoneColumns;
}

// A plant's sprite is one of the templates' sprites: loading draws nothing.
const Plant* TemplateWithSlot(int slot) {
    if (slot < 0) return nullptr;
    for (const Plant& t : sim.scenery.plantTemplates)
        if (t.patternSlot == slot) return &t;
    return nullptr;
}

// A plant grows by the tank clock: its size is its growth times its age,
// capped by its largest size, and that size makes its boxes. New plants grow
// by 0.02 to 0.1 and reach 184 to 368; the bounds leave room around those and
// keep every box well inside an int, whatever the plant's age.
constexpr double kMostPlantGrowth = 1;

bool PlantFits(const Plant& p) {
    return TemplateWithSlot(p.patternSlot) && p.plantGrowth >= 0 && p.plantGrowth <= kMostPlantGrowth &&
           AllWithin({{p.x, 0, kTankEdge}, {p.y, 0, kTankEdge}, {p.z, 0, kTankEdge}, {p.plantMaxSize, 0, kLargestPlantSize}});
}

bool StoneFits(const Stone& s) {
    return IsStonePattern(s.pattern) && s.scale > 0 &&
           AllWithin({{s.x, 0, kTankEdge}, {s.y, 0, kTankEdge}, {s.z, 0, kTankEdge}});
}

// Lines 7 to 12 and 14 to 18 of a plant: three reals, a blank before the
// second comma and none after it.
void WriteTriple(plat::SafeFile& out, const float* v) {
    out.Print("%f, %f ,%f\n", (double)v[0], (double)v[1], (double)v[2]);
}

void WritePlant(plat::SafeFile& out, const Plant& p) {
    out.Print("%d\n", p.patternSlot);
    out.Print("%d, %d, %d\n", p.x, p.y, p.z);
    out.Print("%d, %d, %d\n", p.plantColour[0], p.plantColour[1], p.plantColour[2]);
    out.Print("%f\n", (double)p.plantGrowth);
    out.Print("%d, %f\n", p.branches, (double)p.branchScale);
    out.Print("%d\n", p.plantMaxSize);
    for (int triple = 0; triple < 2; ++triple)
        for (int colour = 0; colour < 3; ++colour) WriteTriple(out, p.tint[colour][triple]);
    out.Print("%f, %d\n", (double)p.plantSize, p.plantTime);
    for (int k = 0; k < 15; k += 3) WriteTriple(out, &p.wiggle[k]);
}

bool ReadPlant(TextReader& in, Plant& p) {
    in.Int(&p.patternSlot);
    ReadPlace(in, p.x, p.y, p.z);
    in.Ints(p.plantColour, 3);
    in.Real(&p.plantGrowth);
    in.Int(&p.branches) && in.Comma() && in.Real(&p.branchScale);
    in.Int(&p.plantMaxSize);
    for (int triple = 0; triple < 2; ++triple)
        for (int colour = 0; colour < 3; ++colour) in.Reals(p.tint[colour][triple], 3);
    in.Real(&p.plantSize) && in.Comma() && in.Int(&p.plantTime);
    for (int k = 0; k < 15; k += 3) in.Reals(&p.wiggle[k], 3);
    return !in.Failed();
}

void WriteStone(plat::SafeFile& out, const Stone& s) {
    out.Print("%d\n%d, %d, %d\n%d\n%d\n", s.scale, s.x, s.y, s.z, s.pattern, s.angle);
}

bool ReadStone(TextReader& in, Stone& s) {
    in.Int(&s.scale);
    ReadPlace(in, s.x, s.y, s.z);
    in.Int(&s.pattern);
    in.Int(&s.angle);
    return !in.Failed();
}

bool ReadFloorColour(TextReader& in, int tag, int* colour) {
    if (tag == kTankTag)
        return in.Ints(colour, 3) && AllWithin({{colour[0], 0, kHighestFloorLevel},
                                                {colour[1], 0, kHighestFloorLevel},
                                                {colour[2], 0, kHighestFloorLevel}});
    int index = 0;
    if (!in.Int(&index) || !AllWithin({{index, kCubeFirst, kCubeLast}})) return false;
    ColourLevels(index, &colour[0], &colour[1], &colour[2]);
    return true;
}
}  // namespace

std::unique_ptr<TankStage> ParseTank(TextReader& in) {
    int tag = 0;
    if (!in.Int(&tag) || (tag != kTankTag && tag != kOldTankTag)) return nullptr;
    auto stage = std::make_unique<TankStage>();
    TankStage& t = *stage;
    in.Word(t.tankName, sizeof t.tankName);
    in.Int(&t.plantCount) && in.Comma() && in.Int(&t.stoneCount);
    in.Int(&t.floorSeed);
    if (in.Failed() || !AllWithin({{t.plantCount, 0, kMaxPlants}, {t.stoneCount, 0, kMaxStones}})) return nullptr;
    if (!ReadFloorColour(in, tag, t.floorColour)) return nullptr;
    for (int i = 0; i < t.plantCount; ++i)
        if (!ReadPlant(in, t.plants[i]) || !PlantFits(t.plants[i])) return nullptr;
    // Every place is read; only the counted stones have to be real stones.
    for (int i = 0; i < kMaxStones; ++i)
        if (!ReadStone(in, t.stones[i]) || (i < t.stoneCount && !StoneFits(t.stones[i]))) return nullptr;
    return stage;
}

void CommitTank(const TankStage& t) {
    TankScenery& s = sim.scenery;
    std::memcpy(s.tankName, t.tankName, sizeof s.tankName);
    s.plantCount = t.plantCount;
    s.stoneCount = t.stoneCount;
    s.floorSeed = t.floorSeed;
    std::memcpy(s.floorColour, t.floorColour, sizeof s.floorColour);
    for (int i = 0; i < t.plantCount; ++i) {
        // What the file does not hold belongs to the sprite: the template's.
        const Plant& from = *TemplateWithSlot(t.plants[i].patternSlot);
        Plant& p = s.plants[i];
        p = t.plants[i];
        p.extentDistance = from.extentDistance;
        std::memcpy(p.extent, from.extent, sizeof p.extent);
        p.box = {};
        p.boxSize = 0;
    }
    for (int i = 0; i < kMaxStones; ++i) s.stones[i] = t.stones[i];
    BuildFloor(true);   // stands the plants on the new floor too
    RefreshObstacleBoxes();
}

bool WriteTank(plat::SafeFile& out) {
    const TankScenery& s = sim.scenery;
    out.Print("%d\n", kTankTag);
    PrintOneWord(out, s.tankName, "NoName");   // an empty name as a new tank's
    out.Print("%d, %d\n", s.plantCount, s.stoneCount);
    out.Print("%d\n", s.floorSeed);
    out.Print("%d, %d, %d\n", s.floorColour[0], s.floorColour[1], s.floorColour[2]);
    for (int i = 0; i < s.plantCount; ++i) WritePlant(out, s.plants[i]);
    for (int i = 0; i < kMaxStones; ++i) WriteStone(out, s.stones[i]);
    return out.Good();
}

int SaveTank(const char* path) {
    plat::SafeFile out;
    if (!out.Open(path)) return 0;
    WriteTank(out);
    return out.Commit() ? 1 : 0;
}

int LoadTank(const char* path) {
    TextReader in;
    if (!in.Open(path)) return 0;
    const std::unique_ptr<TankStage> stage = ParseTank(in);
    if (!stage) return 0;
    CommitTank(*stage);
    return 1;
}
