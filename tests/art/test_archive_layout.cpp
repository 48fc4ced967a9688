// The embedded archive as the program receives it: entry count, sizes, keys,
// header forms, well-formed aligned rows, opaque pictures and the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "archive_walk.h"
#include "art_entries.h"

using namespace arttest;

namespace {
// Walks the embedded archive once for the whole suite and lets the tests look at the decoded
// result from different sides: headers, transparency, palette, colours of the blobs and the place
// of drawn pixels. The tests share the static walk and do not change it. Those that read it first
// assert that its error is empty, because they then index entries and pixels directly. The panel
// is also compared with, or measured on, the picture the art code draws.
struct ArchiveLayout : ::testing::Test {
    static Walk walk;
    static void SetUpTestSuite() {
        size_t size = 0;
        const uint8_t* data = EmbeddedArchive(&size);
        ASSERT_NE(data, nullptr) << "the archive is not embedded";
        walk = WalkArchive(data, size);
    }
};
Walk ArchiveLayout::walk;

// Index 0 is what the walk leaves where a pixel is transparent, so one zero is enough.
bool HasTransparent(const WalkedEntry& e) {
    for (uint8_t p : e.pixels)
        if (p == 0) return true;
    return false;
}
}  // namespace

TEST_F(ArchiveLayout, EveryEntryHasItsSizeKeyAndHeader) {
    ASSERT_EQ(walk.error, "");
    EXPECT_EQ(walk.flag, 1);
    ASSERT_EQ(walk.count, 698);
    ASSERT_EQ(walk.entries.size(), 698u);
    for (int n = 0; n < 698; ++n) {
        const WalkedEntry& e = walk.entries[n];
        SCOPED_TRACE("entry " + std::to_string(n));
        // Entry 696 is 400 x 400 and 697 is 368 x 99; the others are 32 x 32.
        int w = n == 696 ? 400 : n == 697 ? 368 : 32, h = n == 696 ? 400 : n == 697 ? 99 : 32;
        EXPECT_EQ(e.width, w);
        EXPECT_EQ(e.rows, h);
        EXPECT_EQ(e.height, h);
        EXPECT_EQ(e.key, n == 696 ? -1 : 0);
        EXPECT_EQ(e.headerSize, n == 0 || n == 696 ? 26 : n == 697 ? 22 : 10);
        EXPECT_EQ(e.hotX, 0);
        EXPECT_EQ(e.hotY, 0);
        EXPECT_EQ(e.pitch, e.longestRow) << "the pitch is the longest encoded row";
        if (e.headerSize > 10) {
            EXPECT_FALSE(e.name.empty());
            // With a header of 26 the limit is 11, so a name has at most 10 characters before its
            // zero; with 22 it has at most 6.
            EXPECT_LT(e.name.size(), size_t(e.headerSize - 15)) << "the name and its zero fit the field";
        }
    }
    // The tank background is one opaque run per row.
    EXPECT_EQ(walk.entries[696].pitch, 404);
}

TEST_F(ArchiveLayout, OpaquePicturesHaveNoTransparentPixel) {
    ASSERT_EQ(walk.error, "");
    std::vector<int> opaque = {1, 696};
    // The panel's tiles lie in 5 rows of 13, with row starts 24 entries apart: 456 to 468, then
    // 480 to 492, up to 564.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 13; ++c) opaque.push_back(456 + 24 * r + c);
    opaque.push_back(695);  // the portrait also tiles the start-up wallpaper
    for (int n : opaque) EXPECT_FALSE(HasTransparent(walk.entries[n])) << "entry " << n;
    // The frame and the buttons, on the other hand, must let the panel through.
    for (int n : {3, 17, 499, 500, 565, 586, 697}) EXPECT_TRUE(HasTransparent(walk.entries[n])) << "entry " << n;
}

TEST_F(ArchiveLayout, PaletteHoldsTheCubeAndTheStaticColours) {
    ASSERT_EQ(walk.error, "");
    // Six levels a channel in steps of 51 fill indices 24 to 239; r 1, g 2, b 3 is index 75 and
    // colour 0x336699.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                EXPECT_EQ(walk.colours[24 + 36 * r + 6 * g + b], uint32_t(51 * r) << 16 | uint32_t(51 * g) << 8 | uint32_t(51 * b))
                    << r << g << b;
    const std::map<int, uint32_t> statics = {
        {0, 0x000000}, {1, 0x800000}, {2, 0x008000}, {3, 0x808000}, {4, 0x000080}, {5, 0x800080},
        {6, 0x008080}, {7, 0xC0C0C0}, {8, 0xC0DCC0}, {9, 0xA6CAF0}, {246, 0xFFFBF0}, {247, 0xA0A0A4},
        {248, 0x808080}, {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00}, {252, 0x0000FF}, {253, 0xFF00FF},
        {254, 0x00FFFF}, {255, 0xFFFFFF}};
    for (auto [i, rgb] : statics) EXPECT_EQ(walk.colours[i], rgb) << "index " << i;
}

TEST_F(ArchiveLayout, BlobsAreMostlyTheirCubeColour) {
    ASSERT_EQ(walk.error, "");
    for (int c = 24; c < 240; ++c)
        for (int n : {c, c + 216}) {
            std::map<int, int> counts;
            int opaque = 0;
            for (uint8_t p : walk.entries[n].pixels)
                if (p) ++counts[p], ++opaque;
            // An entry with no opaque pixel leaves main at 0 and fails, since c starts at 24.
            int main = 0, best = 0;
            for (auto [colour, k] : counts)
                if (k > best) best = k, main = colour;
            EXPECT_EQ(main, c) << "blob " << n;
            EXPECT_GT(best * 2, opaque) << "blob " << n << ": its colour covers more than half of it";
        }
}

TEST_F(ArchiveLayout, LabelledButtonsSitInTheStripThatAnswers) {
    ASSERT_EQ(walk.error, "");
    // Only the middle quarter of these answers clicks (rows 12 to 20 of 32):
    // the whole button is drawn as a strip around it.
    for (int n : {17, 18, 19, 548, 654, 655}) {
        const WalkedEntry& e = walk.entries[n];
        // Both start outside the picture, so the first drawn pixel sets them.
        int top = 32, bottom = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (e.pixels[y * 32 + x]) top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_GE(top, 11) << "entry " << n;
        EXPECT_LE(bottom, 20) << "entry " << n;
    }
}

TEST_F(ArchiveLayout, PanelTilesJoinIntoThePanelPicture) {
    ASSERT_EQ(walk.error, "");
    // Pixel 5,7 of tile 2,3 is in entry 456 + 48 + 3 = 507 and must equal the panel at 101,71. The
    // first difference ends the test, which otherwise could report one for each of 66560 pixels.
    art::Image panel = art::DrawPanelPicture();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 13; ++c)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(walk.entries[456 + 24 * r + c].pixels[y * 32 + x], panel.Get(32 * c + x, 32 * r + y))
                        << "tile " << r << "," << c << " at " << x << "," << y;
}

// The about box opens from a place at the right of the panel (x 363 to 392,
// y 405 to 530 of the window, the panel starting at y 400): a button fills
// it, and none of its face strays outside.
TEST_F(ArchiveLayout, TheAboutButtonFillsThePlaceThatOpensTheAboutBox) {
    const art::Image panel = art::DrawPanelPicture();
    // The same place in the panel's coordinates: 400 is taken off the window's y, and x stays.
    const int placeLeft = 363, placeRight = 392, placeTop = 5, placeBottom = 130;
    int left = panel.width, right = -1, top = panel.height, bottom = -1;
    // The scan starts at 340, left of the place, so that button colours straying out on that side
    // are found too.
    for (int y = 0; y < panel.height; ++y)
        for (int x = 340; x < 400; ++x) {
            const int c = panel.Get(x, y);
            if (c != art::pal::kButton && c != art::pal::kButtonLight && c != art::pal::kButtonDark) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GE(left, placeLeft);
    EXPECT_LE(right, placeRight);
    EXPECT_GE(top, placeTop);
    EXPECT_LE(bottom, placeBottom);
    // The place is 30 wide and 126 high, so the face needs at least 24 by 113. With no button
    // pixel found the width comes out negative and fails here.
    EXPECT_GE(right - left + 1, (placeRight - placeLeft + 1) * 8 / 10) << "as wide as the place, nearly";
    EXPECT_GE(bottom - top + 1, (placeBottom - placeTop + 1) * 9 / 10) << "as high as the place, nearly";
}
