/*
 * Loads a tank's three files in two steps: staging parses and checks them into a TankFilesStage,
 * and committing hands that stage to the simulation. StageTankFiles opens the readers and passes
 * them to StageTankTexts, which parses the creatures first because the environment check needs
 * their count and the tank their slotShift.
 */
#include "files/tank_stage.h"

#include "files/text_reader.h"

namespace {
bool Refuse(TankFilesRefusal& refusal, const char* what, const char* path, const char* why) {
    // The reason is kept as a string, so it outlives the reader it came from; the path is kept as
    // a pointer, so the caller's buffer must outlast the refusal.
    refusal = {what, path, why};
    return false;
}
}  // namespace

constexpr const char* kDna = "creature file";
constexpr const char* kEnvironment = "environment file";
constexpr const char* kTank = "tank file";

bool StageTankTexts(TextReader& dnaIn, TextReader* environmentIn, TextReader& tankIn, const char* dnaPath,
                    const char* environmentPath, const char* tankPath, int mixCount, TankFilesStage& stage,
                    TankFilesRefusal& refusal) {
    const char* why = "";
    stage.dna = ParseDna(dnaIn, &why);
    if (!stage.dna) return Refuse(refusal, kDna, dnaPath, why);
    // Without an environment reader only the counts are checked, and stage.environment is not set
    // here.
    if (!environmentIn) {
        why = WrittenEnvironmentRefusal(StagedCreatureCount(*stage.dna), mixCount);
        if (why) return Refuse(refusal, kEnvironment, environmentPath, why);
    } else {
        stage.environment = ParseEnvironment(*environmentIn, StagedCreatureCount(*stage.dna), &why);
        if (!stage.environment) return Refuse(refusal, kEnvironment, environmentPath, why);
        const EnvironmentStage& e = *stage.environment;
        // ParseEnvironment is not given the mix count, so the pellets are held against it here.
        if ((why = PelletMixRefusal(e.pellets, e.pelletCount, mixCount)))
            return Refuse(refusal, kEnvironment, environmentPath, why);
    }
    // The tank's plant pictures were laid out by the program that saved its
    // creature file.
    stage.tank = ParseTank(tankIn, &why, stage.dna->slotShift);
    if (!stage.tank) return Refuse(refusal, kTank, tankPath, why);
    return true;
}

bool StageTankFiles(const char* dnaPath, const char* environmentPath, const char* tankPath, int mixCount,
                    TankFilesStage& stage, TankFilesRefusal& refusal) {
    TextReader dnaIn, environmentIn, tankIn;
    // All three files must open before the first is parsed.
    if (!dnaIn.Open(dnaPath)) return Refuse(refusal, kDna, dnaPath, dnaIn.Problem().c_str());
    if (!environmentIn.Open(environmentPath))
        return Refuse(refusal, kEnvironment, environmentPath, environmentIn.Problem().c_str());
    if (!tankIn.Open(tankPath)) return Refuse(refusal, kTank, tankPath, tankIn.Problem().c_str());
    return StageTankTexts(dnaIn, &environmentIn, tankIn, dnaPath, environmentPath, tankPath, mixCount, stage, refusal);
}

// Every part is dereferenced untested, so commit only a stage with all three set.
void CommitTankFiles(const TankFilesStage& stage) {
    TakeSavedCreatures(*stage.dna);
    CommitEnvironment(*stage.environment);
    TakeSavedScenery(*stage.tank);
}
