#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "platform/resource_table.h"

namespace {

class TextDraw : public testing::Test {
protected:
    VEXEL v{};
    void SetUp() override {
        PatFreeFrom(0);
        gfx.text = TextState{};
        VexelInitEx(&v, 0);
        VexelSize(&v, 200, 100, -1, nullptr);
    }
    void TearDown() override {
        VexelEnd(&v);
        PatFreeFrom(0);
        gfx.text = TextState{};
    }
    uint8_t At(int x, int y) const { return v.pixels[v.row0Offset + y * v.rowStep + x]; }
    std::vector<uint8_t> Picture() const {
        std::vector<uint8_t> out;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) out.push_back(At(x, y));
        return out;
    }
};

// The text as the font paints it with its cell's top-left at (0, 0).
struct Reference {
    int cx = 0, cy = 0;
    std::vector<uint8_t> pixels;
    DrawTarget target{};
    Reference(const char* text, int height, int colour) {
        TextSize* size = TextSizeFor(height);
        TextExtent(size, text, static_cast<int>(std::strlen(text)), &cx, &cy);
        pixels.assign(static_cast<size_t>(cx) * cy, 0);
        target = {cx, cy, pixels.data(), 0, cx, 0, 0, cx, cy};
        TextPaint(size, text, static_cast<int>(std::strlen(text)), target, 0, 0, colour);
    }
    uint8_t at(int c, int r) const { return c >= 0 && c < cx && r >= 0 && r < cy ? pixels[r * cx + c] : 0; }
};

// The label's pattern has its top-left at (x, y) and the glyphs start one row
// lower; nothing but the glyphs is written, and only in the label's colour.
TEST_F(TextDraw, LabelGlyphsStartAtColumnXAndRowYPlusOne) {
    for (int height : {10, 11, 16, 18, 24}) {
        SCOPED_TRACE(height);
        std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
        DrawTextLabel(&v, 17, 9, "Hg Tank 42", height, 83);
        const Reference ref("Hg Tank 42", height, 83);
        int ink = 0;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) {
                ASSERT_EQ(At(x, y), ref.at(x - 17, y - 10)) << x << "," << y;
                ink += At(x, y) == 83;
            }
        EXPECT_GT(ink, 4 * height);
    }
}

TEST_F(TextDraw, EmptyLabelDrawsNothing) {
    DrawTextLabel(&v, 10, 10, "", 16, 83);
    EXPECT_EQ(Picture(), std::vector<uint8_t>(200 * 100, 0));
    const int n = gfx.text.textPattern;
    ASSERT_GE(n, 0);   // the text pattern exists, 16 pixels wide and empty
    EXPECT_EQ(gfx.patterns.slots[n].width, 16);
    EXPECT_EQ(gfx.patterns.slots[n].height, 16 + 16);
}

TEST_F(TextDraw, LabelPastTheRightOrBottomClipEdgeIsCut) {
    VEXEL wide{};
    VexelInitEx(&wide, 0);
    VexelSize(&wide, 400, 200, -1, nullptr);
    struct Case { int x, y, clipRight, clipBottom; } cases[] = {
        {150, 20, 200, 100},   // past the buffer's right edge
        {20, 85, 200, 100},    // past its bottom
        {150, 85, 170, 92},    // past a clip rectangle inside the buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
        v.bounds.clipRight = c.clipRight, v.bounds.clipBottom = c.clipBottom;
        DrawTextLabel(&v, c.x, c.y, "Release ALL 12345", 18, 75);
        std::memset(wide.dibPixels, 0, static_cast<size_t>(wide.pitch) * wide.height);
        DrawTextLabel(&wide, c.x, c.y, "Release ALL 12345", 18, 75);
        int cut = 0;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x) {
                const uint8_t whole = wide.pixels[wide.row0Offset + y * wide.rowStep + x];
                const bool inside = x < c.clipRight && y < c.clipBottom;
                ASSERT_EQ(At(x, y), inside ? whole : 0) << x << "," << y;
                cut += inside && whole;
            }
        EXPECT_GT(cut, 10);
    }
    VexelEnd(&wide);
}

TEST_F(TextDraw, TwoLabelsInOneFrameBothAppear) {
    DrawTextLabel(&v, 5, 5, "View Subs", 10, 75);
    const int first = gfx.text.textPattern;
    DrawTextLabel(&v, 5, 50, "Freeze ALL", 11, 249);
    EXPECT_EQ(gfx.text.textPattern, first);   // one pattern serves every label
    int upper = 0, lower = 0;
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            if (At(x, y) == 75) {
                ASSERT_LT(y, 30);
                ++upper;
            }
            if (At(x, y) == 249) {
                ASSERT_GE(y, 50);
                ++lower;
            }
        }
    EXPECT_GT(upper, 20);
    EXPECT_GT(lower, 20);
}

TEST_F(TextDraw, TextPatternIsTheTextWithAMarginOf16) {
    TextSize* size = TextSizeFor(18);
    const int n = TextToPattern(size, "Statistics", 83);
    ASSERT_GE(n, 0);
    const Reference ref("Statistics", 18, 83);
    const PatternSlot& slot = gfx.patterns.slots[n];
    EXPECT_EQ(slot.width, ref.cx + 16);
    EXPECT_EQ(slot.height, ref.cy + 16);
    EXPECT_EQ(slot.key, 0);
    ASSERT_NE(slot.rows, nullptr);   // finished: drawable
    // a later label at another size takes the same slot at its own size
    EXPECT_EQ(TextToPattern(TextSizeFor(64), "k e l v o r a", 83), n);
    EXPECT_EQ(gfx.patterns.slots[n].height, 64 + 16);
}

TEST_F(TextDraw, FailuresDrawNothing) {
    // No room for the pattern: the label is dropped and the next one tries afresh.
    DrawTarget t;
    ASSERT_EQ(PatAlloc2(&t, kPatternSlots - 1, 1, 1, nullptr, 0, 0), kPatternSlots - 1);
    PatFinish(&t, kPatternSlots - 1);
    EXPECT_EQ(TextToPattern(TextSizeFor(11), "Clean", 75), -1);
    EXPECT_EQ(gfx.text.textPattern, -1);
    DrawTextLabel(&v, 10, 10, "Clean", 11, 75);
    EXPECT_EQ(Picture(), std::vector<uint8_t>(200 * 100, 0));
    PatFreeFrom(0);

    // A font that cannot be read: the text cannot be measured, and the text
    // pattern is left as it was.
    DrawTextLabel(&v, 10, 10, "Clean", 11, 75);
    const int n = gfx.text.textPattern, cleanWidth = Reference("Clean", 11, 75).cx + 16;
    ASSERT_GE(n, 0);
    std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
    static const uint8_t junk[16] = {};
    plat::ResourceOverride("FONT", "DEJAVUSANS", junk, sizeof junk);
    TextFontsRelease();
    headless::Reset();
    EXPECT_EQ(TextToPattern(TextSizeFor(11), "View Info", 75), -1);
    DrawTextLabel(&v, 10, 10, "View Info", 11, 75);
    EXPECT_EQ(gfx.text.textPattern, n);
    EXPECT_EQ(gfx.patterns.slots[n].width, cleanWidth);
    EXPECT_EQ(Picture(), std::vector<uint8_t>(200 * 100, 0));
    EXPECT_EQ(headless::Boxes().size(), 1u);
    plat::ResourceOverride("FONT", "DEJAVUSANS", nullptr, 0);
    TextFontsRelease();
}

// "Pause" goes straight onto the screen in its own font: black on its white
// cell from the top-left corner, the colours nearest to black and white.
TEST_F(TextDraw, PauseTextIsBlackOnWhiteAtTheCorner) {
    for (RgbQuad& c : v.colours) c = RgbQuad{128, 128, 128, 0};
    v.colours[17] = RgbQuad{10, 0, 5, 0};
    v.colours[203] = RgbQuad{250, 255, 240, 0};
    std::memset(v.dibPixels, 5, static_cast<size_t>(v.pitch) * v.height);
    DrawPauseText(&v);
    const Reference ref("Pause", kDefaultTextHeight, 1);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            const bool cell = x < ref.cx && y < ref.cy;
            ASSERT_EQ(At(x, y), !cell ? 5 : ref.at(x, y) ? 17 : 203) << x << "," << y;
        }
}

}  // namespace

namespace {
// A run of labels as the panels draw them frame after frame, some across the
// clip's edges; from frame 3 on one reads another text, one has another colour
// and one another height at the same place.
struct LabelAt {
    int x, y;
    const char* text;
    int height, colour;
};
std::vector<LabelAt> FrameLabels(int frame) {
    const bool later = frame >= 3;
    return {{10, 10, "Living Number:   12", 11, later ? 249 : 83},
            {10, 30, later ? "Living Number:   13" : "Living Number:   12", 11, 83},
            {10, 50, "Living Number:   12", later ? 10 : 11, 83},
            {150, 20, "Release ALL", 18, 75},
            {20, 85, "Freeze ALL", 18, 75},
            {0, 0, "", 16, 83},
            {60, 40, "Hg", 24, 83}};
}
// What the label watcher is shown is where the glyphs land: the rectangle of
// the pixels written, leading blanks left out, and cut at the label's right
// edge when it has one.
LaidOutLabel seenLabel{};
void SeeLabel(const LaidOutLabel& l) { seenLabel = l; }

TEST_F(TextDraw, TheWatcherIsShownTheRectangleTheGlyphsCover) {
    struct Case { const char* text; int height, right; };
    const Case cases[] = {{"Hg Tank 42", 16, kNoRightEdge}, {"     -9.9999", 12, kNoRightEdge},
                          {"Total Floating Sb.:", 10, 60}, {"y", 24, kNoRightEdge}};
    WatchLabels(&SeeLabel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
        DrawTextLabel(&v, 17, 9, c.text, c.height, 83, c.right);
        int left = v.width, top = v.height, right = 0, bottom = 0;
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                if (At(x, y) == 83) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
        EXPECT_LE(right, c.right);
        EXPECT_EQ(seenLabel.left, left);
        EXPECT_EQ(seenLabel.top, top);
        EXPECT_EQ(seenLabel.right, right);
        EXPECT_EQ(seenLabel.bottom, bottom);
    }
    WatchLabels(nullptr);
}

// The height found for a width is the largest whose extent fits it.
TEST_F(TextDraw, TheFittedHeightIsTheLargestThatFits) {
    const char* text = "You can CREATE an another new tank!";
    auto width = [&](int height) {
        int cx = 0, cy = 0;
        EXPECT_TRUE(TextExtent(TextSizeFor(height), text, static_cast<int>(std::strlen(text)), &cx, &cy));
        return cx;
    };
    for (int room : {400, 250, width(18), width(18) - 1}) {
        SCOPED_TRACE(room);
        const int h = TextHeightToFit(text, 24, room);
        EXPECT_LE(width(h), room);
        for (int taller = h + 1; taller <= 24; ++taller) EXPECT_GT(width(taller), room) << taller;
    }
    EXPECT_EQ(TextHeightToFit(text, 24, 1000), 24);
    EXPECT_EQ(TextHeightToFit(text, 24, 10), kMinFittedHeight) << "the smallest, to be cut at the edge";
}

}  // namespace

// Labels served from what was kept draw exactly what rendering each anew
// draws, and the one text pattern is still what TextToPattern makes.
TEST_F(TextDraw, AKeptLabelDrawsAsARenderedOne) {
    std::vector<uint8_t> rendered[2];
    for (int variant = 0; variant < 2; ++variant) {
        std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
        for (const LabelAt& l : FrameLabels(3 * variant)) {
            gfx.text.cache = LabelCache{};
            DrawTextLabel(&v, l.x, l.y, l.text, l.height, l.colour);
        }
        rendered[variant] = Picture();
        EXPECT_GT(std::count(rendered[variant].begin(), rendered[variant].end(), 83), 20);
    }
    ASSERT_NE(rendered[0], rendered[1]);
    gfx.text.cache = LabelCache{};
    for (int frame = 0; frame < 6; ++frame) {
        std::memset(v.dibPixels, 0, static_cast<size_t>(v.pitch) * v.height);
        for (const LabelAt& l : FrameLabels(frame)) DrawTextLabel(&v, l.x, l.y, l.text, l.height, l.colour);
        EXPECT_EQ(Picture(), rendered[frame >= 3]) << "frame " << frame;
    }
    const int n = gfx.text.textPattern;
    ASSERT_GE(n, 0);
    EXPECT_EQ(TextToPattern(TextSizeFor(24), "Hg", 83), n);
}

// The text pattern belongs to the labels; when something else frees or redraws
// its slot, the next label is drawn into the slot again, as it always was.
TEST_F(TextDraw, ALabelTakesTheTextPatternBackFromWhoeverChangedIt) {
    DrawTextLabel(&v, 5, 5, "View Subs", 10, 75);
    const int n = gfx.text.textPattern;
    const int width = gfx.patterns.slots[n].width;
    PatFree(n);
    DrawTarget t;
    ASSERT_EQ(PatAlloc2(&t, n, 3, 3, nullptr, 1, 0), n);
    PatFinish(&t, n);
    DrawTextLabel(&v, 5, 5, "View Subs", 10, 75);
    EXPECT_EQ(gfx.patterns.slots[n].width, width);
}
