#include "files/text_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "files/one_word.h"
#include "platform/file_bytes.h"
#include "platform/utf8_text.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[gnu::always_inline]] inline const char* SkipBlanksFrom(const char* p, const char* end) {
    while (p < end && IsTextBlank(*p)) ++p;
    return p;
}

// Reads an integer of [lowest, highest] after blanks at p; the end of it, or
// null when there is none or it does not fit. The reader's members stay in
// registers for a whole line of values this way.
[[gnu::always_inline]] inline const char* ReadInteger(const char* p, const char* end, int64_t lowest, int64_t highest, int64_t* out) {
    p = SkipBlanksFrom(p, end);
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    if (p == end || !IsDigit(*p)) return nullptr;
    uint64_t magnitude = 0;
    if (end - p >= 4 && !(IsDigit(p[1]) && IsDigit(p[2]) && IsDigit(p[3]))) {
        // One to three digits, as nearly every number of a world file has:
        // taken without a branch on their count, which would be guessed
        // wrong again and again.
        const uint64_t d0 = (uint64_t)(p[0] - '0'), d1 = (uint64_t)(p[1] - '0'), d2 = (uint64_t)(p[2] - '0');
        const bool two = IsDigit(p[1]), three = two && IsDigit(p[2]);
        magnitude = three ? d0 * 100 + d1 * 10 + d2 : two ? d0 * 10 + d1 : d0;
        p += 1 + two + three;
    } else {
        // Up to 18 digits cannot overflow; a longer run (leading zeros, or
        // a number too large) is read by from_chars, which refuses an
        // overflow.
        const char* digits = p;
        for (; p < end && IsDigit(*p) && p - digits < 18; ++p) magnitude = magnitude * 10 + (uint64_t)(*p - '0');
        if (p < end && IsDigit(*p)) {
            const std::from_chars_result read = std::from_chars(digits, end, magnitude);
            if (read.ec != std::errc()) return nullptr;
            p = read.ptr;
        }
    }
    if (negative ? magnitude > 0 - (uint64_t)lowest : magnitude > (uint64_t)highest) return nullptr;
    *out = negative ? (int64_t)(0 - magnitude) : (int64_t)magnitude;
    return p;
}

constexpr int64_t kLowestInt = std::numeric_limits<int>::min(), kHighestInt = std::numeric_limits<int>::max();
}  // namespace

bool TextReader::Open(const char* path, size_t limit) {
    failed = false;
    problem.clear();
    at = end = nullptr;
    if (!plat::ReadRegularFile(path, &owned, &problem, limit)) return Fail();
    at = owned.data();
    end = at + owned.size();
    return true;
}

void TextReader::Use(const uint8_t* bytes, size_t size) {
    owned.assign(reinterpret_cast<const char*>(bytes), size);
    at = owned.data();
    end = at + owned.size();
    failed = false;
}

void TextReader::View(std::string_view text) {
    owned.clear();
    at = text.data();
    end = at + text.size();
    failed = false;
}

bool TextReader::Fail() {
    failed = true;
    return false;
}

void TextReader::SkipBlanks() { at = SkipBlanksFrom(at, end); }

bool TextReader::AtEnd() {
    if (failed) return false;
    SkipBlanks();
    return at == end;
}

bool TextReader::Int64(int64_t* out) {
    if (failed) return false;
    const char* p = ReadInteger(at, end, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out);
    if (!p) return Fail();
    at = p;
    return true;
}

bool TextReader::Int(int* out) {
    if (failed) return false;
    int64_t value = 0;
    const char* p = ReadInteger(at, end, kLowestInt, kHighestInt, &value);
    if (!p) return Fail();
    at = p;
    *out = (int)value;
    return true;
}

bool TextReader::Ints(int* out, int count) {
    if (failed) return false;
    const char* p = at;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            p = SkipBlanksFrom(p, end);
            if (p == end || *p != ',') return Fail();
            ++p;
        }
        int64_t value = 0;
        p = ReadInteger(p, end, kLowestInt, kHighestInt, &value);
        if (!p) return Fail();
        out[k] = (int)value;
    }
    at = p;
    return true;
}

// A real is the longest run of the characters a decimal number is made of
// (at most 399 of them), read as strtod reads it: an optional sign, digits
// with an optional point, an optional exponent; what follows the number in
// the run is left for the next read.
bool TextReader::Real(double* out) {
    if (failed) return false;
    SkipBlanks();
    constexpr ptrdiff_t kLongestRun = 399;
    const char* run = at;
    const char* runEnd = run;
    while (runEnd < end && runEnd - run < kLongestRun &&
           (IsDigit(*runEnd) || *runEnd == '-' || *runEnd == '+' || *runEnd == '.' || *runEnd == 'e' || *runEnd == 'E'))
        ++runEnd;
    if (run == runEnd) return Fail();
    // from_chars takes no plus sign, and no second sign after one.
    const char* number = run;
    if (*number == '+') {
        ++number;
        if (number < runEnd && (*number == '-' || *number == '+')) return Fail();
    }
    double value = 0;
    std::from_chars_result read = std::from_chars(number, runEnd, value, std::chars_format::general);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond a double either way: strtod gives the infinity (refused
        // below) or the value rounded towards zero, as earlier versions read it.
        char token[kLongestRun + 1];
        std::memcpy(token, run, (size_t)(runEnd - run));
        token[runEnd - run] = 0;
        char* stop = nullptr;
        value = std::strtod(token, &stop);
        read = {run + (stop - token), std::errc()};
    }
    if (read.ec != std::errc() || !std::isfinite(value)) return Fail();
    at = read.ptr;
    *out = value;
    return true;
}

bool TextReader::Real(float* out) {
    double value = 0;
    if (!Real(&value)) return false;
    if (std::fabs(value) > std::numeric_limits<float>::max()) return Fail();
    *out = (float)value;
    return true;
}

bool TextReader::Comma() {
    if (failed) return false;
    SkipBlanks();
    if (at == end || *at != ',') return Fail();
    ++at;
    return true;
}

bool TextReader::Word(char* out, size_t capacity) {
    if (failed || capacity == 0) return Fail();
    SkipBlanks();
    if (at == end) return Fail();
    const char* word = at;
    while (at < end && !IsTextBlank(*at)) ++at;
    // A long word is cut between two characters, never inside one.
    const size_t n = plat::CutOnCharacter(word, (size_t)(at - word), capacity - 1);
    std::memcpy(out, word, n);
    out[n] = 0;
    return true;
}

bool TextReader::Reals(float* out, int count) {
    for (int k = 0; k < count; ++k)
        if ((k > 0 && !Comma()) || !Real(&out[k])) return false;
    return true;
}
