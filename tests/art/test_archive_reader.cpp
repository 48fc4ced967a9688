// The program's own reader takes the embedded archive: all 698 entries go in,
// and each drawn with PatDraw gives back the generator's picture exactly.
#include <gtest/gtest.h>

#include "art_entries.h"
#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"

namespace {
struct ArchiveReader : ::testing::Test {
    void TearDown() override { PatFreeFrom(0); }
};
}  // namespace

TEST_F(ArchiveReader, EntersAllAndDrawsEachPixelForPixel) {
    PatFreeFrom(0);
    ASSERT_EQ(PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr), 698);
    EXPECT_EQ(gfx.patterns.slotCount, 698);
    art::Entries entries = art::DrawArchive();
    std::vector<uint8_t> buffer;
    for (int n = 0; n < 698; ++n) {
        const art::Image& want = entries[n].image;
        buffer.assign(size_t(want.width) * want.height, 0);
        DrawTarget target{want.width, want.height, buffer.data(), 0, want.width, 0, 0, want.width, want.height};
        PatternDraw draw{};
        draw.pattern = n;
        draw.stipple = 0xFFFFFFFF;
        PatDraw(&target, &draw);
        EXPECT_EQ(buffer, want.pixels) << "entry " << n;
    }
    // Every slot's colours are the archive's: the palette the screen takes.
    const RgbQuad* c = PatColours(697);
    const art::Palette& p = art::ArchivePalette();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(uint32_t(c[i].red) << 16 | uint32_t(c[i].green) << 8 | c[i].blue, p[i]) << "colour " << i;
}
