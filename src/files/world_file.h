// The all-data file: what belongs to the whole world rather than one tank
// (the grid of tanks, the current cell, the name counter and the food mixes),
// and saving or loading it together with the current tank's three files.
#pragma once
#include <memory>

#include "files/text_reader.h"
#include "platform/safe_file.h"
#include "sim/particles.h"
#include "sim/tank_grid.h"

constexpr int kIndexTag = -1000;

// An index file read and checked, held apart from the live state until it is
// committed.
struct IndexStage {
    int reserved = 0;
    TankGrid grid;
    int64_t nameCounter = 0;
    int mixCount = 0;
    int foodRecipe[kRecipes][kSubstanceCount] = {};
};

// The whole index parsed and checked; null when it is refused, with the
// reason in *refusal when asked for.
std::unique_ptr<IndexStage> ParseIndex(TextReader& in, const char** refusal = nullptr);
// Puts a checked index into the grid, the name counter and the mixes, then
// redraws every mix's icon (in the slot it already has, or a new one).
void CommitIndex(const IndexStage& stage);
// Writes the current world's index; false when a write failed.
bool WriteIndex(plat::SafeFile& out);

// The current tank's three file names ("%s_%d_%d_%d" + .dna, .env, .kvr)
// formed from basePath and a cell; false, and the names left as they were,
// when basePath is too long for them.
bool FormTankPaths(const char* basePath, int gx, int gy, int gz);
// The same for the world's base path and the current cell.
bool FormTankPaths();

// Saves the index at path + ".qvr" and the current tank's three files under
// the base path `path`, as one act (world_save.h); under a new name the
// world's other tanks are copied along. 1 only when every file was written;
// otherwise 0, LastSaveFailure says which file and why, and every old file
// is as it was.
int SaveAllData(const char* path);
// Loads the index at path + ".qvr" and the three files of the cell it names,
// after finishing a save of that world that a kill left unfinished.
// 1 when all four passed every check and were taken in; 0 and nothing
// changed otherwise. The tank clock resumes where it was saved.
int LoadAllData(const char* path);
