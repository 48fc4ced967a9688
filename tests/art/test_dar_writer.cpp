// The generator's encoder on small pictures whose rows are known by heart,
// and the archive being the same bytes every time it is drawn.
#include <gtest/gtest.h>

#include "archive_walk.h"
#include "art_entries.h"

using namespace art;

namespace {
// Lowest byte first, as the archive stores its words. A run header is written as skip | count <<
// 16, so 5u << 16 becomes the bytes 00 00 05 00.
std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(w >> (8 * k)));
    return out;
}
}  // namespace

TEST(DarWriter, EncodesRowsBottomFirstWithAlignedRuns) {
    struct Case {
        const char* what;
        std::vector<uint8_t> row;  // one-row picture
        // With 0 the zeros of the row become skips; with -1 nothing is transparent and a zero is
        // stored like other pixels.
        int key;
        int pitch;
        std::vector<uint8_t> bytes;
    };
    // In the fourth case the row 0 0 3 0 4 5 gives skip 2, count 1, the pixel padded to four
    // bytes, then skip 1, count 2 and two pixels: 16 bytes. It ends on a pixel, so no empty run
    // follows.
    const std::vector<Case> cases = {
        {"all transparent", {0, 0, 0, 0, 0}, 0, 4, Words({5})},
        {"no transparent pixel", {7, 8, 9, 10, 11}, 0, 12, Words({5u << 16, 0x0A090807, 0x0B})},
        {"trailing gap ends with an empty run", {0, 6, 0, 0}, 0, 12, Words({1 | 1u << 16, 6, 2})},
        {"gap, pixels, gap, pixels", {0, 0, 3, 0, 4, 5}, 0, 16, Words({2 | 1u << 16, 3, 1 | 2u << 16, 0x0504})},
        {"opaque form keeps index 0", {0, 1, 0}, -1, 8, Words({3u << 16, 0x000100})},
    };
    for (const Case& c : cases) {
        Image im(int(c.row.size()), 1);
        im.pixels = c.row;
        int pitch = 0;
        std::vector<uint8_t> got = EncodeDarRows(im, c.key, &pitch);
        EXPECT_EQ(pitch, c.pitch) << c.what;
        std::vector<uint8_t> want = c.bytes;
        want.resize(size_t(c.pitch), 0);
        EXPECT_EQ(got, want) << c.what;
    }
}

TEST(DarWriter, EveryRowIsPaddedToTheLongestAndStoredBottomUp) {
    Image im(6, 3);
    im.Set(0, 0, 9);                                           // top row: one pixel
    // Pixels at columns 0, 2 and 4 leave column 5 as the last gap.
    for (int x = 0; x < 6; x += 2) im.Set(x, 2, 4);            // bottom row: three runs
    int pitch = 0;
    std::vector<uint8_t> rows = EncodeDarRows(im, 0, &pitch);
    EXPECT_EQ(pitch, 28) << "three runs of one pixel: 3 x (4 + 4), then the empty run of the last gap";
    ASSERT_EQ(rows.size(), size_t(3 * pitch));
    std::vector<uint8_t> bottom(rows.begin(), rows.begin() + pitch);
    std::vector<uint8_t> want = Words({1u << 16, 4, 1 | 1u << 16, 4, 1 | 1u << 16, 4, 1});
    EXPECT_EQ(bottom, want);
    // Its first word is the skip 6 with count 0; the rest of the 28 bytes is padding.
    EXPECT_EQ(rows[pitch], 6) << "the middle row is one skip of the whole width";
    EXPECT_EQ(rows[2 * pitch + 4], 9) << "the top row is stored last";
    EXPECT_EQ(rows[2 * pitch + 8], 5) << "and ends with the skip of its last five columns";
}

TEST(DarWriter, ArchiveIsReproducibleAndIsWhatTheBuildEmbedded) {
    // Drawing everything twice in one process shows up state left over from the first drawing.
    std::vector<uint8_t> first = WriteDar(ArchivePalette(), DrawArchive());
    std::vector<uint8_t> second = WriteDar(ArchivePalette(), DrawArchive());
    EXPECT_EQ(first, second);
    size_t size = 0;
    const uint8_t* embedded = arttest::EmbeddedArchive(&size);
    ASSERT_NE(embedded, nullptr);
    // The sizes are compared first, so that std::equal cannot read beyond the embedded bytes.
    EXPECT_TRUE(size == first.size() && std::equal(first.begin(), first.end(), embedded))
        << "the embedded archive is not the generator's output";
}
