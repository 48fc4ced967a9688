#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t at = 0; at < text.size();) {
        char32_t c;
        at += plat::NextCharacter(text.data() + at, text.size() - at, &c);
        out.push_back(c);
    }
    return out;
}

// Well-formed UTF-8 decodes whole; every byte of what is not UTF-8 is its
// Latin-1 letter, so a name from an old file reads as it was written.
TEST(Utf8Text, DecodesUtf8AndTakesOtherBytesAsLatin1) {
    struct Case { const char* bytes; std::vector<char32_t> expected; } cases[] = {
        {"\xC3\xBC" "ber", {0xFC, 'b', 'e', 'r'}},
        {"\xE2\x82\xAC\xF0\x9F\x90\x9F", {0x20AC, 0x1F41F}},
        {"\xFC" "ber", {0xFC, 'b', 'e', 'r'}},                 // Latin-1 "über"
        {"\xE0\xE9", {0xE0, 0xE9}},                            // Latin-1 "àé": a lead byte with no continuation
        {"\xC0\xAF", {0xC0, 0xAF}},                            // an overlong '/'
        {"\xE0\x80\xAF", {0xE0, 0x80, 0xAF}},                  // overlong in three bytes
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},                  // a surrogate
        {"\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},        // past U+10FFFF
        {"a\xE2\x82", {'a', 0xE2, 0x82}},                      // cut off at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(CodePoints(c.bytes), c.expected);
    }
    EXPECT_EQ(plat::Utf8FromLoose("\xFC" "b\xC3\xA9", 4), "\xC3\xBC" "b\xC3\xA9");
}

TEST(Utf8Text, CutsOnlyBetweenCharacters) {
    struct Case { const char* bytes; size_t limit, expected; } cases[] = {
        {"ab\xE2\x82\xAC" "c", 4, 2},       // not inside the euro sign
        {"ab\xE2\x82\xAC" "c", 5, 5},
        {"\xF0\x9F\x90\x9F", 3, 0},
        {"\xFC\xFC\xFC", 2, 2},             // Latin-1 letters are a byte each
        {"abc", 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(plat::CutOnCharacter(c.bytes, std::strlen(c.bytes), c.limit), c.expected);
    }
}
}  // namespace
