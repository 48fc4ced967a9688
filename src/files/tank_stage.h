// The three files of one tank (its creatures, its environment, its scenery)
// read and checked together, so that a tank is taken in whole or not at all.
#pragma once
#include <memory>
#include <string>

#include "files/dna_file.h"
#include "files/environment_file.h"
#include "files/tank_file.h"

struct TankFilesStage {
    std::unique_ptr<DnaStage> dna;
    std::unique_ptr<EnvironmentStage> environment;
    std::unique_ptr<TankStage> tank;
};

// Which of the files was refused, and why, in words for the user.
struct TankFilesRefusal {
    const char* what = "";   // "creature file", "environment file", "tank file"
    const char* path = "";
    std::string why;
};

// Reads and checks the three files, the food pellets against a world of
// mixCount mixes. False when one is refused; *refusal then names it.
bool StageTankFiles(const char* dnaPath, const char* environmentPath, const char* tankPath, int mixCount,
                    TankFilesStage& stage, TankFilesRefusal& refusal);
class TextReader;
// The same for the three files' texts already in readers (a save reads back
// what it is about to write); the paths only name the files in *refusal.
// Without environmentIn, the environment checked is the one WriteEnvironment
// writes now, and it is not staged (WrittenEnvironmentRefusal).
bool StageTankTexts(TextReader& dnaIn, TextReader* environmentIn, TextReader& tankIn, const char* dnaPath,
                    const char* environmentPath, const char* tankPath, int mixCount, TankFilesStage& stage,
                    TankFilesRefusal& refusal);
// Puts a staged tank into the tables: creatures, environment and scenery.
void CommitTankFiles(const TankFilesStage& stage);
