// The environment file of a tank: its clock, the particles of the ten
// substances (floating or held by a creature) and the food pellets. Saving
// it also saves the tank file; loading it loads the tank file too, and
// nothing changes unless both files pass every check.
#pragma once
#include <cstdint>
#include <memory>

#include "files/text_reader.h"
#include "platform/safe_file.h"
#include "sim/particles.h"

constexpr int kEnvironmentTag = -1000;

// A whole environment file read and checked, ready to replace the tables.
// It is megabytes: it lives on the heap.
struct EnvironmentStage : SavedSubstances {
    int64_t savedClock = 0;
    int64_t worldStart = 0;
};

// Null when the file is damaged or does not fit the tables, with the reason
// in *refusal when asked for; a held particle must name one of the
// creatureCount creatures.
std::unique_ptr<EnvironmentStage> ParseEnvironment(TextReader& in, int creatureCount, const char** refusal = nullptr);
// A pellet is drawn with its mix's icon, so a floating one must be of one of
// the world's mixCount mixes: null when all are, else why not.
const char* PelletMixRefusal(const FoodPellet* pellets, int pelletCount, int mixCount);
// What the loader would say of the environment WriteEnvironment writes now
// (ParseEnvironment, then PelletMixRefusal): null when it would take it.
// Every value of the file is an integer, which the writer writes and the
// reader reads back exactly, so the save checks the tables themselves by
// the loader's own rules instead of reading megabytes of text back.
const char* WrittenEnvironmentRefusal(int creatureCount, int mixCount);
// The staged clock, particle tables and pellets replace the current ones.
void CommitEnvironment(const EnvironmentStage& stage);
// The current environment; false when anything failed to be written.
bool WriteEnvironment(plat::SafeFile& out);

// Takes path as the environment file name and sets the saved clock to the
// tank clock, then writes the environment and the tank file
// (filesState.tankPath). 1 only when both were written.
int SaveEnvironment(const char* path);
// Loads the environment at path and the tank file at filesState.tankPath,
// checked against the current creatures. 1 when both passed and were taken
// in; 0 and nothing changed otherwise.
int LoadEnvironment(const char* path);
