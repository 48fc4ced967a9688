// Slot numbering, the run encoder and decoder, and the open/finish cycle.
#include <algorithm>

#include "gfx/gfx_state.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// Slot numbers expected below, such as 0 for the first allocation, hold only because each test
// starts on a reset table. Freeing from slot 0 at the end also clears what a test left allocated
// when an ASSERT ended it early.
struct PatternSlotsTest : ::testing::Test {
    void SetUp() override { ResetPatterns(); }
    void TearDown() override { PatFreeFrom(0); }
};

RgbQuad colours[256];
// Refills the one shared array, so a pointer from an earlier call shows the newest tint. Green
// holds the tint in all 256 entries, which lets a test tell which table a slot has by looking at
// any single entry.
const RgbQuad* Colours(uint8_t tint) {
    for (int i = 0; i < 256; ++i) colours[i] = RgbQuad{(uint8_t)i, tint, (uint8_t)(i ^ tint), 0};
    return colours;
}

// The target is dropped on return, so slots made here are never drawn into or finished; they serve
// the checks on numbers, sizes and reference counts.
int Alloc(int slot, int w = 4, int h = 4, int key = 0) {
    DrawTarget t;
    return PatAlloc2(&t, slot, w, h, Colours(1), 0, key);
}
}  // namespace

TEST_F(PatternSlotsTest, NumberingWithMinusOneGapsAndFreeing) {
    EXPECT_EQ(Alloc(-1), 0);
    EXPECT_EQ(Alloc(-1), 1);
    EXPECT_EQ(Alloc(5), 5);
    EXPECT_EQ(gfx.patterns.slotCount, 6);
    EXPECT_EQ(gfx.patterns.slots[3].header, nullptr) << "numbers between stay empty";
    EXPECT_EQ(Alloc(-1), 6) << "the number after the highest, not the gap";
    PatFree(1);
    EXPECT_EQ(gfx.patterns.slotCount, 7) << "freeing a lower slot leaves the count";
    PatFree(6);
    EXPECT_EQ(gfx.patterns.slotCount, 6);
    PatFree(5);
    // Slot 1 was freed above and 2 to 4 were never filled, so the count falls from 6 straight to
    // 1, just past slot 0.
    EXPECT_EQ(gfx.patterns.slotCount, 1) << "past every empty slot below";
    EXPECT_EQ(gfx.patterns.sources[0].refCount, 1);
    // A negative start works like 0: slot 0 goes too, and with it the last reference to the colour
    // source.
    PatFreeFrom(-4);
    EXPECT_EQ(gfx.patterns.slotCount, 0);
    EXPECT_EQ(gfx.patterns.sources[0].refCount, 0);
    // Allocating over a slot in use replaces it.
    EXPECT_EQ(Alloc(2, 8, 8), 2);
    EXPECT_EQ(Alloc(2, 3, 3), 2);
    EXPECT_EQ(gfx.patterns.slots[2].width, 3);
    // Both allocations pass the same colours, so a replacement that kept the old slot's reference
    // would leave 2 here.
    EXPECT_EQ(gfx.patterns.sources[0].refCount, 1);
}

TEST_F(PatternSlotsTest, BadSizesAndNumbersAreRefused) {
    EXPECT_EQ(Alloc(1280), -1);
    EXPECT_TRUE(headless::Boxes().empty()) << "a number past the table is not reported";
    struct Case { int w, h; const char* text; };
    // A zero width, a height one past 65535 and a negative width.
    const Case cases[] = {{0, 5, "PatAlloc2 0x5"}, {5, 0x10000, "PatAlloc2 5x65536"}, {-4, 4, "PatAlloc2 -4x4"}};
    for (const Case& k : cases) {
        // Drops the box of the previous case, so that the size of 1 below counts this call's
        // report alone.
        headless::Reset();
        EXPECT_EQ(Alloc(-1, k.w, k.h), -1);
        ASSERT_EQ(headless::Boxes().size(), 1u);
        EXPECT_EQ(headless::Boxes()[0].caption, "Vexel Error");
        // rfind with position 0 matches only at the start, so the message may go on after the
        // size.
        EXPECT_EQ(headless::Boxes()[0].text.rfind(k.text, 0), 0u) << headless::Boxes()[0].text;
    }
    EXPECT_EQ(gfx.patterns.slotCount, 0);
}

TEST_F(PatternSlotsTest, NullColoursComeFromTheHighestSlotInUse) {
    DrawTarget t;
    PatAlloc2(&t, 0, 2, 2, Colours(10), 0, 0);
    PatAlloc2(&t, 7, 2, 2, Colours(77), 0, 0);
    int n = PatAlloc2(&t, -1, 2, 2, nullptr, 0, 0);
    // Slot 7 is the highest in use when the new slot is numbered 8; colours taken from slot 0
    // would give 10.
    EXPECT_EQ(PatColours(n)[5].green, 77);
    // even when the new slot replaces that very slot
    n = PatAlloc2(&t, n, 2, 2, nullptr, 0, 0);
    // Slot 8 was both the source of the colours and the slot being replaced, so they have to be
    // picked up before its old contents are released.
    EXPECT_EQ(PatColours(n)[200].green, 77);
}

TEST_F(PatternSlotsTest, EncodedRowsHaveTheRunPitch) {
    // No key pixel anywhere: one opaque run per row.
    Image solid{5, 3, std::vector<uint8_t>(15, 9)};
    int n = MakeSlot(solid, 0);
    // 5 pixels padded to 8 plus a 4-byte header make 12, which is (5 + 7) & ~3.
    EXPECT_EQ(gfx.patterns.slots[n].pitch, (5 + 7) & ~3);
    // A fully transparent row is a single header whose skip is the width.
    Image holes{6, 2, {0, 0, 0, 0, 0, 0, 1, 0, 2, 2, 0, 0}};
    n = MakeSlot(holes, 0);
    const PatternSlot& s = gfx.patterns.slots[n];
    // The bottom row 1 0 2 2 0 0 takes five words: header, padded pixel 1, header, padded pixels 2
    // 2, closing header. Those 20 bytes are the longest row and so set the pitch; the top row
    // needs only its first word.
    uint32_t bottom[5], top;
    std::memcpy(bottom, s.rows, sizeof bottom);           // bottom row first
    std::memcpy(&top, s.rows + s.pitch, 4);
    EXPECT_EQ(bottom[0], 1u << 16);                       // skip 0, one pixel
    EXPECT_EQ(s.rows[4], 1);
    EXPECT_EQ(bottom[2], 1u | (2u << 16));                // skip 1, two pixels
    EXPECT_EQ(s.rows[12], 2);
    EXPECT_EQ(bottom[4], 2u);                             // closing skip
    EXPECT_EQ(top, 6u);                                   // all transparent
    EXPECT_EQ(s.pitch, 20);
}

TEST_F(PatternSlotsTest, EncodeThenDrawReproducesTheImage) {
    uint32_t seed = 1;
    for (int round = 0; round < 60; ++round) {
        const int w = 1 + Lcg(seed) % 40, h = 1 + Lcg(seed) % 20;
        // Every third round has no transparent colour, the others a key from 0 to 255.
        const int key = round % 3 == 0 ? -1 : (int)(Lcg(seed) % 256);
        SCOPED_TRACE(testing::Message() << w << "x" << h << " key " << key);
        Image im = RandomImage(w, h, seed, key);
        int n = MakeSlot(im, key);
        ASSERT_GE(n, 0);
        // The background is the key itself, so pixels the draw skips read back as key pixels and
        // the whole picture can be compared.
        Image back = Render(n, w, h, key < 0 ? 0 : (uint8_t)key);
        EXPECT_EQ(back.px, im.px);
        // and the DIB made back from the rows is the image again
        const PatternSlot& s = gfx.patterns.slots[n];
        if (key >= 0) {
            DrawTarget t;
            ASSERT_EQ(PatOpen(&t, n), 1);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(std::memcmp(t.base + t.offset + y * t.step, &im.px[(size_t)y * w], w), 0);
        } else {
            EXPECT_EQ(s.pitch, (w + 7) & ~3);
        }
        PatFree(n);
    }
}

// The encoder's rows byte for byte against a pixel-by-pixel encoding, on rows
// of key and opaque stretches of every length around the scan's eight-pixel
// steps, with key values whose bytes are alike and not.
TEST_F(PatternSlotsTest, EncodedRowsMatchAPixelByPixelEncoding) {
    uint32_t seed = 3;
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + Lcg(seed) % 70, h = 1 + Lcg(seed) % 6;
        const int key = round % 4 == 0 ? 0 : round % 4 == 1 ? 255 : (int)(Lcg(seed) % 256);
        Image im{w, h, std::vector<uint8_t>((size_t)w * h)};
        for (int y = 0; y < h; ++y) {
            bool clear = Lcg(seed) % 2;
            for (int x = 0; x < w;) {
                // A length of 0 only toggles the kind, so neighbouring stretches of one kind can
                // merge into runs longer than 19.
                const int length = (int)(Lcg(seed) % 20);
                // The key is XORed with 1 to 255, never 0, so an opaque pixel can't turn out equal
                // to the key.
                for (int i = 0; i < length && x < w; ++i, ++x)
                    im.px[(size_t)y * w + x] = clear ? (uint8_t)key : (uint8_t)(key ^ (1 + Lcg(seed) % 255));
                clear = !clear;
            }
        }
        SCOPED_TRACE(testing::Message() << w << "x" << h << " key " << key);
        // Pixel by pixel: a run is the key pixels before a stretch of opaque
        // ones; the last run, with or without pixels, closes the row.
        std::vector<std::vector<uint8_t>> rows(h);
        size_t pitch = 0;
        bool anyKey = false;
        for (int y = 0; y < h; ++y) {
            const int r = h - 1 - y;   // bottom row first
            int skip = 0, count = 0;
            // Writes the pending run, whose pixels end just before end, and starts a new one. With
            // K for key, the row K K A B K gives emit(4) with skip 2 and count 2, then the closing
            // emit(5) with skip 1 and count 0.
            auto emit = [&](int end) {
                const uint32_t header = (uint32_t)skip | ((uint32_t)count << 16);
                rows[r].insert(rows[r].end(), {(uint8_t)header, (uint8_t)(header >> 8), (uint8_t)(header >> 16),
                                               (uint8_t)(header >> 24)});
                for (int i = end - count; i < end; ++i) rows[r].push_back(im.At(i, y));
                while (rows[r].size() % 4) rows[r].push_back(0);
                skip = count = 0;
            };
            for (int x = 0; x < w; ++x) {
                if (im.At(x, y) == key) {
                    anyKey = true;
                    // A run ends only where a key pixel follows opaque ones; further key pixels
                    // just lengthen the next skip.
                    if (count > 0) emit(x);
                    ++skip;
                } else {
                    ++count;
                }
            }
            emit(w);
            pitch = std::max(pitch, rows[r].size());
        }
        const int n = MakeSlot(im, key);
        ASSERT_GE(n, 0);
        const PatternSlot& s = gfx.patterns.slots[n];
        // Without a key pixel the pitch follows from the width alone, as for a slot with no
        // transparent colour.
        if (!anyKey) {
            EXPECT_EQ(s.pitch, (w + 7) & ~3);
        } else {
            ASSERT_EQ((size_t)s.pitch, pitch);
            for (int r = 0; r < h; ++r) {
                // Shorter rows are filled with zeros up to the longest, so the comparison covers
                // the slot's padding bytes as well.
                rows[r].resize(pitch, 0);
                ASSERT_EQ(std::vector<uint8_t>(s.rows + r * pitch, s.rows + (r + 1) * pitch), rows[r]) << "row " << r;
            }
        }
        // Finished, the slot keeps its rows alone; opened again, it shows
        // every pixel it was finished with, key pixels included.
        EXPECT_EQ(s.dib, nullptr);
        DrawTarget open;
        ASSERT_EQ(PatOpen(&open, n), 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(open.base[open.offset + (ptrdiff_t)y * open.step + x], im.At(x, y)) << x << "," << y;
        PatFree(n);
    }
}

TEST_F(PatternSlotsTest, OpaqueRunSlotIsDrawnIntoDirectly) {
    DrawTarget t;
    int n = PatAlloc2(&t, -1, 3, 2, Colours(0), 5, -1);
    ASSERT_GE(n, 0);
    // With key -1 the target points at the slot's own rows, so a write shows up in a draw without
    // PatFinish.
    EXPECT_EQ(t.base, gfx.patterns.slots[n].rows);
    t.base[t.offset + 0 * t.step + 1] = 42;   // top row, middle
    EXPECT_EQ(Render(n, 3, 2, 0).px, (std::vector<uint8_t>{5, 42, 5, 5, 5, 5})) << "drawable before finishing";
    PatMakeDIB(n);
    ASSERT_NE(gfx.patterns.slots[n].dib, nullptr);
    // This write comes after the DIB was made, so 43 can appear in the DIB only if PatFinish
    // builds it anew.
    t.base[t.offset + 1 * t.step + 2] = 43;
    EXPECT_EQ(PatFinish(&t, n), 1);
    // The DIB was rebuilt from the rows.
    const PatternSlot& s = gfx.patterns.slots[n];
    ASSERT_NE(s.dib, nullptr);
    EXPECT_EQ(s.dib[2], 43);                  // bottom row first in the DIB
    // DIB rows are padded to 4 bytes, so the top row of this 3-pixel image starts at byte 4.
    EXPECT_EQ(s.dib[4 + 1], 42);
}

TEST_F(PatternSlotsTest, FinishWithAForeignTargetChangesNothing) {
    DrawTarget t;
    int n = PatAlloc2(&t, -1, 4, 4, Colours(0), 3, 0);
    uint8_t other[64] = {};
    DrawTarget foreign = t;
    foreign.base = other;
    EXPECT_EQ(PatFinish(&foreign, n), 0);
    // With key 0 the encoded rows don't exist until a successful finish, so a null pointer shows
    // that the refused call encoded nothing.
    EXPECT_EQ(gfx.patterns.slots[n].rows, nullptr);
    EXPECT_EQ(PatFinish(&t, 99), 0);
    // The refusals leave the slot open, and its own target can still finish it.
    EXPECT_EQ(PatFinish(&t, n), 1);
    EXPECT_NE(gfx.patterns.slots[n].rows, nullptr);
}

TEST_F(PatternSlotsTest, DrawingIntoAFinishedSlotAndFinishingAgain) {
    Image im = RandomImage(9, 7, 3, 0);
    int n = MakeSlot(im, 0);
    DrawTarget t;
    ASSERT_EQ(PatOpen(&t, n), 1);
    // PatDraw into a slot: another sprite drawn in, scaled.
    Image dot{2, 2, {7, 7, 7, 7}};
    int m = MakeSlot(dot, 0);
    // Scale 512 doubles the 2 x 2 dot to 4 x 4, which placed at (1, 1) covers columns and rows 1
    // to 4.
    PatternDraw d = Draw(m, 1, 1, DrawScaledCopy, 512, 512);
    PatDraw(&t, &d);
    ASSERT_EQ(PatFinish(&t, n), 1);
    Image got = Render(n, 9, 7, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            bool inDot = x >= 1 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(got.At(x, y), inDot ? 7 : im.At(x, y)) << x << "," << y;
        }
}

TEST_F(PatternSlotsTest, CopyRowsStepsBothWays) {
    uint8_t src[3][6] = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
    uint8_t dst[3][8] = {};
    // The destination starts at its last row and steps back 8 bytes a row, so source row 0 lands
    // in row 2 and source row 2 in row 0.
    CopyRows(&dst[2][0], -8, &src[0][0], 6, 5, 3);
    EXPECT_EQ(dst[2][4], 5);
    EXPECT_EQ(dst[2][5], 0) << "only widthBytes per row";
    EXPECT_EQ(dst[0][0], 13);
    EXPECT_EQ(dst[1][2], 9);
}

TEST(SineTable, Values) {
    EXPECT_EQ(SineTable[0], 0);
    EXPECT_EQ(SineTable[64], 127);
    // The peaks are 127 and -127, not 128, and the fraction is cut towards zero: -90.5 becomes -90
    // at 160, where rounding down would give -91.
    EXPECT_EQ(SineTable[192], -127);
    EXPECT_EQ(SineTable[32], 90);    // 128 sin(pi/4) = 90.5
    EXPECT_EQ(SineTable[160], -90);
}
