#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/text_font.h"
#include "platform/headless/headless.h"
#include "platform/resource_table.h"

namespace {

// A bottom-up 8-bit picture filled with a colour no text uses, so every write shows.
struct Picture {
    static constexpr uint8_t kBlank = 7;
    int width, height;
    std::vector<uint8_t> pixels;
    DrawTarget target;
    Picture(int w, int h) : width(w), height(h), pixels(w * h, kBlank) {
        target = {w, h, pixels.data(), (h - 1) * w, -w, 0, 0, w, h};
    }
    uint8_t at(int x, int y) const { return pixels[(height - 1 - y) * width + x]; }
};

int Extent(int height, const char* text) {
    int cx = -1, cy = -1;
    EXPECT_TRUE(TextExtent(TextSizeFor(height), text, static_cast<int>(std::strlen(text)), &cx, &cy));
    EXPECT_EQ(cy, height);
    return cx;
}

TEST(TextFont, CellHeightIsTheFontHeightAndWidthTheAdvances) {
    for (int height : {10, 11, 14, 18, 24, 64, 120}) {
        SCOPED_TRACE(height);
        EXPECT_EQ(Extent(height, ""), 0);
        const int a = Extent(height, "Release"), b = Extent(height, " ALL");
        EXPECT_GT(a, 0);
        EXPECT_EQ(Extent(height, "Release ALL"), a + b);   // no kerning, as GDI's TextOut
    }
    EXPECT_LT(Extent(11, "Freeze ALL"), Extent(64, "Freeze ALL"));
    EXPECT_EQ(TextCellHeight(TextSizeFor(0)), kDefaultTextHeight);
    EXPECT_EQ(TextSizeFor(kMaxTextHeight + 1), nullptr);
}

// Every glyph pixel lies inside the cell; ascenders reach its upper part and
// descenders its lower part, so the baseline sits where a GDI cell puts it.
TEST(TextFont, GlyphsFillTheCellAndStayInIt) {
    for (int height : {10, 11, 16, 18, 64}) {
        SCOPED_TRACE(height);
        Picture p(height * 8, height + 20);
        TextPaint(TextSizeFor(height), "Hgjp", 4, p.target, 0, 10, 200);
        int firstRow = -1, lastRow = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t c = p.at(x, y);
                ASSERT_TRUE(c == Picture::kBlank || c == 200) << int(c);   // monochrome: no shades
                if (c == 200) {
                    if (firstRow < 0) firstRow = y;
                    lastRow = y;
                }
            }
        ASSERT_GE(firstRow, 10);
        EXPECT_LT(lastRow, 10 + height);
        EXPECT_LE(firstRow - 10, height / 4);            // the capital's top
        EXPECT_GE(lastRow - 10, height - 1 - height / 4); // the descenders
    }
}

// Clipping cuts a label exactly: inside the clip it is the unclipped label,
// outside nothing is written.
TEST(TextFont, PaintIsCutAtTheClipRectangle) {
    const char* text = "Statistics 123";
    const int length = static_cast<int>(std::strlen(text));
    TextSize* size = TextSizeFor(18);
    int cx = 0, cy = 0;
    TextExtent(size, text, length, &cx, &cy);
    Picture whole(cx + 20, cy + 20);
    TextPaint(size, text, length, whole.target, 10, 10, 99);
    struct Clip { int left, top, right, bottom; } clips[] = {
        {0, 0, 10 + cx / 2, 10 + cy / 2},            // right and bottom edges through the text
        {10 + cx / 3, 10 + cy / 3, cx + 20, cy + 20}, // left and top edges through the text
        {12, 14, 13, 15},                             // one pixel
        {0, 0, 10, cy + 20},                          // wholly left of the text
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
        Picture cut(cx + 20, cy + 20);
        cut.target.clipLeft = c.left, cut.target.clipTop = c.top;
        cut.target.clipRight = c.right, cut.target.clipBottom = c.bottom;
        TextPaint(size, text, length, cut.target, 10, 10, 99);
        for (int y = 0; y < cut.height; ++y)
            for (int x = 0; x < cut.width; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                ASSERT_EQ(cut.at(x, y), inside ? whole.at(x, y) : Picture::kBlank) << x << "," << y;
            }
    }
}

TEST(TextFont, BackgroundFillsExactlyTheCell) {
    TextSize* size = TextSizeFor(16);
    int cx = 0, cy = 0;
    TextExtent(size, "Pause", 5, &cx, &cy);
    Picture p(cx + 10, cy + 10);
    TextPaint(size, "Pause", 5, p.target, 3, 4, 1, 2);
    int ink = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool cell = x >= 3 && x < 3 + cx && y >= 4 && y < 4 + cy;
            if (!cell) ASSERT_EQ(p.at(x, y), Picture::kBlank) << x << "," << y;
            else ASSERT_TRUE(p.at(x, y) == 1 || p.at(x, y) == 2) << x << "," << y;
            ink += p.at(x, y) == 1;
        }
    EXPECT_GT(ink, 20);
}

std::vector<uint8_t> Painted(const char* text) {
    TextSize* size = TextSizeFor(16);
    Picture p(200, 20);
    TextPaint(size, text, static_cast<int>(std::strlen(text)), p.target, 0, 0, 99);
    return p.pixels;
}

// A name in UTF-8 draws a glyph a character: "über" is the width of "ü" and
// "ber", not of the two bytes' Latin-1 letters "Ã¼"; Latin-1 bytes of an old
// file draw as the same letters.
TEST(TextFont, UTF8DrawsAGlyphPerCharacterAndLatin1BytesTheirLetters) {
    const int umlaut = Extent(16, "\xC3\xBC"), ber = Extent(16, "ber");
    EXPECT_EQ(Extent(16, "\xC3\xBC" "ber"), umlaut + ber);
    EXPECT_NE(umlaut, Extent(16, "\xC3") + Extent(16, "\xBC"));
    EXPECT_EQ(Painted("\xC3\xBC" "ber"), Painted("\xFC" "ber"));
    EXPECT_NE(Painted("\xC3\xBC"), Painted("u")) << "the umlaut has its dots";
    // Beyond Latin-1: the euro sign and a fish of four bytes are one glyph each.
    EXPECT_EQ(Extent(16, "\xE2\x82\xAC" "\xE2\x82\xAC"), 2 * Extent(16, "\xE2\x82\xAC"));
    EXPECT_EQ(Extent(16, "a\xF0\x9F\x90\x9F" "a"), 2 * Extent(16, "a") + Extent(16, "\xF0\x9F\x90\x9F"));
}

// A character the font lacks shows the replacement character, never nothing.
TEST(TextFont, ACharacterTheFontLacksDrawsTheReplacementCharacter) {
    const std::vector<uint8_t> blank = Painted("");
    const std::vector<uint8_t> replacement = Painted("\xEF\xBF\xBD");
    EXPECT_NE(replacement, blank);
    for (const char* lacking : {"\xE4\xB8\x80", "\xEE\x80\x80", "\x01"}) {   // a CJK ideograph, private use, a control
        SCOPED_TRACE(lacking);
        EXPECT_EQ(Painted(lacking), replacement);
    }
    EXPECT_NE(Painted("\xE2\x82\xAC"), replacement) << "the font has the euro sign";
}

TEST(TextFont, ADamagedFontIsReportedAndMeasuresNothing) {
    static const uint8_t junk[64] = {1, 2, 3};
    TextFontsRelease();
    headless::Reset();
    plat::ResourceOverride("FONT", "DEJAVUSANS", junk, sizeof junk);
    EXPECT_EQ(TextSizeFor(11), nullptr);
    int cx = 0, cy = 0;
    EXPECT_FALSE(TextExtent(TextSizeFor(11), "x", 1, &cx, &cy));
    ASSERT_EQ(headless::Boxes().size(), 1u);   // reported once, not at every label
    EXPECT_EQ(headless::Boxes()[0].caption, "Vexel Error");
    plat::ResourceOverride("FONT", "DEJAVUSANS", nullptr, 0);
    TextFontsRelease();
    EXPECT_NE(TextSizeFor(11), nullptr);
}

}  // namespace
