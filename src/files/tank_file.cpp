#include "files/tank_file.h"

#include <algorithm>
#include <new>

#include "files/load_refusal.h"
#include "files/one_word.h"
#include "files/text_writer.h"
#include "gfx/pattern_table.h"
#include "files/value_bounds.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"

namespace {
constexpr int kTankEdge = 400;
constexpr int kCubeFirst = 24, kCubeLast = 239;

bool ReadPlace(TextReader& in, int& x, int& y, int& z) {
    return in.Int(&x) && in.Comma() && in.Int(&y) && in.Comma() && in.Int(&z);
}

bool IsStonePattern(int pattern) {
    const int k = pattern - sprite::Stone(0, 0);
    return k >= 0 && k / sprite::kSheetWidth < sprite::kStoneRows && k % sprite::kSheetWidth < sprite::kStoneColumns;
}

// A plant grows by the tank clock: its size is its growth times its age,
// capped by its largest size, and that size makes its boxes. New plants grow
// by 0.02 to 0.1 and reach 184 to 368; the bounds leave room around those and
// keep every box well inside an int, whatever the plant's age.
constexpr double kMostPlantGrowth = 1;

const char* PlantFits(const Plant& p) {
    if (!AllWithin({{p.x, 0, kTankEdge}, {p.y, 0, kTankEdge}, {p.z, 0, kTankEdge}})) return "a plant stands outside the tank";
    if (!(p.plantGrowth >= 0 && p.plantGrowth <= kMostPlantGrowth) || !AllWithin({{p.plantMaxSize, 0, kLargestPlantSize}}))
        return "a plant's growth or largest size is beyond what plants reach";
    if (p.patternSlot < 0 || p.patternSlot >= kPatternSlots) return "a plant's picture is no pattern slot";
    if (!AllWithin({{p.plantTime, -kClockLimit, kClockLimit}})) return "a plant's planting time is beyond the range of the tank clock";
    return nullptr;
}

// A plant's slot only names its template's picture in the program that
// saved the file. That program made its 24 templates one after another, so
// their slots ran from some first slot F: the slot F + k is template k. A
// file in this program's numbers keeps them; otherwise F is the saving
// program's layout as its creature file shows it (this program's first
// template slot moved by slotShift), or as near to that as the file's
// slots allow. Slots further apart than 24 templates name no template.
const char* MapPlantSlots(TankStage& t, int slotShift) {
    if (t.plantCount == 0) return nullptr;
    int lowest = t.plants[0].patternSlot, highest = lowest;
    bool ours = true;
    for (int i = 0; i < t.plantCount; ++i) {
        const int slot = t.plants[i].patternSlot;
        lowest = std::min(lowest, slot);
        highest = std::max(highest, slot);
        ours = ours && TemplateWithSlot(slot);
    }
    if (ours && slotShift == 0) return nullptr;
    const Plant* templates = sim.scenery.plantTemplates;
    if (highest - lowest >= kPlantTemplates) return "its plants' pictures lie further apart than the 24 plant templates";
    const int first = std::clamp(templates[0].patternSlot + slotShift, highest - (kPlantTemplates - 1), lowest);
    for (int i = 0; i < t.plantCount; ++i) {
        int& slot = t.plants[i].patternSlot;
        slot = templates[slot - first].patternSlot;
        if (!TemplateWithSlot(slot)) return "the plant templates have no pictures";
    }
    return nullptr;
}

const char* StoneFits(const Stone& s) {
    if (!AllWithin({{s.x, 0, kTankEdge}, {s.y, 0, kTankEdge}, {s.z, 0, kTankEdge}})) return "a stone stands outside the tank";
    if (s.scale <= 0) return "a stone has no size";
    return IsStonePattern(s.pattern) ? nullptr : "a stone's picture is none of the stones";
}

// Lines 7 to 12 and 14 to 18 of a plant: three reals, a blank before the
// second comma and none after it.
void WriteTriple(TextWriter& out, const float* v) {
    out.Real(v[0]);
    out.Separator();
    out.Real(v[1]);
    out.Text(" ,");
    out.Real(v[2]);
    out.Char('\n');
}

void WritePlant(TextWriter& out, const Plant& p) {
    const int place[3] = {p.x, p.y, p.z};
    out.Ints(&p.patternSlot, 1);
    out.Ints(place, 3);
    out.Ints(p.plantColour, 3);
    out.Real(p.plantGrowth);
    out.Char('\n');
    out.Int(p.branches);
    out.Separator();
    out.Real(p.branchScale);
    out.Char('\n');
    out.Ints(&p.plantMaxSize, 1);
    for (int triple = 0; triple < 2; ++triple)
        for (int colour = 0; colour < 3; ++colour) WriteTriple(out, p.tint[colour][triple]);
    out.Real(p.plantSize);
    out.Separator();
    out.Int(p.plantTime);
    out.Char('\n');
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
    in.Real(&p.plantSize) && in.Comma() && in.Int64(&p.plantTime);
    for (int k = 0; k < 15; k += 3) in.Reals(&p.wiggle[k], 3);
    return !in.Failed();
}

void WriteStone(TextWriter& out, const Stone& s) {
    const int place[3] = {s.x, s.y, s.z};
    out.Ints(&s.scale, 1);
    out.Ints(place, 3);
    out.Ints(&s.pattern, 1);
    out.Ints(&s.angle, 1);
}

bool ReadStone(TextReader& in, Stone& s) {
    in.Int(&s.scale);
    ReadPlace(in, s.x, s.y, s.z);
    in.Int(&s.pattern);
    in.Int(&s.angle);
    return !in.Failed();
}

const char* ReadFloorColour(TextReader& in, int tag, int* colour) {
    if (tag == kTankTag) {
        if (!in.Ints(colour, 3)) return kEndsEarly;
        return AllWithin({{colour[0], 0, kHighestFloorLevel}, {colour[1], 0, kHighestFloorLevel},
                          {colour[2], 0, kHighestFloorLevel}})
                   ? nullptr
                   : "a floor colour level is not 0 to 300";
    }
    int index = 0;
    if (!in.Int(&index)) return kEndsEarly;
    if (!AllWithin({{index, kCubeFirst, kCubeLast}})) return "the floor colour is no colour of the cube (24 to 239)";
    ColourLevels(index, &colour[0], &colour[1], &colour[2]);
    return nullptr;
}

const char* ReadTank(TextReader& in, TankStage& t, int tag, int slotShift) {
    in.Word(t.tankName, sizeof t.tankName);
    in.Int(&t.plantCount) && in.Comma() && in.Int(&t.stoneCount);
    in.Int(&t.floorSeed);
    if (in.Failed()) return kEndsEarly;
    if (!AllWithin({{t.plantCount, 0, kMaxPlants}, {t.stoneCount, 0, kMaxStones}}))
        return "a count of plants or stones is not 0 to 100";
    // The editor steps the seed up from 0 and down no further than 0.
    if (t.floorSeed < 0) return "the floor seed is negative";
    if (const char* why = ReadFloorColour(in, tag, t.floorColour)) return why;
    for (int i = 0; i < t.plantCount; ++i) {
        if (!ReadPlant(in, t.plants[i])) return kEndsEarly;
        if (const char* why = PlantFits(t.plants[i])) return why;
    }
    // Every place is read; only the counted stones have to be real stones.
    for (int i = 0; i < kMaxStones; ++i) {
        if (!ReadStone(in, t.stones[i])) return kEndsEarly;
        if (const char* why = i < t.stoneCount ? StoneFits(t.stones[i]) : nullptr) return why;
    }
    if (!in.AtEnd()) return kLeftOver;
    return MapPlantSlots(t, slotShift);
}
}  // namespace

std::unique_ptr<TankStage> ParseTank(TextReader& in, const char** refusal, int slotShift) {
    auto refuse = [&](const char* why) {
        if (refusal) *refusal = why;
        return nullptr;
    };
    int tag = 0;
    if (!in.Int(&tag) || (tag != kTankTag && tag != kOldTankTag))
        return refuse("it does not start with the tag -1001 (or the older -1000)");
    std::unique_ptr<TankStage> stage(new (std::nothrow) TankStage());
    if (!stage) return refuse(kNoMemory);
    if (const char* why = ReadTank(in, *stage, tag, slotShift)) return refuse(why);
    return stage;
}
bool WriteTank(plat::SafeFile& file) {
    const TankScenery& s = sim.scenery;
    {
        // A plant takes some 400 bytes, a stone some 25.
        TextWriter out(file, 300 + 450 * (size_t)s.plantCount + 32 * (size_t)kMaxStones);
        out.Ints(&kTankTag, 1);
        WriteOneWord(out, s.tankName, "NoName");   // an empty name as a new tank's
        const int counts[2] = {s.plantCount, s.stoneCount};
        out.Ints(counts, 2);
        out.Ints(&s.floorSeed, 1);
        out.Ints(s.floorColour, 3);
        for (int i = 0; i < s.plantCount; ++i) WritePlant(out, s.plants[i]);
        for (int i = 0; i < kMaxStones; ++i) WriteStone(out, s.stones[i]);
    }
    return file.Good();
}

int SaveTank(const char* path) {
    plat::SafeFile out;
    if (out.Open(path)) WriteTank(out);
    return out.Commit() ? 1 : 0;
}

int LoadTank(const char* path) {
    TextReader in;
    if (!in.Open(path)) return RefuseLoad("tank file", path, in.Problem().c_str());
    const char* why = "";
    const std::unique_ptr<TankStage> stage = ParseTank(in, &why);
    if (!stage) return RefuseLoad("tank file", path, why);
    TakeSavedScenery(*stage);
    return 1;
}
