// The icon a desktop shows: a tile with rounded, see-through corners and an
// opaque picture inside, the same at every size, and the embedded form the
// window reads back.
#include <gtest/gtest.h>

#include <cstring>

#include "draw_icon.h"
#include "platform/platform.h"

namespace {
int Alpha(const art::RgbaImage& im, int x, int y) { return im.rgba[(size_t(y) * im.width + x) * 4 + 3]; }

TEST(Icon, EverySizeIsATileWithClearCornersAndAnOpaqueMiddle) {
    const art::Entries entries = art::DrawArchive();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const art::RgbaImage icon = art::DrawIcon(entries, size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.rgba.size(), size_t(size) * size * 4);
        const int last = size - 1;
        // At 16 pixels the rounding covers a corner pixel by an eighth or so.
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_LT(Alpha(icon, x, y), 40);
        EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255);
        EXPECT_EQ(Alpha(icon, size / 2, 0), 255);   // the edges between the corners are the tile's
        // Not one flat colour: the fish stands out from the water.
        int lo = 255, hi = 0;
        for (size_t i = 0; i < icon.rgba.size(); i += 4) {
            if (icon.rgba[i + 3] < 255) continue;
            lo = std::min<int>(lo, icon.rgba[i]);
            hi = std::max<int>(hi, icon.rgba[i]);
        }
        EXPECT_GT(hi - lo, 120);
    }
}

TEST(Icon, TheEmbeddedIconIsTheSixtyFourPixelOne) {
    size_t size = 0;
    const uint8_t* bytes = plat::ResourceFind("ICON", "KELVORA", &size);
    ASSERT_NE(bytes, nullptr);
    const std::vector<uint8_t> expected = art::IconResource(art::DrawIcon(art::DrawArchive(), 64));
    ASSERT_EQ(size, expected.size());
    EXPECT_EQ(std::memcmp(bytes, expected.data(), size), 0);
}
}  // namespace
