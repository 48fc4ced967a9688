// The creature record: genome and state in one fixed-size record, the tables
// that hold the creatures of the current tank and those waiting at its walls,
// and the stack of sprite slots no creature uses.
#pragma once
#include <cstdint>

#include "sim/particles.h"

constexpr int kMaxCreatures = 50;
constexpr int kWalls = 6;
// A creature's state. It stays an int in the record since the files carry it
// as one, checked against these two when read.
constexpr int kCreatureFrozen = 0;
constexpr int kCreatureActive = 1;

// The motion genes by the range a random creature draws them from: the
// amplitudes, the frequencies and the phases of its swimming curves, each
// group running up to the next.
constexpr int kSwimAmplitudeGenes = 0, kSwimFrequencyGenes = 7, kSwimPhaseGenes = 13, kSwimGenes = 19;
// The last phase gene is also the speed at which a creature steers toward
// and away from its tank mates.
constexpr int kSteeringSpeedGene = 18;

// The body genes 6 to 35 are waves, amplitude x sin(x frequency + phase):
// four that turn the branches of the body (two along the tree's depth, two
// along the branches of a node), then for each colour channel (red, green,
// blue) one wave along the depth and one along a node's index.
constexpr int kBodyGenes = 36;
constexpr int kDepthTurnWaves[2] = {6, 12}, kBranchTurnWaves[2] = {9, 15};
constexpr int kDepthColourWaves = 18, kIndexColourWaves = 27;
struct GeneWave {
    float amplitude, frequency, phase;
};
inline GeneWave BodyWave(const float* bodyGenes, int first) {
    return {bodyGenes[first], bodyGenes[first + 1], bodyGenes[first + 2]};
}

class Creature {
public:
    virtual ~Creature() = default;

    char name[256];
    float swimClock;
    float spare;
    float growthRate;
    int state;            // kCreatureActive or kCreatureFrozen
    int64_t birthTime;    // on the tank clock
    int64_t age;          // seconds
    int maxSize;          // size units, 256 = natural size
    int heading;          // 1/256 turn
    int size;
    int patternSlot;      // -1 = none yet
    int radius;           // body extent in pixels at size 256
    float pos[3];
    float prevPos[3];
    float impulse[3];
    int impulseFrames;
    float swimSign[3];
    float swimGene[kSwimGenes];
    float driftGene;
    float bodyGene[kBodyGenes];
    int colour[3];
    int spareGene;
    float meatEating;
    float fertility;
    float adaptability[kSubstanceCount];
    float taste[kSubstanceCount];
    float vitality;
    int litterSize;
    int spareFlag;
    int stomach[kSubstanceCount];
};

struct CreatureTables {
    Creature creatures[kMaxCreatures];
    int creatureCount = kMaxCreatures;
    Creature migrants[kWalls][kMaxCreatures];   // 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z
    int migrantCount[kWalls] = {};
    int freeSlots[kMaxCreatures] = {};
    int freeSlotTop = 0;
    int64_t nameCounter = 0;   // the number in the next new creature's name
    // The 50 sprite slots reserved for creatures when the world was built;
    // every creature and free slot holds one of them.
    int creatureSlots[kMaxCreatures] = {};
};

inline float SteeringSpeed(const Creature& c) { return c.swimGene[kSteeringSpeedGene]; }

// Names a new creature "NoName_" with the name counter and moves the counter
// on; after its largest value it starts again from 0. A loaded world sets the
// counter to where it was saved.
void TakeNextName(Creature& c);
void SetNameCounter(int64_t next);

// What a creature file holds of the current tank: its creatures, those
// waiting at its six walls and the stack of free sprite slots.
struct SavedCreatures {
    Creature creatures[kMaxCreatures];
    int creatureCount = 0;
    int freeSlots[kMaxCreatures] = {};
    int freeSlotTop = 0;
    Creature migrants[kWalls][kMaxCreatures];
    int migrantCount[kWalls] = {};
};
// The saved creatures replace the tank's whole. Each place keeps its own
// spareFlag, which no file holds; the tank's creatures get their sprites
// drawn in their slots, the migrants keep theirs unbuilt until they arrive.
void TakeSavedCreatures(const SavedCreatures& saved);
// The migrants waiting at wall d become the n creatures of `list` (those a
// move leaves waiting, or all of them put back after a move that failed);
// AddMigrant puts one more in the line. The caller checks for room.
void SetMigrants(int d, const Creature* list, int n);
void AddMigrant(int d, const Creature& c);

// The walls creatures swim within: the tank as the screen shows it, as wide
// as the screen and as high as the screen less the panel below it.
struct SwimBounds {
    int width, height;
};
// The tank of the 400 x 550 window, which a run without a screen lives in.
constexpr SwimBounds kWindowSwimBounds{400, 400};

void CreateRandomCreature(Creature& c, int bodyDepth, int slot, int width, int depth);
void CopyCreature(Creature& destination, const Creature& source);
int GrownSize(const Creature& c);
bool IsMature(const Creature& c);
// New random creatures in every place, born inside `bounds`.
void ResetCreatures(bool keepSlots, SwimBounds bounds);
void RemoveCreature(int i);
// Puts the creature at place i, or every creature, in state kCreatureFrozen
// or kCreatureActive.
void SetCreatureState(int i, int state);
void SetAllCreatureStates(int state);
// Puts a creature at place creatureCount on the slot on top of the free stack,
// builds its sprite there and counts it in. The caller checks for room first.
void PlaceNewCreature(const Creature& c);
// Sets a pattern's hot spot to its middle, as every creature sprite has it.
void CentreCreatureSprite(int slot);
