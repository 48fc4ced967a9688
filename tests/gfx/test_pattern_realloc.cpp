// A slot made anew with the colours it already holds keeps them.
#include <gtest/gtest.h>

#include "gfx/pattern_table.h"

namespace {
TEST(PatternRealloc, ColoursTakenFromTheSlotBeingReplacedSurvive) {
    PatFreeFrom(0);
    RgbQuad colours[256];
    // Multiplying by 7 modulo 256 gives each index its own red, so a shifted entry shows up.
    for (int i = 0; i < 256; ++i) colours[i] = RgbQuad{(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 7), 0};
    DrawTarget t;
    ASSERT_EQ(PatAlloc2(&t, 0, 16, 16, colours, 0, 0), 0);
    PatFinish(&t, 0);
    // The palette argument belongs to the very slot this call replaces, so its colours must be
    // read before they are released or overwritten.
    ASSERT_EQ(PatAlloc2(&t, 0, 32, 8, PatColours(0), 0, 0), 0);
    PatFinish(&t, 0);
    const RgbQuad* now = PatColours(0);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(now[i].blue, colours[i].blue) << i;
        EXPECT_EQ(now[i].green, colours[i].green) << i;
        EXPECT_EQ(now[i].red, colours[i].red) << i;
    }
    PatFreeFrom(0);
}
}  // namespace
