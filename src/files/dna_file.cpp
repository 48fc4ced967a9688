#include "files/dna_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>

#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/load_refusal.h"
#include "files/one_word.h"
#include "files/text_writer.h"
#include "files/world_save.h"
#include "platform/safe_file.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"
#include "sim/tank_clock.h"

namespace {
constexpr int kDnaTag = -1000;
// Bounds no creature reaches in play but that keep the arithmetic done on a
// loaded creature in range: breeding turns reals into fixed point with 64-bit
// integers, positions become pixel coordinates, and stomach units are summed.
constexpr float kRealLimit = 1e9f;
constexpr int kStomachLimit = 1000000;
constexpr int kHeadingTurn = 256;

// One value of a creature block: a real written "%f", an integer "%d", or a
// time, which may pass what an int holds.
struct Value {
    float* real = nullptr;
    int* integer = nullptr;
    int64_t* time = nullptr;
};
Value R(float& v) { return {&v, nullptr, nullptr}; }
Value I(int& v) { return {nullptr, &v, nullptr}; }
Value T(int64_t& v) { return {nullptr, nullptr, &v}; }

// Lines 2 to 49 of a creature block (line 1 is the name), in file order. The
// writer, the reader and the check of the reals all walk this one list. The
// swim genes come every second one from k on three lines; reading takes the
// lines in order, so a gene on two lines keeps the later value.
template <typename Line>
void ForEachLine(Creature& c, Line&& line) {
    line({R(c.swimClock), R(c.spare), R(c.growthRate)});
    line({T(c.birthTime), T(c.age)});
    line({I(c.heading), I(c.size)});
    line({I(c.patternSlot), I(c.radius)});
    for (int& units : c.stomach) line({I(units)});
    line({I(c.maxSize)});
    line({R(c.vitality)});
    line({I(c.state)});
    for (float* v : {c.pos, c.impulse}) line({R(v[0]), R(v[1]), R(v[2])});
    line({I(c.impulseFrames)});
    for (float* v : {c.prevPos, c.swimSign}) line({R(v[0]), R(v[1]), R(v[2])});
    for (int k = 0; k < 3; ++k) {
        float* g = c.swimGene + k;
        line({R(g[0]), R(g[2]), R(g[4]), R(g[6]), R(g[8]), R(g[10]), R(g[12]), R(g[14]), R(g[16])});
    }
    line({R(c.swimGene[18]), R(c.driftGene)});
    for (int k = 0; k < 18; k += 6) {
        float* g = c.bodyGene + k;
        line({R(g[0]), R(g[1]), R(g[2]), R(g[3]), R(g[4]), R(g[5])});
    }
    for (int k = 18; k < 36; k += 3) line({R(c.bodyGene[k]), R(c.bodyGene[k + 1]), R(c.bodyGene[k + 2])});
    line({I(c.colour[0]), I(c.colour[1]), I(c.colour[2])});
    line({I(c.spareGene)});
    line({R(c.meatEating), R(c.fertility), I(c.litterSize)});
    for (int s = 0; s < kSubstanceCount; ++s) line({R(c.adaptability[s]), R(c.taste[s])});
}

void WriteCreature(TextWriter& out, const Creature& c) {
    WriteOneWord(out, c.name, "_");
    // The walk only reads through the pointers it is given.
    ForEachLine(const_cast<Creature&>(c), [&](std::initializer_list<Value> values) {
        bool first = true;
        for (const Value& v : values) {
            if (!first) out.Separator();
            first = false;
            if (v.real) out.Real(*v.real);
            else if (v.time) out.Int(*v.time);
            else out.Int(*v.integer);
        }
        out.Char('\n');
    });
}

bool ReadCreature(TextReader& in, Creature& c) {
    in.Word(c.name, sizeof c.name);
    ForEachLine(c, [&](std::initializer_list<Value> values) {
        bool first = true;
        for (const Value& v : values) {
            if (!first) in.Comma();
            first = false;
            if (v.real) in.Real(v.real);
            else if (v.time) in.Int64(v.time);
            else in.Int(v.integer);
        }
    });
    return !in.Failed();   // once a read fails every later one does
}

constexpr const char* kBadCount = "a count is not 0 to 50";

// Null when the count was read and fits the tables, else why not.
const char* ReadCount(TextReader& in, int* count) {
    if (!in.Int(count)) return kEndsEarly;
    return *count >= 0 && *count <= kMaxCreatures ? nullptr : kBadCount;
}

// ---- Checks of a parsed file, each a rule over the whole stage ----

template <typename Test>
bool EveryCreature(const DnaStage& s, Test&& test) {
    for (int i = 0; i < s.creatureCount; ++i)
        if (!test(s.creatures[i])) return false;
    for (int d = 0; d < kWalls; ++d)
        for (int i = 0; i < s.migrantCount[d]; ++i)
            if (!test(s.migrants[d][i])) return false;
    return true;
}

bool HeadingsAreTurns(const DnaStage& s) {
    return EveryCreature(s, [](const Creature& c) { return c.heading >= 0 && c.heading < kHeadingTurn; });
}

bool StatesAreActiveOrFrozen(const DnaStage& s) {
    return EveryCreature(s, [](const Creature& c) { return c.state == kCreatureFrozen || c.state == kCreatureActive; });
}

bool StomachsInRange(const DnaStage& s) {
    return EveryCreature(s, [](const Creature& c) {
        for (int units : c.stomach)
            if (units < 0 || units > kStomachLimit) return false;
        return true;
    });
}

// An age is any number of seconds; a birth is a time on the tank clock.
bool BirthsOnTheClock(const DnaStage& s) {
    return EveryCreature(s, [](const Creature& c) { return c.birthTime >= -kClockLimit && c.birthTime <= kClockLimit; });
}

bool RealsInRange(const DnaStage& s) {
    return EveryCreature(s, [](const Creature& c) {
        bool ok = true;
        ForEachLine(const_cast<Creature&>(c), [&](std::initializer_list<Value> values) {
            for (const Value& v : values)
                if (v.real && !(*v.real >= -kRealLimit && *v.real <= kRealLimit)) ok = false;
        });
        return ok;
    });
}

struct Rule {
    const char* refusal;
    bool (*holds)(const DnaStage&);
};
const Rule kRules[] = {
    {"a creature's state is neither 0 (frozen) nor 1 (active)", StatesAreActiveOrFrozen},
    {"a stomach count is negative or too large", StomachsInRange},
    {"a real is beyond a billion", RealsInRange},
    {"a creature's heading is not 0 to 255 (1/256 of a turn)", HeadingsAreTurns},
    {"a birth time is beyond the range of the tank clock", BirthsOnTheClock},
};

// A file's slot numbers only name the pictures of the program that saved it,
// and every tank creature's sprite is drawn anew on loading. So the file's
// tank and free stack must name 50 distinct slots, whatever they are, and
// the k-th lowest of them becomes this program's k-th lowest creature slot:
// a file of this program keeps its numbers, and one from a program that laid
// its slots out elsewhere (one higher, say) loads all the same. A migrant
// keeps the slot it had in the tank (it went back to the free stack when the
// migrant left), so it must be one of those 50, or none.
const char* MapCreatureSlots(DnaStage& s) {
    if (s.creatureCount + s.freeSlotTop != kMaxCreatures)
        return "the tank's creatures and free sprite slots are not 50 in all";
    int from[kMaxCreatures], to[kMaxCreatures];
    int n = 0;
    for (int i = 0; i < s.creatureCount; ++i) from[n++] = s.creatures[i].patternSlot;
    for (int i = 0; i < s.freeSlotTop; ++i) from[n++] = s.freeSlots[i];
    std::sort(from, from + n);
    if (std::adjacent_find(from, from + n) != from + n)
        return "the tank's creatures and free slots do not hold each creature sprite slot once";
    std::copy(std::begin(sim.creatures.creatureSlots), std::end(sim.creatures.creatureSlots), to);
    std::sort(to, to + kMaxCreatures);
    auto map = [&](int& slot) {
        const int* at = std::lower_bound(from, from + n, slot);
        if (at == from + n || *at != slot) return false;
        slot = to[at - from];
        return true;
    };
    for (int d = 0; d < kWalls; ++d)
        for (int i = 0; i < s.migrantCount[d]; ++i)
            if (int& slot = s.migrants[d][i].patternSlot; slot != -1 && !map(slot))
                return "a migrant names a sprite slot that is none of the tank's";
    for (int i = 0; i < s.creatureCount; ++i) map(s.creatures[i].patternSlot);
    for (int i = 0; i < s.freeSlotTop; ++i) map(s.freeSlots[i]);
    s.slotShift = from[0] - to[0];
    return nullptr;
}

std::unique_ptr<DnaStage> Refuse(const char** refusal, const char* why) {
    if (refusal) *refusal = why;
    return nullptr;
}
}  // namespace

std::unique_ptr<DnaStage> ParseDna(TextReader& in, const char** refusal) {
    int tag = 0;
    if (!in.Int(&tag) || tag != kDnaTag) return Refuse(refusal, "it does not start with the tag -1000");
    std::unique_ptr<DnaStage> stage(new (std::nothrow) DnaStage());
    if (!stage) return Refuse(refusal, kNoMemory);
    DnaStage& s = *stage;
    const char* why = ReadCount(in, &s.creatureCount);
    if (!why) why = ReadCount(in, &s.freeSlotTop);
    for (int i = 0; !why && i < s.freeSlotTop; ++i)
        if (!in.Int(&s.freeSlots[i])) why = kEndsEarly;
    for (int i = 0; !why && i < s.creatureCount; ++i)
        if (!ReadCreature(in, s.creatures[i])) why = kEndsEarly;
    for (int d = 0; !why && d < kWalls; ++d) {
        why = ReadCount(in, &s.migrantCount[d]);
        for (int i = 0; !why && i < s.migrantCount[d]; ++i)
            if (!ReadCreature(in, s.migrants[d][i])) why = kEndsEarly;
    }
    if (!why && !in.AtEnd()) why = kLeftOver;
    for (const Rule& rule : kRules)
        if (!why && !rule.holds(s)) why = rule.refusal;
    if (!why) why = MapCreatureSlots(s);
    if (why) return Refuse(refusal, why);
    return stage;
}

int StagedCreatureCount(const DnaStage& stage) { return stage.creatureCount; }

bool WriteDna(plat::SafeFile& file) {
    const CreatureTables& t = sim.creatures;
    {
        // A creature takes some 1100 bytes.
        int creatures = t.creatureCount;
        for (int count : t.migrantCount) creatures += count;
        TextWriter out(file, 64 + 8 * (size_t)kMaxCreatures + 1200 * (size_t)creatures);
        for (int value : {kDnaTag, t.creatureCount, t.freeSlotTop}) out.Ints(&value, 1);
        for (int i = 0; i < t.freeSlotTop; ++i) out.Ints(&t.freeSlots[i], 1);
        for (int i = 0; i < t.creatureCount; ++i) WriteCreature(out, t.creatures[i]);
        for (int d = 0; d < kWalls; ++d) {
            out.Ints(&t.migrantCount[d], 1);
            for (int i = 0; i < t.migrantCount[d]; ++i) WriteCreature(out, t.migrants[d][i]);
        }
    }
    return file.Good();
}

int SaveDna(const char* path) {
    if (!path || !*path) {
        if (!AskDnaPath(true)) return 0;
        path = filesState.dialogPath;
    }
    if (!FitsPath(path)) {
        NoteSaveFailure(std::string(path) + ": the name is too long");
        return 0;
    }
    plat::SafeFile out;
    if (out.Open(path) && WriteDna(out)) {
        // Read back by the loader first: never a file that would be refused.
        TextReader check;
        check.View(out.Text());
        const char* why = "a value outside what the creature loader takes";
        if (!ParseDna(check, &why)) out.Refuse(std::string(path) + ": " + why + "; nothing was written");
    }
    if (!out.Commit()) {
        NoteSaveFailure(out.Why());
        return 0;
    }
    StorePath(filesState.dnaPath, path);
    return 1;
}

int LoadDna(const char* path) {
    if (!path || !*path) {
        if (!AskDnaPath(false)) return 0;
        path = filesState.dialogPath;
    }
    if (!FitsPath(path)) return 0;
    TextReader in;
    if (!in.Open(path)) return RefuseLoad("creature file", path, in.Problem().c_str());
    const char* refusal = "";
    const std::unique_ptr<DnaStage> stage = ParseDna(in, &refusal);
    if (!stage) return RefuseLoad("creature file", path, refusal);
    StorePath(filesState.dnaPath, path);
    int waiting[kWalls];
    std::memcpy(waiting, sim.creatures.migrantCount, sizeof waiting);
    TakeSavedCreatures(*stage);
    // The creatures that waited at the walls are replaced by the file's.
    ArrivalsFollowMigrants(waiting);
    return 1;
}
