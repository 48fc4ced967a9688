/*
 * Tests LineEditor mostly through a table of small scripts. Edit opens a field on a start text,
 * turns each character of the script into one editor call, and Shown draws the result as a string
 * with the cursor and selection marked, which is compared with the expected one. Two further tests
 * cover what such a string cannot show: the return value of Insert, and Edited.
 */
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {
using plat::LineEditor;

// One case: a field of `capacity` bytes opened on `start`, then the keys of
// `keys` one by one:
//   < >  Left, Right         { }  Shift+Left, Shift+Right
//   ( )  Ctrl+Left, Right    [ ]  Shift+Ctrl+Left, Shift+Ctrl+Right
//   ^ $  Home, End           H E  Shift+Home, Shift+End
//   b d  Backspace, Delete   B D  Ctrl+Backspace, Ctrl+Delete
//   a    select all          c x v  copy, cut, paste (one clipboard per case)
//   i    type the next entry of `typed`
//   0-9  a click before that byte; P0-P9 a Shift+click or a drag there;
//   w0-w9 a double click there
// What the field holds after, with | at the cursor and # at the selection's
// other end when something is selected.
struct Case {
    const char* name;
    const char* start;
    // Counts one byte more than the text may hold: 5 leaves room for \"abcd\". With 7, pasting two
    // é of 2 bytes each after 4 bytes of text adds only one, since the second would need 8 bytes.
    size_t capacity;
    const char* keys;
    // Taken in order, one entry for each i in keys.
    std::vector<std::string> typed;
    const char* expected;
};

// Anchor and Cursor are byte offsets into the text. The mark at the later offset goes in first,
// because inserting the earlier one would shift the later. With \"Fish\", anchor 4 and cursor 0,
// this gives \"Fish#\" and then \"|Fish#\".
std::string Shown(const LineEditor& e) {
    std::string shown = e.Text();
    if (e.Anchor() == e.Cursor()) return shown.insert(e.Cursor(), "|");
    if (e.Anchor() > e.Cursor()) return shown.insert(e.Anchor(), "#").insert(e.Cursor(), "|");
    return shown.insert(e.Cursor(), "|").insert(e.Anchor(), "#");
}

// For example, \"^}}}}}x$v\" on \"Blue_Fin\" goes home, selects the five bytes \"Blue_\", cuts
// them to leave \"Fin\", goes to the end and pastes, which shows as \"FinBlue_|\".
std::string Edit(const Case& c) {
    LineEditor e(c.start, c.capacity);
    size_t next = 0;
    // Starts empty for each case, so a v with no c or x before it pastes an empty string; the
    // selection must survive that.
    std::string clipboard;
    for (const char* k = c.keys; *k; ++k) {
        switch (*k) {
            case '<': e.Left(); break;
            case '>': e.Right(); break;
            case '{': e.Left(true); break;
            case '}': e.Right(true); break;
            case '(': e.Left(false, true); break;
            case ')': e.Right(false, true); break;
            case '[': e.Left(true, true); break;
            case ']': e.Right(true, true); break;
            case '^': e.Home(); break;
            case '$': e.End(); break;
            case 'H': e.Home(true); break;
            case 'E': e.End(true); break;
            case 'b': e.Backspace(); break;
            case 'd': e.Delete(); break;
            case 'B': e.Backspace(true); break;
            case 'D': e.Delete(true); break;
            case 'a': e.SelectAll(); break;
            case 'c': clipboard = e.Selected(); break;
            case 'x': clipboard = e.Cut(); break;
            case 'v': e.Insert(clipboard.c_str()); break;
            // at() throws when a script has more i keys than typed entries, so a miswritten case
            // fails instead of reading past the vector.
            case 'i': e.Insert(c.typed.at(next++).c_str()); break;
            // P and w use up the digit after them, so the loop does not take it for a plain click.
            // In \"2P5P7\" the click sets anchor and cursor to 2, and the two P steps move only
            // the cursor, to 5 and then 7.
            case 'P': ++k; e.Place((size_t)(*k - '0'), true); break;
            case 'w': ++k; e.SelectWord((size_t)(*k - '0')); break;
            default:
                // One digit is one offset, so clicks reach bytes 0 to 9. The offset may lie inside
                // a character or past the end: 2 in \"€ab\" puts the cursor at 0, and 9 in \"ab\"
                // puts it at 2.
                if (std::isdigit((unsigned char)*k)) e.Place((size_t)(*k - '0'), false);
                else ADD_FAILURE() << "no key '" << *k << "'";
        }
    }
    return Shown(e);
}

// "é" is 2 bytes, "€" 3 and "🐟" 4; "\xFC" alone is Latin-1 "ü".
const Case kCases[] = {
    {"opens with the old text selected", "Fish", 256, "", {}, "#Fish|"},
    {"typing replaces the old text", "NoName_3", 256, "i", {"\xC3\xBC" "ber"}, "\xC3\xBC" "ber|"},
    {"an arrow keeps the old text and closes the selection", "Fish", 256, "<i", {"y"}, "y|Fish"},
    {"types at the cursor", "Fh", 256, "$<i", {"is"}, "Fis|h"},
    {"home and end", "Fish", 256, "^i$i", {"A ", "!"}, "A Fish!|"},
    {"backspace and delete around the cursor", "Fish", 256, "$<<bd", {}, "F|h"},
    {"backspace at the start and delete at the end do nothing", "ab", 256, "$d^b", {}, "|ab"},
    {"cursor stops at both ends", "ab", 256, "<<<<>>>>>", {}, "ab|"},
    {"moves over a character of many bytes", "a\xC3\xA9\xE2\x82\xAC", 256, "$<<", {}, "a|\xC3\xA9\xE2\x82\xAC"},
    {"backspace removes a whole character", "x\xF0\x9F\x90\x9F", 256, "$b", {}, "x|"},
    {"delete removes a whole character", "\xE2\x82\xACz", 256, "^d", {}, "|z"},
    {"shift and the arrows select by characters", "a\xC3\xA9\xE2\x82\xAC" "b", 256, "${{{}", {},
     "a\xC3\xA9|\xE2\x82\xAC" "b#"},
    {"shift with home and end select to the ends", "Blue_Fin", 256, "^>>EH", {}, "|Bl#ue_Fin"},
    {"an arrow goes to its side of the selection", "Fish", 256, "^>}}>", {}, "Fis|h"},
    {"left goes to the selection's start", "Fish", 256, "<", {}, "|Fish"},
    {"backspace and delete take the selection", "Blue_Fin", 256, "^>}}bi", {"r"}, "Br|e_Fin"},
    {"typing over a selection of many bytes", "\xC3\xA4\xC3\xB6\xC3\xBC", 256, "^>}i", {"o"},
     "\xC3\xA4o|\xC3\xBC"},
    {"control and the arrows move by words", "Blue_Fin of Reef", 256, "^)))(", {}, "Blue_Fin |of Reef"},
    {"words of other scripts are words", "\xC3\xBC" "ber \xC3\xA9t\xC3\xA9", 256, "$(", {},
     "\xC3\xBC" "ber |\xC3\xA9t\xC3\xA9"},
    {"control and shift select words", "Blue_Fin of Reef", 256, "$[[", {}, "Blue_Fin |of Reef#"},
    {"ctrl+backspace takes the word before the cursor", "Blue_Fin  ", 256, "$B", {}, "Blue_|"},
    {"ctrl+backspace in a word takes its first part", "Blue_Finny", 256, "$<<B", {}, "Blue_|ny"},
    {"ctrl+delete takes the word after the cursor", "Blue_Fin", 256, "^D", {}, "|_Fin"},
    {"ctrl+a selects all again", "Fish", 256, "$<<a", {}, "#Fish|"},
    {"cut and paste move the selection", "Blue_Fin", 256, "^}}}}}x$v", {}, "FinBlue_|"},
    {"copy keeps the text and paste replaces the selection", "ab", 256, "^}c$}}vv", {}, "abaa|"},
    {"a paste that does not fit goes in up to a whole character", "\xC3\xA9\xC3\xA9", 7, "c$v", {},
     "\xC3\xA9\xC3\xA9\xC3\xA9|"},
    {"pasting nothing leaves the selection", "ab", 256, "v", {}, "#ab|"},
    {"a click places the cursor between characters", "\xC3\xA9\xC3\xA9\xC3\xA9", 256, "3", {},
     "\xC3\xA9|\xC3\xA9\xC3\xA9"},
    {"a click inside a character goes to its start", "\xE2\x82\xAC" "ab", 256, "2", {}, "|\xE2\x82\xAC" "ab"},
    {"a click past the end goes to the end", "ab", 256, "9", {}, "ab|"},
    {"a drag selects from where it went down", "Blue_Fin", 256, "2P5P7", {}, "Bl#ue_Fi|n"},
    {"a drag backwards selects too", "Blue_Fin", 256, "6P1", {}, "B|lue_F#in"},
    {"a double click selects the word", "Blue_Fin", 256, "w6", {}, "Blue_#Fin|"},
    {"a double click on a separator selects the separators", "a__b", 256, "w2", {}, "a#__|b"},
    {"the field holds capacity - 1 bytes", "", 5, "i", {"abcdef"}, "abcd|"},
    {"a character that does not fit is left out whole", "ab", 5, "$i", {"\xE2\x82\xAC"}, "ab|"},
    {"what fits goes in, up to the first that does not", "", 6, "i", {"a\xC3\xA9\xE2\x82\xAC" "b"}, "a\xC3\xA9|"},
    {"a long start is cut between characters", "ab\xE2\x82\xAC" "cd", 4, "", {}, "#ab|"},
    {"controls and stray bytes are dropped", "", 256, "i", {"a\n\tb\x7F\x80\xFF" "c\xC2\x85"}, "abc|"},
    {"typing only controls keeps the selection", "ab", 256, "i", {"\n"}, "#ab|"},
    {"a cut-off character at the end of typing is dropped", "", 256, "i", {"a\xE2\x82"}, "a|"},
    {"Latin-1 bytes open as their letters", "\xFC" "ber", 256, "", {}, "#\xC3\xBC" "ber|"},
    {"Latin-1 letters that grow past the field are cut whole", "\xE9\xE9\xE9", 6, "", {}, "#\xC3\xA9\xC3\xA9|"},
    {"no room at all", "abc", 1, "i", {"x"}, "|"},
};

class LineEditorCase : public ::testing::TestWithParam<Case> {};

TEST_P(LineEditorCase, Edits) { EXPECT_EQ(Edit(GetParam()), GetParam().expected); }

// Each row becomes a test of its own, so a failure names the case and the other rows still run.
INSTANTIATE_TEST_SUITE_P(Table, LineEditorCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs them unique, so two case names must differ in more
                             // than punctuation or spaces. \"ctrl+a selects all again\" becomes
                             // ctrl_a_selects_all_again.
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p)
                                 name += std::isalnum((unsigned char)*p) ? *p : '_';
                             return name;
                         });

TEST(LineEditor, InsertTellsWhetherTheTextChanged) {
    // Capacity 4 is full with \"abc\". End drops the opening selection, since otherwise x would
    // replace the text and fit.
    LineEditor e("abc", 4);
    e.End();
    EXPECT_FALSE(e.Insert("x"));
    e.Backspace();
    // Backspace freed one byte, so x goes in and y does not; a partial insert still counts as a
    // change.
    EXPECT_TRUE(e.Insert("xy"));
    EXPECT_EQ(e.Text(), "abx");
    e.SelectAll();
    EXPECT_TRUE(e.Insert("\xE2\x82\xAC\xE2\x82\xAC"));   // the selection goes, though only one fits
    EXPECT_EQ(e.Text(), "\xE2\x82\xAC");
}

// Only an edited text replaces the old one: OK on a Latin-1 name left as it
// opened keeps its bytes.
TEST(LineEditor, EditedOnlyWhenTheTextChanged) {
    // The field opens as UTF-8, five bytes for the four given, so Text already differs from the
    // start bytes while Edited must still say false.
    LineEditor e("\xFC" "ber", 256);
    EXPECT_FALSE(e.Edited());
    // Without this the x would replace the selected name, and Backspace would leave an empty field
    // instead of the opening text.
    e.End();
    e.Insert("x");
    EXPECT_TRUE(e.Edited());
    e.Backspace();
    // The text is again what it opened as, so edits that cancel out do not count.
    EXPECT_FALSE(e.Edited());
}
}  // namespace
