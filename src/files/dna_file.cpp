#include "files/dna_file.h"

#include "platform/safe_file.h"

std::unique_ptr<DnaStage> ParseDna(TextReader&) { return nullptr; }
void CommitDna(const DnaStage&) {}
int StagedCreatureCount(const DnaStage& stage) { return stage.creatureCount; }
bool WriteDna(plat::SafeFile&) { return false; }
int SaveDna(const char*) { return 0; }
int LoadDna(const char*) { return 0; }
