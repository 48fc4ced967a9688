// The shrinking scaled walks (column by column) against the walk they replaced,
// which stepped through every source pixel; the old walk is kept here as the
// reference and both run on random images, scales, clips and kinds.
#include <vector>

#include "gfx/blitter_walks.h"
#include "gfx/gfx_state.h"
#include "gfx/raster_ops_kinds.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {

// The per-source-pixel walk, as it stood, for scales below 256.
template <class Op, bool Mirror, bool Gaps>
void ReferenceShrink(BlitParams* p) {
    using namespace blit;
    const RowShape shape(*p);
    const Op op(*p);
    const int64_t xs = p->xScale;
    const int width = p->width;
    const int64_t origin = -256 * (int64_t)(Mirror ? p->clipRight : p->clipLeft);
    const int64_t bias = 256;
    EachRow(p, op, [=, &op](const uint8_t* row, uint8_t* dst) {
        int offset = 0, image = 0;
        int64_t pos = origin;
        while (image < shape.imageWidth && offset + 4 <= shape.pitch) {
            uint32_t h = RunHeader(row + offset);
            int skip = (int)(h & 0xFFFF), count = (int)(h >> 16);
            offset += 4;
            if (count > shape.pitch - offset || skip + count == 0) return;
            image += skip;
            pos += skip * xs;
            int64_t c = (pos - xs + bias) >> 8;
            if (c >= width) return;
            const uint8_t* src = row + offset;
            const int n = Min(count, shape.imageWidth - image);
            for (int k = 0; k < n; ++k) {
                const int64_t next = (pos + bias) >> 8;
                pos += xs;
                if (next > 0 && next > c) {
                    const int lo = c < 0 ? 0 : (int)c;
                    const int hi = next > width ? width : (int)next;
                    const int span = Gaps ? 1 : hi - lo;
                    if (Mirror) {
                        op.Fill(dst + (width - hi), src[k], span, width - hi);
                    } else {
                        op.Fill(dst + lo, src[k], span, lo);
                    }
                    if (next >= width) return;
                }
                c = next;
            }
            pos += (int64_t)(count - n) * xs;
            image += count;
            offset += (count + 3) & ~3;
        }
    });
}

struct Walk {
    const char* name;
    int entry;   // index into the blitter table
    Blitter reference;
};
const Walk kWalks[] = {
    {"copy", 2, ReferenceShrink<blit::CopyOp, false, false>},
    {"copy mirrored", 3, ReferenceShrink<blit::CopyOp, true, false>},
    {"copy with gaps", 34, ReferenceShrink<blit::CopyOp, false, true>},
    {"copy mirrored with gaps", 35, ReferenceShrink<blit::CopyOp, true, true>},
    {"blend", 6, ReferenceShrink<blit::BlendOp, false, false>},
    {"blend mirrored", 7, ReferenceShrink<blit::BlendOp, true, false>},
    {"stipple", 14, ReferenceShrink<blit::StippleOp, false, false>},
    {"stipple mirrored", 15, ReferenceShrink<blit::StippleOp, true, false>},
};

struct ShrinkWalk : ::testing::Test {
    void SetUp() override { ResetPatterns(); }
    void TearDown() override { PatFreeFrom(0); }
};

}  // namespace

TEST_F(ShrinkWalk, DrawsWhatThePerPixelWalkDrew) {
    // A blend table that mixes source and destination, so a pixel written twice
    // or in the wrong column changes the result.
    std::vector<uint8_t> blend(65536);
    for (int i = 0; i < 65536; ++i) blend[i] = (uint8_t)((i >> 8) * 3 + (i & 0xFF) * 5 + 1);
    uint32_t seed = 99;
    for (int round = 0; round < 400; ++round) {
        // Now and then a span wider than the walk's column table.
        const int w = round % 10 == 3 ? 1100 + (int)(Lcg(seed) % 2000) : 1 + (int)(Lcg(seed) % 90);
        const int h = 1 + (int)(Lcg(seed) % 4);
        const bool opaque = Lcg(seed) % 4 == 0;
        const int n = MakeSlot(RandomImage(w, h, seed, opaque ? -1 : 0), opaque ? -1 : 0);
        ASSERT_GE(n, 0);
        // Scales across the range, the small ones (many pixels to a column) included.
        const int scale = round % 5 == 0 ? 1 + (int)(Lcg(seed) % 8) : 1 + (int)(Lcg(seed) % 255);
        const int placed = (int)(((int64_t)w * scale) >> 8);
        // Clips from none to past the image, and spans wider than what is left
        // (callers never pass a span without columns).
        const int clipLeft = Lcg(seed) % 3 == 0 ? 0 : (int)(Lcg(seed) % (placed + 3));
        const int clipRight = Lcg(seed) % 3 == 0 ? 0 : (int)(Lcg(seed) % (placed + 3));
        const int rest = placed - clipLeft - clipRight;
        const int width = Lcg(seed) % 5 == 0 || rest < 1 ? 1 + (int)(Lcg(seed) % 40) : rest;
        for (const Walk& walk : kWalks) {
            SCOPED_TRACE(::testing::Message() << walk.name << " w " << w << " scale " << scale << " clips "
                                              << clipLeft << "/" << clipRight << " width " << width);
            constexpr int kRows = 4, kPad = 20;
            const int kStride = (width > placed ? width : placed) + 2 * kPad;
            std::vector<uint8_t> want((size_t)kStride * (kRows + 2)), got;
            for (size_t i = 0; i < want.size(); ++i) want[i] = (uint8_t)(i * 7 + 3);
            got = want;
            BlitParams p{};
            p.x = 3;
            p.pattern = n;
            p.xScale = scale;
            p.yScale = 256;
            p.table = blend.data();
            p.width = width;
            p.rows = h;
            p.srcStep = gfx.patterns.slots[n].pitch;
            p.dstStep = kStride;
            p.clipLeft = clipLeft;
            p.clipRight = clipRight;
            p.stipple = 0x5AC3F00Fu;
            BlitParams q = p;
            p.src = q.src = gfx.patterns.slots[n].rows;
            p.dst = want.data() + kStride + kPad;
            q.dst = got.data() + kStride + kPad;
            walk.reference(&p);
            blitterTable.entries[walk.entry](&q);
            for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "at byte " << i;
            EXPECT_EQ(q.dst - got.data(), p.dst - want.data());
            EXPECT_EQ(q.src, p.src);
            EXPECT_EQ(q.rows, p.rows);
            EXPECT_EQ(q.stipple, p.stipple);
        }
        PatFree(n);
    }
}

// Shrunk rows: counted from the image's bottom, placed row k shows source row
// floor(256 c / yScale) + floor(256 (k - c) / yScale), c being the rows cut
// where drawing starts; each row is the source row as the horizontal scale
// alone draws it.
TEST_F(ShrinkWalk, ShrunkRowsAreTheRowsTheRuleNames) {
    uint32_t seed = 7;
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + (int)(Lcg(seed) % 40), h = 1 + (int)(Lcg(seed) % 60);
        const int key = Lcg(seed) % 3 == 0 ? -1 : 0;
        const int n = MakeSlot(RandomImage(w, h, seed, key), key);
        ASSERT_GE(n, 0);
        const int xScale = Lcg(seed) % 4 == 0 ? 256 : 1 + (int)(Lcg(seed) % 400);
        const int yScale = 1 + (int)(Lcg(seed) % 255);
        const bool upsideDown = Lcg(seed) % 2 == 0;
        const int placedH = (h * yScale) >> 8;
        const int canvasH = 1 + (int)(Lcg(seed) % 30);
        const int x = (int)(Lcg(seed) % 20) - 8, top = (int)(Lcg(seed) % (placedH + canvasH + 1)) - placedH;
        SCOPED_TRACE(::testing::Message() << "image " << w << "x" << h << " scales " << xScale << "/" << yScale
                                          << " top " << top << (upsideDown ? " upside down" : ""));
        const int canvasW = 60;
        // Every source row drawn with the horizontal scale alone.
        Canvas rowsOnly(canvasW, h, 200);
        DrawTarget t = rowsOnly.Target();
        PatternDraw d = Draw(n, x, 0, DrawScaleX, xScale, 256);
        PatDraw(&t, &d);
        Image want{canvasW, canvasH, std::vector<uint8_t>((size_t)canvasW * canvasH, 200)};
        const int bottom = top + placedH;
        const int cut = upsideDown ? (top < 0 ? -top : 0) : (bottom > canvasH ? bottom - canvasH : 0);
        for (int y = top < 0 ? 0 : top; y < bottom && y < canvasH; ++y) {
            const int k = upsideDown ? y - top : bottom - 1 - y;
            const int fromBottom = cut * 256 / yScale + (k - cut) * 256 / yScale;
            for (int c = 0; c < canvasW; ++c) want.px[(size_t)y * canvasW + c] = rowsOnly.At(c, h - 1 - fromBottom);
        }
        Canvas got(canvasW, canvasH, 200);
        t = got.Target();
        d = Draw(n, x, top, upsideDown ? DrawScaledCopyUpsideDown : DrawScaledCopy, xScale, yScale);
        PatDraw(&t, &d);
        ASSERT_TRUE(got.GuardIntact());
        ASSERT_EQ(got.Crop().px, want.px);
        PatFree(n);
    }
}
