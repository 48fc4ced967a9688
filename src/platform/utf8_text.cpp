/*
 * Steps through bytes that may mix UTF-8 with Latin-1. Utf8Length decides whether a well-formed
 * character starts at a place, and NextCharacter builds on it, always moving on by at least one
 * byte, so the loops in CutOnCharacter and Utf8FromLoose come to an end on broken text too.
 */
#include "platform/utf8_text.h"

namespace plat {
namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += (char)c;
    } else if (c < 0x800) {
        out += (char)(0xC0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += (char)(0xE0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    } else {
        out += (char)(0xF0 | (c >> 18));
        out += (char)(0x80 | ((c >> 12) & 0x3F));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}
}  // namespace

size_t Utf8Length(const char* s, size_t available) {
    if (available == 0) return 0;
    const unsigned char c = (unsigned char)s[0];
    if (c < 0x80) return 1;
    // C0 and C1 could only start overlong forms and F5 upwards only values past U+10FFFF, so they
    // get 0, as continuation bytes do.
    const size_t n = c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (n == 0 || available < n) return 0;
    // The second byte's range rules out overlong forms, surrogates and
    // anything past U+10FFFF.
    const unsigned char second = (unsigned char)s[1];
    const unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (!Continuation((unsigned char)s[i])) return 0;
    return n;
}

size_t NextCharacter(const char* s, size_t available, char32_t* codePoint) {
    const size_t n = Utf8Length(s, available);
    const unsigned char c = (unsigned char)s[0];
    // Length 0 and length 1 meet here: a lone E9 becomes U+00E9.
    if (n <= 1) {
        *codePoint = c;
        return 1;
    }
    // The shift leaves the lead byte's payload bits: 1F, 0F or 07 for 2, 3 or 4 bytes. E3 81 82
    // gives 3, then C1, then 3042.
    char32_t value = c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) value = value << 6 | ((unsigned char)s[i] & 0x3F);
    *codePoint = value;
    return n;
}

size_t CutOnCharacter(const char* s, size_t length, size_t limit) {
    size_t at = 0;
    char32_t ignored;
    while (at < length) {
        const size_t n = NextCharacter(s + at, length - at, &ignored);
        // With a limit of 2, "a" followed by a two-byte letter is cut to 1, since 1 + 2 is over
        // the limit.
        if (at + n > limit) break;
        at += n;
    }
    return at;
}

std::string Utf8FromLoose(const char* s, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t at = 0; at < length;) {
        char32_t c;
        const size_t n = NextCharacter(s + at, length - at, &c);
        // A single byte is either ASCII, which Append leaves alone, or a Latin-1 letter, which it
        // makes two bytes: E9 becomes C3 A9.
        if (n > 1) out.append(s + at, n);
        else Append(out, c);
        at += n;
    }
    return out;
}

}  // namespace plat
