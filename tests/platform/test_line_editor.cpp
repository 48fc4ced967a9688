/*
 * Drives plat::LineEditor, a single-line UTF-8 text field, from a table of key scripts. Edit
 * replays a script on a fresh editor and returns the text with a bar at the cursor, so one string
 * comparison checks both content and position. The cases cover cursor limits, characters of
 * several bytes, the capacity and dropped input. A separate test checks the result of Insert,
 * which the scripts ignore.
 */
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {
using plat::LineEditor;

// One case: a field of `capacity` bytes opened on `start`, then the keys of
// `keys` one by one (< > Home(^) End($) Backspace(b) Delete(d), i = insert
// the next entry of `typed`); what the field holds after, with | at the cursor.
struct Case {
    const char* name;
    const char* start;
    // Counts one byte more than the text may use: 5 leaves room for 4 bytes, and 1 for none.
    size_t capacity;
    const char* keys;
    // Needs one entry for each i in keys, used in order; at() throws if there are too few.
    std::vector<std::string> typed;
    const char* expected;
};

// For example "Fish" with "<<bd": the cursor goes from 4 to 2, b removes the i, d removes the s,
// and the result is "F|h".
std::string Edit(const Case& c) {
    LineEditor e(c.start, c.capacity);
    size_t next = 0;
    for (const char* k = c.keys; *k; ++k) {
        switch (*k) {
            case '<': e.Left(); break;
            case '>': e.Right(); break;
            case '^': e.Home(); break;
            case '$': e.End(); break;
            case 'b': e.Backspace(); break;
            case 'd': e.Delete(); break;
            case 'i': e.Insert(c.typed.at(next++).c_str()); break;
        }
    }
    std::string shown = e.Text();
    // Cursor() is used as a byte offset, not a character count, so the bar lands correctly after
    // characters of several bytes.
    return shown.insert(e.Cursor(), "|");
}

// "é" is 2 bytes, "€" 3 and "🐟" 4.
const Case kCases[] = {
    {"opens with the cursor at the end", "Fish", 256, "", {}, "Fish|"},
    {"types at the cursor", "Fh", 256, "<i", {"is"}, "Fis|h"},
    {"home and end", "Fish", 256, "^i$i", {"A ", "!"}, "A Fish!|"},
    {"backspace and delete around the cursor", "Fish", 256, "<<bd", {}, "F|h"},
    {"backspace at the start and delete at the end do nothing", "ab", 256, "d^b", {}, "|ab"},
    {"cursor stops at both ends", "ab", 256, "<<<<>>>>>", {}, "ab|"},
    {"moves over a character of many bytes", "a\xC3\xA9\xE2\x82\xAC", 256, "<<", {}, "a|\xC3\xA9\xE2\x82\xAC"},
    {"backspace removes a whole character", "x\xF0\x9F\x90\x9F", 256, "b", {}, "x|"},
    {"delete removes a whole character", "\xE2\x82\xACz", 256, "^d", {}, "|z"},
    {"the field holds capacity - 1 bytes", "", 5, "i", {"abcdef"}, "abcd|"},
    {"a character that does not fit is left out whole", "ab", 5, "i", {"\xE2\x82\xAC"}, "ab|"},
    {"what fits goes in, up to the first that does not", "", 6, "i", {"a\xC3\xA9\xE2\x82\xAC" "b"}, "a\xC3\xA9|"},
    {"a long start is cut between characters", "ab\xE2\x82\xAC" "cd", 4, "", {}, "ab|"},
    {"controls and stray bytes are dropped", "", 256, "i", {"a\n\tb\x7F\x80\xFF" "c\xC2\x85"}, "abc|"},
    {"a cut-off character at the end of typing is dropped", "", 256, "i", {"a\xE2\x82"}, "a|"},
    {"no room at all", "abc", 1, "i", {"x"}, "|"},
};

class LineEditorCase : public ::testing::TestWithParam<Case> {};

TEST_P(LineEditorCase, Edits) { EXPECT_EQ(Edit(GetParam()), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Table, LineEditorCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (const char* p = param.param.name; *p; ++p)
                                 name += std::isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(LineEditor, InsertTellsWhetherAnythingWentIn) {
    // Capacity 4 is full with "abc", so the first Insert fails. After Backspace one byte is free:
    // "xy" loses its y, yet Insert returns true because the x went in.
    LineEditor e("abc", 4);
    EXPECT_FALSE(e.Insert("x"));
    e.Backspace();
    EXPECT_TRUE(e.Insert("xy"));
    EXPECT_EQ(e.Text(), "abx");
}
}  // namespace
