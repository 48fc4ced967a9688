// Entering archives into slots: counts, limits, both header forms, bad
// archives, and the archive's bytes used in place and never written.
#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "platform/resource_table.h"

#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// Five random images of growing size, 3 x 2 up to 23 x 6, and the archive entries made from them.
// A test packs the entries with BuildArchive, enters the bytes into slots and compares what the
// slots draw with the images. Entry 0 has the name, entry 1 the hot spot, and entry 2 is the
// opaque one.
struct DarArchiveTest : ::testing::Test {
    std::vector<Image> images;
    std::vector<ArchiveEntry> entries;

    void SetUp() override {
        ResetPatterns();
        for (int i = 0; i < 5; ++i) {
            images.push_back(RandomImage(3 + i * 5, 2 + i, 100 + i, i == 2 ? -1 : 0));
            entries.push_back(EntryFromImage(images.back(), i == 2 ? -1 : 0, i == 0 ? "first" : ""));
        }
        entries[1].hotX = 2;
        entries[1].hotY = 1;
        // Tests name exact slot numbers and counts, so they start from a fresh table whatever
        // building the entries did to it.
        ResetPatterns();
    }
    void TearDown() override {
        PatFreeFrom(0);
        // The override points into a vector local to the test, which is gone by now, so it must
        // not stay for the next test.
        plat::ResourceOverride("DAR", "TEST_DAR", nullptr, 0);
    }
    void ExpectImage(int slot, const Image& im) {
        const PatternSlot& s = gfx.patterns.slots[slot];
        // Drawing the slot at its own hot spot puts picture pixel (0, 0) in the corner of the
        // canvas: slot 1 with hot spot (2, 1) is drawn at (2, 1).
        Image got = Render(slot, im.width, im.height, 0, 0, s.hotX, s.hotY);
        EXPECT_EQ(got.px, im.px) << "slot " << slot;
    }
};
}  // namespace

TEST_F(DarArchiveTest, EntersEveryEntryInPlace) {
    std::vector<uint8_t> a = BuildArchive(entries, 1);
    const std::vector<uint8_t> before = a;
    EXPECT_EQ(PatEnterArchive(0, 698, a.data(), a.size(), nullptr), 5) << "more asked than stored";
    EXPECT_EQ(gfx.patterns.slotCount, 5);
    for (int i = 0; i < 5; ++i) ExpectImage(i, images[i]);
    const PatternSlot& s0 = gfx.patterns.slots[0];
    // The slot points into the vector itself. 1036 is 8 bytes of magic, flag and count, a 4-byte
    // word and 256 colours of 4 bytes; the first entry then has a 2-byte size word and a 26-byte
    // header before its rows.
    EXPECT_EQ(s0.header, a.data() + 8);
    EXPECT_EQ(s0.rows, a.data() + 1036 + 2 + 26);
    EXPECT_STREQ(s0.name, "first");
    EXPECT_EQ(gfx.patterns.slots[1].hotX, 2);
    EXPECT_EQ(gfx.patterns.slots[1].hotY, 1);
    EXPECT_EQ(gfx.patterns.slots[2].key, -1);
    EXPECT_EQ(gfx.patterns.slots[3].name, nullptr);
    EXPECT_EQ(PatColours(4)[77].red, ArchiveColour(77).red);
    // Source 0 stands for memory the slots own and stays when unused; the archive takes record 1,
    // with one reference for each slot that uses it.
    EXPECT_EQ(gfx.patterns.sources[1].kind, SourceArchive);
    EXPECT_EQ(gfx.patterns.sources[1].refCount, 5);
    EXPECT_EQ(gfx.patterns.sourceCount, 2);

    // New slots without colours take the archive's while it is the highest.
    DrawTarget t;
    int n = PatAlloc2(&t, -1, 4, 4, nullptr, 0, 0);
    EXPECT_EQ(PatColours(n)[123].green, ArchiveColour(123).green);
    PatFree(n);

    // Drawing into archive slots, the opaque one included, never writes the archive.
    ASSERT_EQ(PatOpen(&t, 2), 1);
    t.base[t.offset] = 99;
    EXPECT_EQ(PatFinish(&t, 2), 1);
    EXPECT_EQ(Render(2, images[2].width, images[2].height, 0).At(0, 0), 99);
    ASSERT_EQ(PatOpen(&t, 3), 1);
    t.base[t.offset + 1] = 98;
    EXPECT_EQ(PatFinish(&t, 3), 1);
    EXPECT_EQ(Render(3, images[3].width, images[3].height, 0).At(1, 0), 98);
    EXPECT_EQ(a, before);
    EXPECT_EQ(gfx.patterns.sources[1].refCount, 3) << "redrawn slots are own memory now";
    EXPECT_EQ(gfx.patterns.slots[3].source, 0);
    PatFreeFrom(0);
    EXPECT_EQ(a, before);
    EXPECT_EQ(gfx.patterns.sourceCount, 1);
}

TEST_F(DarArchiveTest, FlagZeroHasShortHeadersWithoutHotSpotsOrNames) {
    std::vector<uint8_t> a = BuildArchive(entries, 0);
    EXPECT_EQ(PatEnterArchive(10, 5, a.data(), a.size(), nullptr), 5);
    EXPECT_EQ(gfx.patterns.slots[10].rows, a.data() + 1036 + 8);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gfx.patterns.slots[10 + i].hotX, 0);
        EXPECT_EQ(gfx.patterns.slots[10 + i].name, nullptr);
        ExpectImage(10 + i, images[i]);
    }
    // slotCount is one past the highest slot in use, not the number in use: slots 10 to 14 make 15
    // while 0 to 9 stay empty.
    EXPECT_EQ(gfx.patterns.slotCount, 15);
    EXPECT_EQ(gfx.patterns.slots[3].header, nullptr);
}

TEST_F(DarArchiveTest, EnteringOverSlotsInUseAndAboveTheCount) {
    DrawTarget t;
    PatAlloc2(&t, 1, 4, 4, nullptr, 0, 0);
    PatAlloc2(&t, 2, 4, 4, nullptr, 0, 0);
    std::vector<uint8_t> a = BuildArchive(entries, 1);
    // Entries 0 to 2 go to slots 2 to 4: slot 2 is replaced, 3 and 4 are new, and slot 1 keeps its
    // own memory.
    EXPECT_EQ(PatEnterArchive(2, 3, a.data(), a.size(), nullptr), 3);
    EXPECT_EQ(gfx.patterns.slotCount, 5);
    EXPECT_EQ(gfx.patterns.sources[0].refCount, 1) << "the slot under the archive was freed";
    EXPECT_EQ(gfx.patterns.slots[1].source, 0);
    ExpectImage(2, images[0]);
    ExpectImage(4, images[2]);
    // A second archive takes the next source record; freeing the first's
    // slots lets a third reuse its number.
    std::vector<uint8_t> b = BuildArchive(entries, 0);
    EXPECT_EQ(PatEnterArchive(20, 2, b.data(), b.size(), nullptr), 2);
    EXPECT_EQ(gfx.patterns.slots[20].source, 2);
    for (int s = 2; s < 5; ++s) PatFree(s);
    // Record 1 has no slots left but record 2 is still in use, so the count does not shrink; the
    // next archive fills the gap.
    EXPECT_EQ(gfx.patterns.sourceCount, 3);
    EXPECT_EQ(PatEnterArchive(30, 1, a.data(), a.size(), nullptr), 1);
    EXPECT_EQ(gfx.patterns.slots[30].source, 1);
}

TEST_F(DarArchiveTest, TheLastSlotLimitIsReportedOnce) {
    plat::ResourceOverride("DAR", "TEST_DAR", nullptr, 0);
    std::vector<uint8_t> a = BuildArchive(entries, 1);
    plat::ResourceOverride("DAR", "TEST_DAR", a.data(), a.size());
    const uint8_t* loaded = nullptr;
    // There are 1280 slots, so from 1278 just 1278 and 1279 fit; the three entries left over cause
    // one box, not three.
    EXPECT_EQ(PatEntryDAR(1278, 5, nullptr, "TEST_DAR", "DAR", &loaded), 2);
    EXPECT_EQ(loaded, a.data());
    ASSERT_EQ(headless::Boxes().size(), 1u);
    // rfind with position 0 matches at the start only, so this checks how the text begins.
    EXPECT_EQ(headless::Boxes()[0].text.rfind("PatEntryDAR:", 0), 0u);
    EXPECT_EQ(gfx.patterns.slotCount, 1280);
    ExpectImage(1279, images[1]);
    headless::Reset();
    EXPECT_EQ(PatEntryDAR(1280, 5, nullptr, "TEST_DAR", "DAR", &loaded), 0);
    EXPECT_EQ(headless::Boxes().size(), 1u);
}

// A fault in an entry's fields refuses the whole archive, even when the entries before it are
// good; entries that run out of bytes leave the complete ones entered. A wrong magic or a count of
// zero enters nothing and shows no box, while the other cases show exactly one.
TEST_F(DarArchiveTest, BadArchivesEnterNothingOrOnlyTheirWholeEntries) {
    std::vector<uint8_t> good = BuildArchive(entries, 1);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int entered;
        const char* report;   // start of the box text, or null for none
    };
    std::vector<uint8_t> magic = good;
    magic[4] = '7';
    std::vector<uint8_t> flag = good;
    flag[5] = 2;
    std::vector<uint8_t> empty = BuildArchive({}, 1);
    std::vector<uint8_t> cut = good;
    cut.resize(good.size() - 3);   // the last entry's rows are short
    std::vector<uint8_t> boasting = BuildArchive(entries, 1, 9);   // claims nine entries
    std::vector<uint8_t> colours(good.begin(), good.begin() + 500);
    std::vector<uint8_t> tall = BuildArchive({entries[0]}, 1);
    tall[1036 + 2 + 12] = 90;      // height drawn above the rows stored
    // The colour table said to start 0x20 bytes on: past the archive's end.
    std::vector<uint8_t> farColours = {'D', 'A', 'R', ':', '8', 0, 1, 0, 0x20, 0, 0, 0};
    // The array is 12 + 1024 + 8 = 1044 bytes, and colours starting at 8 + 0x20 = 40 would end at
    // 1064.
    farColours.resize(farColours.size() + 1024 + 8, 0);
    // Field offsets of the first entry under flag 1: its size word, then the header.
    auto withField = [](std::vector<uint8_t> a, int offset, int value) {
        a[1036 + 2 + offset] = (uint8_t)value;
        a[1036 + 2 + offset + 1] = (uint8_t)(value >> 8);
        return a;
    };
    const std::vector<uint8_t> opaque = BuildArchive({entries[2]}, 1);   // 13 wide: pitch 20
    const std::vector<uint8_t> narrow = withField(opaque, 4, 12);
    const std::vector<uint8_t> oddPitch = withField(good, 4, entries[0].pitch + 2);
    // Both sizes are 0x7FFF, the largest positive 16-bit value, and with pitch 0 the rows take no
    // bytes, so a check of the stored size alone would let this through.
    const std::vector<uint8_t> huge = withField(withField(withField(good, 0, 32767), 2, 32767), 4, 0);
    const std::vector<uint8_t> wide = withField(good, 0, 4097);
    const std::vector<uint8_t> noRuns = withField(good, 4, 0);            // rows of no bytes at all
    std::vector<uint8_t> badLater = good;                                   // entry 0 is fine, entry 1 is not
    // Entry 1 starts after the colours and all of entry 0: size word, header and rows. Its pitch,
    // 4 bytes into the header, becomes 2.
    const size_t second = 1036 + 2 + 26 + entries[0].runRows.size();
    badLater[second + 2 + 4] = 2;
    badLater[second + 2 + 5] = 0;
    const Case cases[] = {
        {"wrong magic", magic, 0, nullptr},
        {"unknown flag", flag, 0, "PatEntryDAR...:"},
        {"no entries", empty, 0, nullptr},
        {"cut short", cut, 4, "PatEntryDAR...:"},
        {"more entries claimed than present", boasting, 5, "PatEntryDAR...:"},
        {"cut inside the colours", colours, 0, "PatEntryDAR...:"},
        {"height above the rows", tall, 0, "PatEntryDAR...:"},
        {"colour table not after a 4-byte word", farColours, 0, "PatEntryDAR...:"},
        {"opaque pitch shorter than its runs", narrow, 0, "PatEntryDAR...:"},
        {"pitch not a multiple of 4", oddPitch, 0, "PatEntryDAR...:"},
        {"32767 x 32767 with pitch 0", huge, 0, "PatEntryDAR...:"},
        {"wider than any sprite", wide, 0, "PatEntryDAR...:"},
        {"keyed rows of pitch 0", noRuns, 0, "PatEntryDAR...:"},
        {"a bad entry after good ones", badLater, 0, "PatEntryDAR...:"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Slot counts and boxes are expected per case, so nothing may be left from the case
        // before.
        ResetPatterns();
        EXPECT_EQ(PatEnterArchive(0, 698, k.bytes.data(), k.bytes.size(), nullptr), k.entered);
        EXPECT_EQ(gfx.patterns.slotCount, k.entered);
        if (k.report) {
            EXPECT_EQ(headless::Boxes().size(), 1u);
            if (!headless::Boxes().empty()) {
                EXPECT_EQ(headless::Boxes()[0].text.rfind(k.report, 0), 0u) << headless::Boxes()[0].text;
            }
        } else {
            EXPECT_TRUE(headless::Boxes().empty());
        }
        for (int i = 0; i < k.entered; ++i) ExpectImage(i, images[i]);
    }
}

// Entering at 2 would replace archive slots 2 to 4, fill the empty slot 5 and replace slot 6,
// which owns its memory. The archive must therefore be checked in full before the first slot is
// freed.
TEST_F(DarArchiveTest, ARefusedArchiveLeavesTheSlotsAsTheyWere) {
    std::vector<uint8_t> a = BuildArchive(entries, 1);
    ASSERT_EQ(PatEnterArchive(0, 5, a.data(), a.size(), nullptr), 5);
    const Image mine = RandomImage(6, 4, 7, 0);
    ASSERT_EQ(MakeSlot(mine, 0, 6), 6);
    auto snapshot = [] {
        // The counts are cast to pointers so that one vector, and one comparison, covers counts
        // and slot addresses alike.
        std::vector<const void*> v = {(const void*)(intptr_t)gfx.patterns.slotCount,
                                      (const void*)(intptr_t)gfx.patterns.sourceCount,
                                      (const void*)(intptr_t)gfx.patterns.sources[1].refCount};
        for (const PatternSlot& s : gfx.patterns.slots) v.insert(v.end(), {s.header, s.rows, s.dib});
        return v;
    };
    const std::vector<const void*> before = snapshot();
    std::vector<uint8_t> bad = BuildArchive(entries, 1);
    bad[8] = 40;   // the colours of a bitmap header, but no bitmap header here
    EXPECT_EQ(PatEnterArchive(2, 5, bad.data(), bad.size(), nullptr), 0);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    for (int i = 0; i < 5; ++i) ExpectImage(i, images[i]);
    EXPECT_EQ(Render(6, mine.width, mine.height, 0).px, mine.px);
}

TEST_F(DarArchiveTest, MissingResourceIsReportedWithItsName) {
    // Starts as a junk non-null pointer, so that null afterwards shows the call itself cleared it.
    const uint8_t* loaded = (const uint8_t*)1;
    EXPECT_EQ(PatEntryDAR(0, 698, nullptr, "NO_SUCH_DAR", "DAR", &loaded), 0);
    EXPECT_EQ(loaded, nullptr);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].text.rfind("NO_SUCH_DAR:", 0), 0u);
}
