// The tank file: the tank's name, floor seed and colour, its plants and its
// stones. The current tag is -1001; files of the older tag -1000 hold the
// floor colour as one colour-cube index.
#pragma once
#include <memory>

#include "files/text_reader.h"
#include "platform/safe_file.h"
#include "sim/tank_scenery.h"

constexpr int kTankTag = -1001;
constexpr int kOldTankTag = -1000;

// A whole tank file read and checked, ready to replace the scenery
// (TakeSavedScenery).
struct TankStage : SavedScenery {};

// Null when the file is damaged or does not fit the tables, with the reason
// in *refusal when asked for. A name longer than the tank's name buffer is
// cut, not refused. The plants' slots are staged as this program's
// templates'; slotShift is how much higher the saving program laid out its
// pictures, as its creature file shows (DnaStage::slotShift), 0 if unknown.
std::unique_ptr<TankStage> ParseTank(TextReader& in, const char** refusal = nullptr, int slotShift = 0);
// The current scenery with the tag -1001; false when anything failed.
bool WriteTank(plat::SafeFile& out);

// 1 when the tank file was written whole; 0 and the old file kept otherwise.
int SaveTank(const char* path);
// 1 when the file passed and was taken in; 0 and nothing changed otherwise.
int LoadTank(const char* path);
