/*
 * Calls VexelError on the headless platform and reads back the message boxes recorded there. A
 * negative code must give exactly one box, its text made of the context, a colon and the message;
 * zero and positive codes give none. The record is shared by all the tests, so each call whose
 * boxes are counted follows a Reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vexel_error.h"
#include "platform/headless/headless.h"

namespace {
// Begins with a line break so that it can be appended to a message directly. The cases below
// expect it after codes -1, -7 and -12, but not after -3 or -4.
const std::string kRequest =
    "\n(上記をアプリケーションの作者に正確にお伝えください)"
    "\n(Please pass the message above on, word for word, to the author of the program.)";

TEST(VexelError, TextsForEachKindOfCode) {
    struct Case { int code; const char* context; std::string text; } cases[] = {
        {-3, "TextDraw2", "TextDraw2: メモリ不足です\nOut of memory."},
        {-4, "Open", "Open: ファイルのオープンに失敗しました\nThe file could not be opened."},
        {-12, "Sound", "Sound: error" + kRequest},
        {-7, "PatEntryDAR",
         "PatEntryDAR: DARが未知のバージョンです。新しいVexelを入手してください\n"
         "The DAR archive has a version this library does not know: get a newer Vexel." + kRequest},
        {-1, "Find", "Find: ﾘｿｰｽが見つかりません\nThe resource was not found." + kRequest},
    };
    for (auto& c : cases) {
        headless::Reset();
        VexelError(c.code, c.context);
        ASSERT_EQ(headless::Boxes().size(), 1u) << c.code;
        const auto& box = headless::Boxes()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Vexel Error");
        EXPECT_EQ(box.icon, plat::IconError);
        EXPECT_EQ(box.buttons, plat::BoxOk);
    }
}

TEST(VexelError, CodesOfZeroAndAboveShowNothing) {
    headless::Reset();
    VexelError(5, "x");
    VexelError(0, "x");
    EXPECT_TRUE(headless::Boxes().empty());
}

TEST(VexelError, LongTextIsCutAt383Bytes) {
    headless::Reset();
    // Longer than the limit by itself, so the cut falls inside the context and neither the colon
    // nor the message is left.
    std::string context(500, 'a');
    VexelError(-2, context.c_str());
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].text, context.substr(0, 383));
}
}  // namespace

namespace {
// Where the desktop has no Japanese font only the English lines can be read:
// each Japanese line of every box is followed by one.
TEST(VexelError, EveryJapaneseLineHasAnEnglishLineAfterIt) {
    // Bytes are taken as unsigned because a signed char would make those from 0x80 up negative and
    // pass them as ASCII. An empty line passes too.
    auto ascii = [](const std::string& line) {
        for (unsigned char c : line)
            if (c >= 0x80) return false;
        return true;
    };
    for (int code = -9; code <= -1; ++code) {
        headless::Reset();
        VexelError(code, "Op");
        ASSERT_EQ(headless::Boxes().size(), 1u);
        std::vector<std::string> lines;
        std::string text = headless::Boxes()[0].text;
        // The last line has no break after it: find gives npos, min turns that into the size, and
        // at = size + 1 ends the loop. "a\nb" gives "a" and "b", then stops at 4.
        for (size_t at = 0, end; at <= text.size(); at = end + 1) {
            end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            if (ascii(lines[i])) continue;
            // Must stop the test here, since lines[i + 1] is read next.
            ASSERT_LT(i + 1, lines.size()) << "code " << code << ": no English line after " << lines[i];
            EXPECT_TRUE(ascii(lines[i + 1]) && !lines[i + 1].empty()) << "code " << code << ": " << lines[i];
        }
    }
}
}  // namespace
