#include "files/world_file.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <new>

#include "files/care_file.h"
#include "files/dna_file.h"
#include "files/environment_file.h"
#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/load_refusal.h"
#include "files/tank_file.h"
#include "files/tank_stage.h"
#include "files/text_writer.h"
#include "files/value_bounds.h"
#include "files/world_save.h"
#include "platform/file_bytes.h"
#include "platform/platform.h"
#include "sim/food_mixes.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"

namespace {
// A tank never holds more than its creature table, and a creature only
// leaves for a tank whose population and pending arrivals are below that.
constexpr int kMostCreatures = kMaxCreatures;
// Feeding refuses a mix that would take a substance past its particle table,
// so a larger amount could never be fed.
constexpr int kMostOfASubstance = kParticlesPerSubstance;

// The names of one world's files, formed together so that none is taken
// unless all fit.
struct WorldPaths {
    char base[kPathCapacity];
    char index[kPathCapacity];
    char dna[kPathCapacity];
    char environment[kPathCapacity];
    char tank[kPathCapacity];
};

bool Format(char (&to)[kPathCapacity], const char* format, const char* base, int gx, int gy, int gz) {
    const int n = std::snprintf(to, sizeof to, format, base, gx, gy, gz);
    return n >= 0 && n < kPathCapacity;
}

bool FormTankNames(WorldPaths& p, int gx, int gy, int gz) {
    return Format(p.dna, "%s_%d_%d_%d.dna", p.base, gx, gy, gz) &&
           Format(p.environment, "%s_%d_%d_%d.env", p.base, gx, gy, gz) &&
           Format(p.tank, "%s_%d_%d_%d.kvr", p.base, gx, gy, gz);
}

// The base path and the index name of a world; false for a missing, empty
// or too long path.
bool FormWorldNames(WorldPaths& p, const char* path) {
    if (!FitsPath(path)) return false;
    StorePath(p.base, path);
    return Format(p.index, "%s.qvr", p.base, 0, 0, 0);
}

void TakeTankNames(const WorldPaths& p) {
    std::memcpy(filesState.dnaPath, p.dna, sizeof p.dna);
    std::memcpy(filesState.environmentPath, p.environment, sizeof p.environment);
    std::memcpy(filesState.tankPath, p.tank, sizeof p.tank);
}

void TakeWorldNames(const WorldPaths& p) {
    TakeTankNames(p);
    std::memcpy(filesState.basePath, p.base, sizeof p.base);
    std::memcpy(filesState.documentName, p.base, sizeof p.base);
}

// Null when a value was read and lies within [lowest, highest], else why not.
const char* ReadWithin(TextReader& in, int* out, int lowest, int highest, const char* outside) {
    if (!in.Int(out)) return kEndsEarly;
    return AllWithin({{*out, lowest, highest}}) ? nullptr : outside;
}

const char* ReadGrid(TextReader& in, IndexStage& s) {
    constexpr const char* kBadCell = "a cell of the grid is not a tank (1) or none (0) with 0 to 50 creatures and arrivals";
    TankGrid& g = s.grid;
    for (int cell = 0; cell < kGridCells; ++cell)
        for (int* value : {&g.tankExists[cell], &g.tankPopulation[cell], &g.arrivals[cell]})
            if (const char* why = ReadWithin(in, value, 0, value == &g.tankExists[cell] ? 1 : kMostCreatures, kBadCell))
                return why;
    return g.tankExists[CellIndex(g.tankX, g.tankY, g.tankZ)] == 1 ? nullptr : "the current tank is not one of the world's tanks";
}

// The icon number of a mix is only where it was drawn in the saving
// program; this one keeps its own slots.
const char* ReadMixes(TextReader& in, IndexStage& s) {
    if (const char* why = ReadWithin(in, &s.mixCount, 0, kRecipes, "the count of food mixes is not 0 to 100")) return why;
    for (int m = 0; m < s.mixCount; ++m) {
        int icon = 0;
        if (!in.Int(&icon)) return kEndsEarly;
        for (int& amount : s.foodRecipe[m])
            if (const char* why = ReadWithin(in, &amount, 0, kMostOfASubstance, "a food mix holds an amount that is not 0 to 10000"))
                return why;
    }
    return nullptr;
}

const char* ReadIndex(TextReader& in, IndexStage& s) {
    const int last = kGridSize - 1;
    constexpr const char* kOutside = "the current tank lies outside the grid";
    if (!in.Int(&s.reserved)) return kEndsEarly;
    if (const char* why = ReadWithin(in, &s.grid.newTankCredit, 0, INT_MAX, "the credit for new tanks is negative")) return why;
    for (int* axis : {&s.grid.tankX, &s.grid.tankY, &s.grid.tankZ})
        if (const char* why = ReadWithin(in, axis, 0, last, kOutside)) return why;
    if (!in.Int64(&s.nameCounter)) return kEndsEarly;
    if (s.nameCounter < 0) return "the name counter is negative";
    if (const char* why = ReadGrid(in, s)) return why;
    if (const char* why = ReadMixes(in, s)) return why;
    return in.AtEnd() ? nullptr : kLeftOver;
}

bool OpenAndRead(TextReader& in, const char* what, const char* path) {
    if (in.Open(path)) return true;
    RefuseLoad(what, path, in.Problem().c_str());
    return false;
}
}  // namespace

std::unique_ptr<IndexStage> ParseIndex(TextReader& in, const char** refusal) {
    auto refuse = [&](const char* why) {
        if (refusal) *refusal = why;
        return nullptr;
    };
    int tag = 0;
    if (!in.Int(&tag) || tag != kIndexTag) return refuse("it does not start with the tag -1000");
    std::unique_ptr<IndexStage> s(new (std::nothrow) IndexStage());
    if (!s) return refuse(kNoMemory);
    if (const char* why = ReadIndex(in, *s)) return refuse(why);
    return s;
}

void CommitIndex(const IndexStage& s) {
    filesState.reserved = s.reserved;
    TakeGrid(s.grid);
    SetNameCounter(s.nameCounter);
    TakeMixes(s.foodRecipe, s.mixCount);
}

bool WriteIndex(plat::SafeFile& file) {
    const TankGrid& g = sim.grid;
    const SubstanceTables& t = sim.substances;
    {
        TextWriter out(file, 64 + 8 * (size_t)kGridCells + (8 + 6 * (size_t)kSubstanceCount) * t.mixCount);
        // The values of one line of the index are parted by a blank.
        auto line = [&](std::initializer_list<int64_t> values) {
            std::string_view gap;
            for (int64_t value : values) {
                out.Text(gap);
                out.Int(value);
                gap = " ";
            }
            out.Char('\n');
        };
        line({kIndexTag}), line({filesState.reserved}), line({g.newTankCredit});
        line({g.tankX, g.tankY, g.tankZ}), line({sim.creatures.nameCounter});
        for (int cell = 0; cell < kGridCells; ++cell) line({g.tankExists[cell], g.tankPopulation[cell]}), line({g.arrivals[cell]});
        line({t.mixCount});
        for (int m = 0; m < t.mixCount; ++m) {
            line({t.mixIcon[m]});
            for (int amount : t.foodRecipe[m]) line({amount});
        }
    }
    return file.Good();
}

bool FormTankPaths(const char* basePath, int gx, int gy, int gz) {
    WorldPaths p;
    if (!FormWorldNames(p, basePath) || !FormTankNames(p, gx, gy, gz)) return false;
    TakeTankNames(p);
    return true;
}

bool FormTankPaths() { return FormTankPaths(filesState.basePath, sim.grid.tankX, sim.grid.tankY, sim.grid.tankZ); }

namespace {
std::string Refusal(const char* path, const char* why) {
    return std::string(path) + ": " + why + "; the program will not write a file that it could not load again";
}

// Each text written is read back by its own loader before anything is
// saved: the program never writes a file that it would refuse. The
// environment, all integers and nearly all of the bytes, is checked on the
// tables it was written from by the loader's own rules instead (see
// WrittenEnvironmentRefusal). Empty when all four are taken, else what was
// refused and why.
std::string WrittenWorldRefusal(const plat::SafeFile& index, const plat::SafeFile& dna,
                                const plat::SafeFile& environment, const plat::SafeFile& tank) {
    TextReader indexIn, dnaIn, tankIn;
    indexIn.View(index.Text());
    const char* why = "";
    const std::unique_ptr<IndexStage> indexStage = ParseIndex(indexIn, &why);
    if (!indexStage) return Refusal(index.Target().c_str(), why);
    dnaIn.View(dna.Text());
    tankIn.View(tank.Text());
    TankFilesStage stage;
    TankFilesRefusal refusal;
    if (!StageTankTexts(dnaIn, nullptr, tankIn, dna.Target().c_str(), environment.Target().c_str(),
                        tank.Target().c_str(), indexStage->mixCount, stage, refusal))
        return Refusal(refusal.path, refusal.why.c_str());
    return "";
}

// A save under another name takes the world's other tanks with it: their
// files are copied from the old name as parts of the same save, one at a
// time onto the disk.
bool CopyOtherTanks(WorldSave& save, const char* oldBase, const WorldPaths& to, std::string* why) {
    WorldPaths from = to;
    StorePath(from.base, oldBase);
    WorldPaths into = to;
    const TankGrid& g = sim.grid;
    for (int gx = 0; gx < kGridSize; ++gx)
        for (int gy = 0; gy < kGridSize; ++gy)
            for (int gz = 0; gz < kGridSize; ++gz) {
                const int cell = CellIndex(gx, gy, gz);
                if (!g.tankExists[cell] || cell == CurrentCell()) continue;
                if (!FormTankNames(from, gx, gy, gz) || !FormTankNames(into, gx, gy, gz))
                    return *why = std::string(to.base) + ": the name is too long", false;
                const char* sources[] = {from.dna, from.environment, from.tank};
                const char* targets[] = {into.dna, into.environment, into.tank};
                for (int k = 0; k < 3; ++k) {
                    // A tank whose files are gone has nothing to take along.
                    if (!plat::PathExists(sources[k])) continue;
                    std::string bytes;
                    if (!plat::ReadRegularFile(sources[k], &bytes, why))
                        return *why = std::string(sources[k]) + ": " + *why, false;
                    plat::SafeFile* part = save.Add(targets[k]);
                    if (!part) return *why = save.Why(), false;
                    part->Write(bytes.data(), bytes.size());
                    if (!part->Finish()) return *why = part->Why(), false;
                }
            }
    return true;
}

// Writes the world's care settings; empty when they read back, else why not.
std::string WriteCare(plat::SafeFile& file) {
    const std::string text = FormatCare(sim.care);
    file.Write(text.data(), text.size());
    CareState readBack;
    std::string why;
    if (!ParseCare(file.Text(), &readBack, &why)) return Refusal(file.Target().c_str(), why.c_str());
    return "";
}

// Reads the care file of the world being loaded into `care`. A damaged one
// does not stop the load: the world opens with care off, and the refusal is
// kept for the box that says so.
void StageCare(const char* base, CareState* care) {
    const std::string path = CarePath(base);
    std::string why;
    NoteCareRefusal("");
    if (ReadCareFile(path, care, &why) != CareRead::Refused) return;
    *care = CareState{};
    NoteCareRefusal("The care file " + path + " could not be read: " + why + ". Automatic care is off.");
    std::fprintf(stderr, "kelvora: %s\n", LastCareRefusal().c_str());
}

int SaveFailed(const std::string& why) {
    NoteSaveFailure(why);
    return 0;
}
}  // namespace

// The current tank's three files and the index are one save (world_save):
// all are written and read back before any replaces its old file, the index
// last, so a failure or a kill on the way never leaves a mix of two saves.
int SaveAllData(const char* path) {
    WorldPaths p;
    const TankGrid& g = sim.grid;
    if (!path || !*path) {
        if (!AskWorldPath(true)) return SaveFailed("no name was chosen");
        path = filesState.dialogPath;
    }
    if (!FormWorldNames(p, path) || !FormTankNames(p, g.tankX, g.tankY, g.tankZ))
        return SaveFailed(std::string(path) + ": the name is too long for the world's files");
    WorldSave save(p.base);
    if (!save.Begin()) return SaveFailed(save.Why());
    std::string why;
    if (filesState.basePath[0] && std::strcmp(filesState.basePath, p.base) != 0 &&
        !CopyOtherTanks(save, filesState.basePath, p, &why))
        return SaveFailed(why);
    plat::SafeFile* dna = save.Add(p.dna);
    plat::SafeFile* environment = dna ? save.Add(p.environment) : nullptr;
    plat::SafeFile* tank = environment ? save.Add(p.tank) : nullptr;
    // The care file goes with the world once care was set; a stale one of an
    // earlier world of this name is overwritten with care off.
    const std::string carePath = CarePath(p.base);
    const bool withCare = sim.care.configured || plat::PathExists(carePath.c_str());
    plat::SafeFile* care = tank && withCare ? save.Add(carePath) : nullptr;
    plat::SafeFile* index = tank && (care || !withCare) ? save.Add(p.index) : nullptr;
    if (!index) return SaveFailed(save.Why());
    const int64_t oldSavedClock = sim.clock.savedClock;
    StampSavedClock();
    WriteDna(*dna);
    WriteEnvironment(*environment);
    WriteTank(*tank);
    WriteIndex(*index);
    std::string refusal = WrittenWorldRefusal(*index, *dna, *environment, *tank);
    if (care && refusal.empty()) refusal = WriteCare(*care);
    if (!refusal.empty() || !save.Commit()) {
        SetSavedClock(oldSavedClock);
        return SaveFailed(refusal.empty() ? save.Why() : refusal);
    }
    TakeWorldNames(p);
    return 1;
}

int LoadAllData(const char* path) {
    WorldPaths p;
    TextReader indexIn;
    if (!path || !*path) {
        if (!AskWorldPath(false)) return 0;
        path = filesState.dialogPath;
    }
    if (!FormWorldNames(p, path)) return 0;
    // A save of this world that a kill left unfinished is settled first, and
    // no save of it runs while its files are read.
    plat::FolderLock lock;
    std::string settling;
    if (!SettleBeforeLoad(p.base, lock, &settling)) return RefuseLoad("world", p.index, settling.c_str());
    if (!OpenAndRead(indexIn, "world index", p.index)) return 0;
    const char* why = "";
    const std::unique_ptr<IndexStage> index = ParseIndex(indexIn, &why);
    if (!index) return RefuseLoad("world index", p.index, why);
    if (!FormTankNames(p, index->grid.tankX, index->grid.tankY, index->grid.tankZ))
        return RefuseLoad("world index", p.index, "the names of its tank files are too long");
    TankFilesStage tank;
    TankFilesRefusal refusal;
    if (!StageTankFiles(p.dna, p.environment, p.tank, index->mixCount, tank, refusal))
        return RefuseLoad(refusal.what, refusal.path, refusal.why.c_str());
    CareState care;
    StageCare(p.base, &care);
    CommitIndex(*index);
    CommitTankFiles(tank);
    TakeWorldNames(p);
    TakeCare(care);
    // The tank's clock goes on from where it was saved: no time passes in a
    // tank while the world is closed.
    RestartTankClock();
    return 1;
}
