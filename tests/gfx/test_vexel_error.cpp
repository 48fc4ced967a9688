/*
 * Calls VexelError with a code and a context and reads back the message box that the headless
 * platform records for it. Each test starts from headless::Reset, so the boxes it counts come from
 * its own calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/vexel_error.h"
#include "platform/headless/headless.h"

namespace {
// Ends the texts of -12, -7 and -1 below; -3 and -4 show their message without it.
const std::string kRequest = "\n(上記をアプリケーションの作者に正確にお伝えください)";

TEST(VexelError, TextsForEachKindOfCode) {
    struct Case { int code; const char* context; std::string text; } cases[] = {
        {-3, "TextDraw2", "TextDraw2: メモリ不足です"},
        {-4, "Open", "Open: ファイルのオープンに失敗しました"},
        {-12, "Sound", "Sound: error" + kRequest},
        {-7, "PatEntryDAR", "PatEntryDAR: DARが未知のバージョンです。新しいVexelを入手してください" + kRequest},
        {-1, "Find", "Find: ﾘｿｰｽが見つかりません" + kRequest},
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
    // The context alone is longer than the cut, so the 383 bytes kept are all its letters and
    // nothing of the message for -2 is left.
    std::string context(500, 'a');
    VexelError(-2, context.c_str());
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].text, context.substr(0, 383));
}
}  // namespace
