#include "files/text_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "files/one_word.h"
#include "platform/file_bytes.h"

bool TextReader::Open(const char* path, size_t limit) {
    failed = false;
    problem.clear();
    at = end = nullptr;
    if (!plat::ReadRegularFile(path, limit, &owned, &problem)) return Fail();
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

bool TextReader::Fail() {
    failed = true;
    return false;
}

void TextReader::SkipBlanks() {
    while (at < end && IsTextBlank(*at)) ++at;
}

bool TextReader::AtEnd() {
    if (failed) return false;
    SkipBlanks();
    return at == end;
}

bool TextReader::Int64(int64_t* out) {
    if (failed) return false;
    SkipBlanks();
    const char* p = at;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    if (p == end || *p < '0' || *p > '9') return Fail();
    // Accumulated as a negative number, whose range is the larger one.
    int64_t value = 0;
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        if (value < (kLowest + digit) / 10) return Fail();
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == kLowest) return Fail();
        value = -value;
    }
    at = p;
    *out = value;
    return true;
}

bool TextReader::Int(int* out) {
    int64_t value = 0;
    if (!Int64(&value)) return false;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return Fail();
    *out = (int)value;
    return true;
}

bool TextReader::Real(double* out) {
    if (failed) return false;
    SkipBlanks();
    // A real is copied out first: strtod needs a terminated string, and the
    // longest real worth reading is far shorter than this.
    char token[400];
    size_t n = 0;
    const char* p = at;
    while (p < end && n + 1 < sizeof token &&
           ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.' || *p == 'e' || *p == 'E'))
        token[n++] = *p++;
    token[n] = 0;
    if (n == 0) return Fail();
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(token, &stop);
    if (stop == token || !std::isfinite(value)) return Fail();
    at += stop - token;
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
    size_t n = 0;
    for (; at < end && !IsTextBlank(*at); ++at)
        if (n + 1 < capacity) out[n++] = *at;
    out[n] = 0;
    return true;
}

bool TextReader::Ints(int* out, int count) {
    for (int k = 0; k < count; ++k)
        if ((k > 0 && !Comma()) || !Int(&out[k])) return false;
    return true;
}

bool TextReader::Reals(float* out, int count) {
    for (int k = 0; k < count; ++k)
        if ((k > 0 && !Comma()) || !Real(&out[k])) return false;
    return true;
}
