// The creature file: the creatures of the current tank, those waiting at its
// six walls and the stack of free creature sprite slots, as plain text.
#pragma once
#include <memory>

#include "files/text_reader.h"
#include "sim/creature.h"

namespace plat {
class SafeFile;
}

// A creature file read and checked, held apart from the live tables until
// TakeSavedCreatures puts it in. It is large, so it lives on the heap.
struct DnaStage : SavedCreatures {
    // How far the file's lowest creature slot lay above this program's: the
    // saving program's pictures were laid out that much higher (0 for a file
    // of this program). Its tank file's plant pictures are read in its light.
    int slotShift = 0;
};

// The whole file parsed and checked; null when it is refused, with the
// reason in *refusal when asked for. The staged slots are this program's.
std::unique_ptr<DnaStage> ParseDna(TextReader& in, const char** refusal = nullptr);
// How many creatures the staged file puts into the tank.
int StagedCreatureCount(const DnaStage& stage);

// Writes the current tank's creature file; false when a write failed.
bool WriteDna(plat::SafeFile& out);

// 1 on success, 0 otherwise. A failed save keeps the old file; a failed load
// changes nothing. Both remember the path as the current creature file. A
// load replaces the migrant lists, and the cells they await count the change.
int SaveDna(const char* path);
int LoadDna(const char* path);
