// The run encoder's treatment of the transparent colour.
#include <vector>

#include "gfx_fixture.h"

using namespace gfxtest;

namespace {

struct PatternEncode : ::testing::Test {
    void SetUp() override { ResetPatterns(); }
    void TearDown() override { PatFreeFrom(0); }
};

// Only a key of 0 to 255 can equal a pixel. 0xFFFF is the conventional "no
// transparent colour", so an image with every colour in it, 255 included,
// comes out as opaque run rows and draws every pixel; its low byte must not
// stand in for the key.
TEST_F(PatternEncode, KeysAbove255MakeNoPixelTransparent) {
    Image im{8, 2, {255, 1, 255, 2, 3, 255, 4, 5, 6, 255, 255, 255, 7, 8, 255, 9}};
    for (int key : {0xFFFF, 256, 0x1FF}) {
        SCOPED_TRACE(key);
        const int n = MakeSlot(im, key);
        ASSERT_GE(n, 0);
        EXPECT_EQ(gfx.patterns.slots[n].pitch, (8 + 7) & ~3);
        EXPECT_EQ(Render(n, 8, 2, 200).px, im.px);
        PatFree(n);
    }
    // key 255 itself still cuts those pixels out
    const int n = MakeSlot(im, 255);
    std::vector<uint8_t> want = im.px;
    for (uint8_t& p : want) p = p == 255 ? 200 : p;
    EXPECT_EQ(Render(n, 8, 2, 200).px, want);
}

}  // namespace
