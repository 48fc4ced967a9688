// The creature file: its exact layout, a round trip that keeps every field
// at file precision, CRLF files, the sprites rebuilt on loading, and bad
// files refused with nothing changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dna_world.h"
#include "files/dna_file.h"
#include "files/files_state.h"
#include "files/state_snapshot.h"
#include "files/world_save.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/fault_steps.h"
#include "sim/creature_body.h"
#include "sim/sim_state.h"

namespace {
using Dna = DnaWorld;

// A creature with a distinct, easily written value in every field.
void MakeKnown(Creature& c) {
    // patternSlot is the one field left out: the creature must keep the slot it already has,
    // because the tank's slots have to stay distinct. The layout test reads that number when it
    // builds the expected block.
    std::snprintf(c.name, sizeof c.name, "Kelp_Eater");
    c.swimClock = 12.5f, c.spare = -1, c.growthRate = 3.25f;
    c.birthTime = 1000, c.age = 77, c.heading = 200, c.size = 180, c.radius = 21;
    // Most values below follow from their index, so a field written in the wrong place shows up as
    // a wrong number: stomach 4 is 12, swim gene 5 is 5, body gene 7 is 107, taste 2 is 2.5.
    for (int s = 0; s < kSubstanceCount; ++s) c.stomach[s] = 3 * s;
    c.maxSize = 240, c.vitality = 200, c.state = kCreatureActive;
    c.pos[0] = 10, c.pos[1] = 20.5f, c.pos[2] = 30.25f;
    c.impulse[0] = 0.5f, c.impulse[1] = -0.25f, c.impulse[2] = 4;
    c.impulseFrames = 20;
    c.prevPos[0] = 1, c.prevPos[1] = 2, c.prevPos[2] = 3;
    c.swimSign[0] = -1, c.swimSign[1] = 1, c.swimSign[2] = -1;
    for (int k = 0; k < 19; ++k) c.swimGene[k] = (float)k;
    c.swimGene[3] = 4e-7f;   // below half a millionth: written as 0
    c.driftGene = 0.003f;
    for (int k = 0; k < 36; ++k) c.bodyGene[k] = k + 100.0f;
    c.colour[0] = 7, c.colour[1] = 8, c.colour[2] = 249, c.spareGene = 30;
    c.meatEating = 0.75f, c.fertility = 0.0625f, c.litterSize = 9;
    for (int s = 0; s < kSubstanceCount; ++s) c.adaptability[s] = s - 10.0f, c.taste[s] = s + 0.5f;
}

TEST_F(Dna, FiftyCreaturesWithoutMigrantsWriteTheTagCountsFiftyBlocksAndSixEmptyWalls) {
    Tank(50);
    Creature& known = sim.creatures.creatures[3];
    MakeKnown(known);
    const std::vector<std::string> lines = Lines(Written());
    ASSERT_EQ(lines.size(), 3u + 50 * 49 + 6);
    EXPECT_EQ(lines[0], "-1000");
    EXPECT_EQ(lines[1], "50");
    EXPECT_EQ(lines[2], "0");
    for (size_t i = lines.size() - 6; i < lines.size(); ++i) EXPECT_EQ(lines[i], "0");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(lines[3 + 49 * i], sim.creatures.creatures[i].name) << "block " << i;

    // The slot number depends on where the tank's pictures were placed, so it is read from the
    // creature instead of being written out like the other values.
    const std::string slot = std::to_string(known.patternSlot);
    // The swim genes take four lines: genes 0, 2 to 16, then 1, 3 to 17, then 2, 4 to 18, and last
    // gene 18 with the drift gene. The even genes from 2 to 18 therefore stand in the file twice.
    // Gene 3 shows as 0.000000 because its value was too small for six decimals.
    const std::vector<std::string> block = {
        "Kelp_Eater", "12.500000, -1.000000, 3.250000", "1000, 77", "200, 180", slot + ", 21",
        "0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "240", "200.000000", "1",
        "10.000000, 20.500000, 30.250000", "0.500000, -0.250000, 4.000000", "20", "1.000000, 2.000000, 3.000000",
        "-1.000000, 1.000000, -1.000000",
        "0.000000, 2.000000, 4.000000, 6.000000, 8.000000, 10.000000, 12.000000, 14.000000, 16.000000",
        "1.000000, 0.000000, 5.000000, 7.000000, 9.000000, 11.000000, 13.000000, 15.000000, 17.000000",
        "2.000000, 4.000000, 6.000000, 8.000000, 10.000000, 12.000000, 14.000000, 16.000000, 18.000000",
        "18.000000, 0.003000",
        "100.000000, 101.000000, 102.000000, 103.000000, 104.000000, 105.000000",
        "106.000000, 107.000000, 108.000000, 109.000000, 110.000000, 111.000000",
        "112.000000, 113.000000, 114.000000, 115.000000, 116.000000, 117.000000",
        "118.000000, 119.000000, 120.000000", "121.000000, 122.000000, 123.000000",
        "124.000000, 125.000000, 126.000000", "127.000000, 128.000000, 129.000000",
        "130.000000, 131.000000, 132.000000", "133.000000, 134.000000, 135.000000",
        "7, 8, 249", "30", "0.750000, 0.062500, 9",
        "-10.000000, 0.500000", "-9.000000, 1.500000", "-8.000000, 2.500000", "-7.000000, 3.500000",
        "-6.000000, 4.500000", "-5.000000, 5.500000", "-4.000000, 6.500000", "-3.000000, 7.500000",
        "-2.000000, 8.500000", "-1.000000, 9.500000",
    };
    // Checked before the loop, so that a line missing from the list above can't pass as a shorter
    // comparison.
    ASSERT_EQ(block.size(), 49u);
    for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(lines[3 + 49 * 3 + k], block[k]) << "block line " << k + 1;

    // The same file is read back to show what six decimals lose: gene 3 went out as 4e-7 and
    // returns as exactly 0, while the vitality of 200 survives.
    ASSERT_EQ(LoadDna(path.c_str()), 1);
    EXPECT_EQ(sim.creatures.creatures[3].swimGene[3], 0.0f);
    EXPECT_EQ(sim.creatures.creatures[3].vitality, 200.0f);
}

// The value a real has after "%f" and reading back.
float AtFilePrecision(float v) {
    // Large enough for any float: the longest "%f" text has a sign, 39 digits, a point and 6
    // decimals, 47 characters plus the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%f", (double)v);
    return (float)std::strtod(text, nullptr);
}

// Every real of the record, listed here apart from the file's own list.
void RoundToFilePrecision(Creature& c) {
    // A start and a length let one loop handle single fields and arrays alike. A new real in the
    // record needs an entry here, or the round trip compares an unrounded value with a rounded one
    // and fails.
    struct Span { float* at; int n; };
    const Span reals[] = {{&c.swimClock, 1}, {&c.spare, 1}, {&c.growthRate, 1}, {c.pos, 3}, {c.prevPos, 3},
                          {c.impulse, 3}, {c.swimSign, 3}, {c.swimGene, 19}, {&c.driftGene, 1}, {c.bodyGene, 36},
                          {&c.meatEating, 1}, {&c.fertility, 1}, {c.adaptability, 10}, {c.taste, 10},
                          {&c.vitality, 1}};
    for (const Span& s : reals)
        for (int k = 0; k < s.n; ++k) s.at[k] = AtFilePrecision(s.at[k]);
}

// Every field but spareFlag, which the file does not keep.
void ExpectSameCreature(const Creature& a, const Creature& b, const std::string& where) {
    EXPECT_STREQ(a.name, b.name) << where;
    // The compared span runs from swimClock up to spareFlag, so it relies on the order of the
    // fields in Creature. A field moved outside it is no longer checked unless it gets a
    // comparison of its own, as name and stomach have.
    const size_t before = (const char*)&a.spareFlag - (const char*)&a.swimClock;
    // Bytes are compared, not values, so even 0 and -0 count as different.
    EXPECT_EQ(std::memcmp(&a.swimClock, &b.swimClock, before), 0) << where;
    EXPECT_EQ(std::memcmp(a.stomach, b.stomach, sizeof a.stomach), 0) << where;
}

// The counts are asserted first because they bound the loops. Entries beyond a count are not
// compared, since the file has no lines for them. An ASSERT that fails here leaves this helper
// only, and the calling test goes on.
void ExpectSameTables(const CreatureTables& a, const CreatureTables& b) {
    ASSERT_EQ(a.creatureCount, b.creatureCount);
    ASSERT_EQ(a.freeSlotTop, b.freeSlotTop);
    for (int i = 0; i < a.creatureCount; ++i) ExpectSameCreature(a.creatures[i], b.creatures[i], "creature " + std::to_string(i));
    for (int i = 0; i < a.freeSlotTop; ++i) EXPECT_EQ(a.freeSlots[i], b.freeSlots[i]) << "free slot " << i;
    for (int d = 0; d < kWalls; ++d) {
        ASSERT_EQ(a.migrantCount[d], b.migrantCount[d]) << "wall " << d;
        for (int i = 0; i < a.migrantCount[d]; ++i)
            ExpectSameCreature(a.migrants[d][i], b.migrants[d][i], "migrant " + std::to_string(d) + "/" + std::to_string(i));
    }
}

TEST_F(Dna, ATankWithFreeSlotsAndMigrantsReadsBackFieldForField) {
    // 40 creatures leave 10 free slots, which makes freeSlots[9] the last entry in use for the
    // swap below.
    Tank(40);
    CreatureTables& t = sim.creatures;
    // States and values that random creation does not make.
    t.creatures[2].state = kCreatureFrozen;
    t.creatures[5].stomach[9] = 12;
    t.creatures[7].impulseFrames = 20;
    t.creatures[7].impulse[1] = -3.125f;
    t.creatures[8].spare = 1e8f;
    std::swap(t.freeSlots[0], t.freeSlots[9]);   // the stack's order is kept, not sorted
    // The first argument is the wall, the second the place whose slot the migrant carries. Places
    // 40 to 43 lie past the 40 creatures, so their slots are free; places 1 and 2 belong to living
    // creatures. Walls 0, 3 and 5 get 2, 1 and 3 migrants, and the others stay empty.
    AddMigrant(0, 40), AddMigrant(0, 41), AddMigrant(3, 1), AddMigrant(5, 42), AddMigrant(5, 2), AddMigrant(5, 43);
    // A migrant without a slot must come back with -1 and not be given one.
    t.migrants[3][0].patternSlot = -1;
    // Marks each place, so that the last check can tell whether the reset or the load wrote to
    // spareFlag.
    for (int i = 0; i < t.creatureCount; ++i) t.creatures[i].spareFlag = 1000 + i;
    // Written at file precision, with each sprite (and so its radius) built
    // from the rounded genes, the tables must come back exactly.
    for (Creature& c : t.creatures) RoundToFilePrecision(c);
    for (auto& wall : t.migrants)
        for (Creature& c : wall) RoundToFilePrecision(c);
    // This has to follow the rounding: the load builds its sprites from the rounded genes, and a
    // radius taken from the unrounded ones could differ from the loaded one.
    for (int i = 0; i < t.creatureCount; ++i) BuildCreatureSprite(t.creatures[i], t.creatures[i].patternSlot, 2);
    // t refers to the live tables, which the load overwrites, so the expected state must be a copy
    // taken before that.
    auto saved = std::make_unique<CreatureTables>(t);
    ASSERT_EQ(SaveDna(path.c_str()), 1);
    EXPECT_STREQ(filesState.dnaPath, path.c_str());

    // Another tank in the same world: other creatures, other counts.
    t.creatureCount = 45;
    ResetCreatures(true, kWindowSwimBounds);
    // A count of 1 on every wall differs from the saved 2, 0, 0, 1, 0, 3 on all but wall 3, so
    // counts left over from the old tank would show.
    for (int& n : t.migrantCount) n = 1;
    // Cleared so that the check after the load proves LoadDna set the path itself and didn't just
    // leave what SaveDna had stored.
    filesState.dnaPath[0] = 0;
    ASSERT_EQ(LoadDna(path.c_str()), 1);
    EXPECT_STREQ(filesState.dnaPath, path.c_str());
    ExpectSameTables(t, *saved);
    for (int i = 0; i < t.creatureCount; ++i) EXPECT_EQ(t.creatures[i].spareFlag, 1000 + i) << "a place keeps its own";
}

TEST_F(Dna, AFileWithCrlfLineEndsReadsTheSameAsWithLf) {
    Tank(2);
    AddMigrant(4, 10);
    const std::vector<std::string> lines = Lines(Written());
    // The joined text is a temporary that lives until the call returns, so the reader's pointer
    // into it stays valid for the whole parse.
    auto parse = [](const std::string& text) {
        TextReader in;
        in.Use(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        return ParseDna(in);
    };
    const auto lf = parse(Joined(lines, lines.size(), "\n"));
    const auto crlf = parse(Joined(lines, lines.size(), "\r\n"));
    ASSERT_TRUE(lf && crlf);
    // This compares the whole stage, including unused places and any padding, so ParseDna must
    // leave those bytes the same on each run and not only the fields it reads.
    EXPECT_EQ(std::memcmp(lf.get(), crlf.get(), sizeof(DnaStage)), 0);
    EXPECT_EQ(LoadText(Joined(lines, lines.size(), "\r\n")), 1);
    EXPECT_EQ(sim.creatures.migrantCount[4], 1);
}

TEST_F(Dna, LoadingRebuildsTankSpritesWithTheHotSpotInTheMiddleAndLeavesOtherSlotsAlone) {
    Tank(3);
    AddMigrant(1, 20);
    const std::string text = Written();
    // Kept before the slots are overwritten, as the picture the load has to bring back.
    const std::vector<uint8_t> firstBody = SlotPixels(sim.creatures.creatures[0].patternSlot);
    // Every creature slot now holds something else with its hot spot off centre.
    for (int slot : sim.creatures.creatureSlots) {
        DrawTarget target;
        ASSERT_EQ(PatAlloc2(&target, slot, 10, 20, nullptr, 5, 0), slot);
        PatFinish(&target, slot);
        // The picture is 10 by 20, so its middle would be 5, 10. With 1, 2 a hot spot that the
        // load forgot to set can't pass for a centred one.
        gfx.patterns.slots[slot].hotX = 1;
        gfx.patterns.slots[slot].hotY = 2;
    }
    // The free slot is the control: it received the same replacement picture as the migrant's
    // slot, so the two must still match after the load, and this one must equal its pixels from
    // before.
    const int freeSlot = sim.creatures.freeSlots[0];
    const std::vector<uint8_t> freePixels = SlotPixels(freeSlot);
    ASSERT_EQ(LoadText(text), 1);
    for (int i = 0; i < 3; ++i) {
        const PatternSlot& p = gfx.patterns.slots[sim.creatures.creatures[i].patternSlot];
        // The replacement was 10 wide, so a width of 64 shows that the slot was really built
        // again.
        EXPECT_EQ(p.width, 64);
        EXPECT_EQ(p.hotX, p.width / 2);
        EXPECT_EQ(p.hotY, p.height / 2);
    }
    EXPECT_EQ(SlotPixels(sim.creatures.creatures[0].patternSlot), firstBody);
    // The migrant's slot (place 20's, on the free stack) is not built.
    EXPECT_EQ(SlotPixels(sim.creatures.migrants[1][0].patternSlot), SlotPixels(freeSlot));
    EXPECT_EQ(SlotPixels(freeSlot), freePixels);
    EXPECT_EQ(gfx.patterns.slots[freeSlot].hotX, 1);
}

// The small file the bad-file cases edit: 2 creatures, 48 free slots, one
// migrant at wall 0. Its line numbers (from 0):
constexpr int kTagLine = 0, kCreatureCountLine = 1, kFreeTopLine = 2, kFirstFreeLine = 3;
// 3 header lines and 48 free slots put the first block at 51, the second at 51 + 49 = 100 and the
// count of wall 0 at 149. The migrant's block fills 150 to 198, and the zero counts of walls 1 to
// 5 fill 199 to 203.
constexpr int kBlock0 = 51, kBlock1 = 100, kWall0Line = 149, kMigrantBlock = 150, kLastLine = 203;
// Lines within a block (from 0).
constexpr int kSwimLine = 1, kBirthLine = 2, kHeadingLine = 3, kSlotLine = 4, kStomachLine = 5, kVitalityLine = 16,
              kStateLine = 17;
constexpr int kSwimGenesFrom0 = 23, kSwimGenesFrom2 = 25;

// Holds a sound file as separate lines, so that a case can edit one of them by number and join
// them again. The asserts in SetUp tie the line constants to what is really written, so a change
// of layout fails there first.
struct SmallFile : DnaWorld {
    std::vector<std::string> lines;
    void SetUp() override {
        DnaWorld::SetUp();
        Tank(2);
        AddMigrant(0, 30);
        lines = Lines(Written());
        ASSERT_EQ(lines.size(), (size_t)kLastLine + 1);
        ASSERT_EQ(lines[kWall0Line], "1");
    }
    // The slot line reads "slot, radius"; this returns the part before the comma, and SetSlot
    // replaces that part and keeps the radius.
    std::string SlotOf(int block) { return lines[block + kSlotLine].substr(0, lines[block + kSlotLine].find(',')); }
    void SetSlot(int block, const std::string& slot) {
        std::string& line = lines[block + kSlotLine];
        line = slot + line.substr(line.find(','));
    }
};

struct BadFile {
    const char* what;
    const char* because;   // a word of the refusal that must name the fault
    std::function<void(SmallFile&)> edit;
};

TEST_F(SmallFile, BadFilesAreRefusedWithNothingChanged) {
    // Each edit should break one rule only, so that the reason given is the one under test. Some
    // are made in the migrant's block, because migrants' fields are checked like those of tank
    // creatures. 1e39 doesn't fit a float and fails as text, while 1e30 does fit and is refused
    // for its size.
    const BadFile cases[] = {
        {"wrong tag", "tag", [](SmallFile& f) { f.lines[kTagLine] = "-999"; }},
        {"51 creatures", "count is not", [](SmallFile& f) { f.lines[kCreatureCountLine] = "51"; }},
        {"negative creature count", "count", [](SmallFile& f) { f.lines[kCreatureCountLine] = "-1"; }},
        {"51 free slots", "count", [](SmallFile& f) { f.lines[kFreeTopLine] = "51"; }},
        {"negative free slot count", "count", [](SmallFile& f) { f.lines[kFreeTopLine] = "-2"; }},
        {"51 migrants on a wall, all present", "count",
         [](SmallFile& f) {
             // Copied out first, because inserting a vector's own elements into itself isn't
             // allowed. With 50 copies added to the one present, the count of 51 matches the
             // blocks, and only the limit is broken.
             const std::vector<std::string> block(f.lines.begin() + kMigrantBlock, f.lines.begin() + kMigrantBlock + 49);
             f.lines[kWall0Line] = "51";
             for (int n = 0; n < 50; ++n) f.lines.insert(f.lines.begin() + kMigrantBlock, block.begin(), block.end());
         }},
        {"negative migrant count", "count", [](SmallFile& f) { f.lines[kLastLine] = "-1"; }},
        {"one free slot missing", "slot",
         [](SmallFile& f) {
             // The count is lowered along with the removed line, so the file still reads line by
             // line. What fails is the sum: 2 creatures and 47 free slots account for 49 of the 50
             // slots.
             f.lines[kFreeTopLine] = "47";
             f.lines.erase(f.lines.begin() + kFirstFreeLine);
         }},
        {"two creatures on one slot", "slot", [](SmallFile& f) { f.SetSlot(kBlock1, f.SlotOf(kBlock0)); }},
        {"a free slot also used by a creature", "slot", [](SmallFile& f) { f.lines[kFirstFreeLine + 7] = f.SlotOf(kBlock1); }},
        {"a migrant on a slot none of the tank's", "migrant", [](SmallFile& f) { f.SetSlot(kMigrantBlock, "600"); }},
        {"heading 256", "heading", [](SmallFile& f) { f.lines[kBlock1 + kHeadingLine] = "256, 120"; }},
        {"negative heading", "heading", [](SmallFile& f) { f.lines[kMigrantBlock + kHeadingLine] = "-1, 120"; }},
        {"a line left over", "past the end", [](SmallFile& f) { f.lines.push_back("0"); }},
        {"a migrant more than its wall's count", "past the end",
         [](SmallFile& f) {
             // The added block stands after the zero count of wall 5, where the file should
             // already have ended.
             const std::vector<std::string> block(f.lines.begin() + kMigrantBlock, f.lines.begin() + kMigrantBlock + 49);
             f.lines.insert(f.lines.end(), block.begin(), block.end());
         }},
        {"state 2", "state", [](SmallFile& f) { f.lines[kBlock1 + kStateLine] = "2"; }},
        {"a birth before the tank clock's range", "birth",
         [](SmallFile& f) { f.lines[kBlock1 + kBirthLine] = "-2305843009213693953, 0"; }},
        {"negative stomach", "stomach", [](SmallFile& f) { f.lines[kMigrantBlock + kStomachLine + 4] = "-1"; }},
        {"text for a number", "text", [](SmallFile& f) { f.lines[kBlock0 + kSwimLine] = "0.000000, fish, 1.000000"; }},
        {"text for a count", "text", [](SmallFile& f) { f.lines[kWall0Line] = "one"; }},
        {"NaN", "text", [](SmallFile& f) { f.lines[kBlock0 + kVitalityLine] = "nan"; }},
        {"a real beyond float", "text", [](SmallFile& f) { f.lines[kBlock0 + kVitalityLine] = "1e39"; }},
        {"a real far beyond play", "billion", [](SmallFile& f) { f.lines[kMigrantBlock + kVitalityLine] = "1e30"; }},
        {"a missing comma", "text", [](SmallFile& f) { f.lines[kBlock1 + kSlotLine] = f.SlotOf(kBlock1) + " 20"; }},
    };
    const std::vector<std::string> good = lines;
    for (const BadFile& c : cases) {
        // The edits change the fixture's own lines, so each case starts again from the good copy.
        lines = good;
        c.edit(*this);
        const std::string text = Joined(lines);
        TextReader in;
        in.Use(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // Starts as a valid pointer, so that a std::string can be made from it even if ParseDna
        // gives no reason.
        const char* refusal = "";
        EXPECT_FALSE(ParseDna(in, &refusal)) << c.what;
        EXPECT_NE(std::string(refusal).find(c.because), std::string::npos) << c.what << ": " << refusal;
        // ParseDna alone shows the reason; the full load is run as well, to show that a refusal
        // leaves the live state as it was.
        ExpectRefusedUnchanged([&] { return LoadText(text); }, c.what);
    }
}

TEST_F(SmallFile, AFileCutShortAfterAnyLineIsRefusedWithNothingChanged) {
    const StateSnapshot before = StateSnapshot::Take();
    // The longest cut keeps 203 of the 204 lines and lacks only the count of wall 5. Every state
    // is compared with the one snapshot from before the loop, so small changes can't add up
    // unseen.
    for (size_t keep = 0; keep < lines.size(); ++keep) {
        EXPECT_EQ(LoadText(Joined(lines, keep)), 0) << "cut after " << keep << " lines";
        EXPECT_TRUE(StateSnapshot::Take() == before) << "cut after " << keep << " lines";
    }
    // The uncut file has to load, or the refusals above would say nothing about the cuts.
    EXPECT_EQ(LoadText(Joined(lines)), 1);
}

struct GoodFile {
    const char* what;
    std::function<void(SmallFile&)> edit;
    std::function<void()> check;
};

int LowestCreatureSlot() {
    return *std::min_element(std::begin(sim.creatures.creatureSlots), std::end(sim.creatures.creatureSlots));
}

TEST_F(SmallFile, UnusualButSoundFilesLoad) {
    // A name holds at most 255 bytes. In the UTF-8 case 254 letters are followed by a two-byte
    // character, so a cut at 255 would keep half of it, and the name has to end at 254.
    const std::string longName(300, 'k');
    const GoodFile cases[] = {
        {"a 300-character name is cut to 255 and the rest still reads",
         [&](SmallFile& f) { f.lines[kBlock0] = longName; },
         [&] {
             EXPECT_EQ(std::string(sim.creatures.creatures[0].name), longName.substr(0, 255));
             // Vitality and the migrant count come after the name in the file, so they are right
             // only if the reader skipped the rest of the long line.
             EXPECT_EQ(sim.creatures.creatures[0].vitality, 200.0f);
             EXPECT_EQ(sim.creatures.migrantCount[0], 1);
         }},
        {"a long UTF-8 name is cut between two characters, not inside one",
         [&](SmallFile& f) { f.lines[kBlock0] = std::string(254, 'k') + "\xC3\xA9" + "kk"; },
         [&] { EXPECT_EQ(std::string(sim.creatures.creatures[0].name), std::string(254, 'k')); }},
        {"Latin-1 bytes of an older file are kept as they are",
         [](SmallFile& f) { f.lines[kBlock1] = "M\xFCller_\xE9"; },
         [] { EXPECT_STREQ(sim.creatures.creatures[1].name, "M\xFCller_\xE9"); }},
        {"a gene on two lines takes the later line's value",
         [](SmallFile& f) {
             std::string& from2 = f.lines[kBlock0 + kSwimGenesFrom2];
             // Gene 2 becomes 1.5 on the later line and 9 on the earlier one. The second edit
             // keeps the text through the first comma, puts in 9 and continues from the second
             // comma, so both lines keep nine values.
             from2 = "1.500000" + from2.substr(from2.find(','));
             std::string& from0 = f.lines[kBlock0 + kSwimGenesFrom0];
             from0 = from0.substr(0, from0.find(',') + 1) + " 9.000000" + from0.substr(from0.find(',', from0.find(',') + 1));
         },
         [] { EXPECT_EQ(sim.creatures.creatures[0].swimGene[2], 1.5f); }},
        {"a creature on an archive slot names a picture like any other",
         [](SmallFile& f) { f.SetSlot(kBlock0, "5"); },
         [] { EXPECT_EQ(sim.creatures.creatures[0].patternSlot, LowestCreatureSlot()) << "the lowest slot"; }},
        {"a creature with no slot yet gets one",
         [](SmallFile& f) { f.SetSlot(kBlock1, "-1"); },
         [] { EXPECT_EQ(sim.creatures.creatures[1].patternSlot, LowestCreatureSlot()); }},
        {"white space after the last line",
         [](SmallFile& f) { f.lines.push_back("  \t"); f.lines.push_back(""); },
         [] { EXPECT_EQ(sim.creatures.migrantCount[0], 1); }},
        {"a migrant keeps the slot it left, now used by a tank creature",
         [](SmallFile& f) { f.SetSlot(kMigrantBlock, f.SlotOf(kBlock0)); },
         [] { EXPECT_EQ(sim.creatures.migrants[0][0].patternSlot, sim.creatures.creatures[0].patternSlot); }},
    };
    const std::vector<std::string> good = lines;
    for (const GoodFile& c : cases) {
        lines = good;
        c.edit(*this);
        // Asserted, since the check reads the live tables and would otherwise look at the tank
        // loaded by the case before.
        ASSERT_EQ(LoadText(Joined(lines)), 1) << c.what;
        c.check();
    }
}

// A name goes into the file and comes back byte for byte: UTF-8 whole, and
// the Latin-1 bytes of an older file as they were, so that saving such a
// file again does not change its names.
TEST_F(Dna, NamesOfAnyLettersReadBackByteForByte) {
    Tank(3);
    // The first literal is split after \xBC because a hex escape takes in every hex digit that
    // follows, and the b and e of "ber" would become part of it.
    const char* names[] = {"\xC3\xBC" "ber_Fisch_\xF0\x9F\x90\x9F", "M\xFCller", "\xE2\x82\xAC" "uro"};
    for (int i = 0; i < 3; ++i) std::snprintf(sim.creatures.creatures[i].name, sizeof sim.creatures.creatures[i].name, "%s", names[i]);
    const std::string text = Written();
    const std::vector<std::string> written = Lines(text);
    EXPECT_NE(std::find(written.begin(), written.end(), names[1]), written.end()) << "the file keeps the Latin-1 bytes";
    ASSERT_EQ(LoadText(text), 1);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(sim.creatures.creatures[i].name, names[i]);
    EXPECT_EQ(Written(), text);
}

// A program that laid its pictures out elsewhere wrote other slot numbers;
// they are taken in order onto this program's slots, and the next save is in
// this program's numbers.
TEST_F(Dna, AFileOfOtherSlotNumbersLoadsOntoThisProgramsSlots) {
    Tank(4);
    AddMigrant(1, 20);
    AddMigrant(1, 2);   // its slot is a tank creature's again
    const std::string own = Written();
    const CreatureTables expected = sim.creatures;
    struct Layout { const char* what; int (*slot)(int); };
    // Both formulas rise with s, so they change the numbers but not their order, and the order is
    // what the load goes by. Slot 7, for example, becomes 8 in the first layout and 1021 in the
    // second.
    for (const Layout& layout : {Layout{"one higher", [](int s) { return s + 1; }},
                                 Layout{"spread out and far away", [](int s) { return 3 * s + 1000; }}}) {
        CreatureTables& t = sim.creatures;
        // Creatures, free slots and migrants must all go through the same formula, or the file
        // would name slots that don't belong together. The load puts this program's numbers back,
        // so the second layout starts from the same tables as the first.
        for (int i = 0; i < t.creatureCount; ++i) t.creatures[i].patternSlot = layout.slot(t.creatures[i].patternSlot);
        for (int i = 0; i < t.freeSlotTop; ++i) t.freeSlots[i] = layout.slot(t.freeSlots[i]);
        for (int k = 0; k < t.migrantCount[1]; ++k) t.migrants[1][k].patternSlot = layout.slot(t.migrants[1][k].patternSlot);
        const std::string other = Written();
        ASSERT_NE(other, own);
        ASSERT_EQ(LoadText(other), 1) << layout.what;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t.creatures[i].patternSlot, expected.creatures[i].patternSlot) << layout.what;
        // 50 slots less 4 creatures leave 46 on the free stack.
        EXPECT_EQ(std::vector<int>(t.freeSlots, t.freeSlots + 46), std::vector<int>(expected.freeSlots, expected.freeSlots + 46));
        // The second migrant on wall 1 was made from place 2, so after renumbering it must still
        // share the slot of creature 2.
        EXPECT_EQ(t.migrants[1][1].patternSlot, t.creatures[2].patternSlot) << layout.what;
        EXPECT_EQ(Written(), own) << layout.what;
    }
}

TEST_F(Dna, ASaveThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    Tank(5);
    const std::string old = "-1000\nthe old file\n";
    WriteFile(path, old);
    // A marker in place of a real path: a failed save must not record the path it was given.
    std::snprintf(filesState.dnaPath, sizeof filesState.dnaPath, "before");
    FailAtEachStep([&] { return SaveDna(path.c_str()) == 1; },
                   [&](int step, bool ok) {
                       EXPECT_FALSE(ok) << step;
                       EXPECT_EQ(ReadFile(path), old) << step;
                       EXPECT_STREQ(filesState.dnaPath, "before") << step;
                       EXPECT_NE(std::string(LastSaveFailure()).find(path), std::string::npos) << LastSaveFailure();
                       // A failed save must also clear away whatever it had begun to write next to
                       // the target.
                       EXPECT_EQ(TemporariesBeside(path), 0) << step;
                   });
    // The file must differ in the end, so one run has to get through without a fault. Otherwise a
    // save that never works would pass all the checks above.
    EXPECT_NE(ReadFile(path), old);
}

TEST_F(Dna, MissingPathsAndFilesLoadNothing) {
    Tank(5);
    const StateSnapshot before = StateSnapshot::Take();
    EXPECT_EQ(LoadDna(nullptr), 0);
    EXPECT_EQ(LoadDna(""), 0);
    EXPECT_EQ(LoadDna((path + ".absent").c_str()), 0);
    EXPECT_EQ(LoadDna(std::string(300, 'p').c_str()), 0);
    EXPECT_EQ(SaveDna(nullptr), 0);
    EXPECT_EQ(SaveDna(""), 0);
    // One comparison after all the calls covers the refused loads and the refused saves together.
    EXPECT_TRUE(StateSnapshot::Take() == before);
}
}  // namespace
