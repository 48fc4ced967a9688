// Numbers in the world's files are written and read without printf and
// strtod, and must come out exactly as those did: files written by earlier
// versions and by this one are byte for byte the same, and every text reads
// as it read before. Each writer and reader is compared here with the C
// library on many values, the edge cases among them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_reader.h"
#include "files/text_writer.h"
#include "platform/safe_file.h"

namespace {
std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// What the writer makes of the values, each on a line of its own, beside
// what printf makes of them. The texts are far longer than the writer's
// buffer, so its flushes fall between and inside lines.
template <typename Write, typename Print>
void ExpectSameText(const std::vector<float>& values, Write&& write, Print&& print) {
    plat::SafeFile file;
    ASSERT_TRUE(file.Open("/nonexistent-folder/numbers"));
    std::string expected;
    {
        TextWriter out(file, 0);
        for (float v : values) {
            write(out, v);
            out.Char('\n');
            expected += print(v) + "\n";
        }
    }
    ASSERT_EQ(file.Text().size(), expected.size());
    // The first line that differs, not megabytes of text.
    size_t at = 0;
    while (at < expected.size() && file.Text()[at] == expected[at]) ++at;
    if (at < expected.size()) {
        const size_t line = expected.rfind('\n', at) + 1;
        FAIL() << "written \"" << file.Text().substr(line, expected.find('\n', line) - line) << "\", printf \""
               << expected.substr(line, expected.find('\n', line) - line) << "\"";
    }
}

// Finite floats across the whole range: a stride through every bit pattern
// of either sign, the values around each rounding edge of six decimals,
// halfway cases that only exact arithmetic rounds right, and the extremes.
std::vector<float> ManyFloats() {
    std::vector<float> values = {0.0f, -0.0f, 1e9f, -1e9f, FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, FLT_TRUE_MIN,
                                 -FLT_TRUE_MIN, 5e-7f, -5e-7f, 4.9999997e-7f, -4.9999997e-7f, 1e-7f, -1e-7f,
                                 0.5f, 999999.5f, 3.14159f, 27.5f, 1e38f};
    for (uint32_t bits = 0; bits < 0x7F800000u; bits += 7919) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(-v);
    }
    // m / 2^e with e from 7 on has a seventh decimal of exactly 5 for some
    // m (1/128 = 0.0078125): ties, which round to even.
    for (int e = 1; e <= 30; ++e)
        for (int m = 1; m < 600; m += 2) {
            const float v = std::ldexp((float)m, -e);
            values.push_back(v);
            values.push_back(-v);
            values.push_back(std::nextafter(v, 0.0f));
            values.push_back(std::nextafter(v, 1e30f));
        }
    // Every multiple of a millionth near the ones a tank holds.
    for (int k = -3000000; k <= 3000000; k += 37) values.push_back((float)(k * 1e-6));
    return values;
}

TEST(TextWriter, RealsAreWhatPrintfWritesWithSixDecimals) {
    ExpectSameText(
        ManyFloats(), [](TextWriter& out, float v) { out.Real(v); },
        [](float v) { return Printed("%f", (double)v); });
}

TEST(TextWriter, IntegersAreWhatPrintfWrites) {
    std::vector<int64_t> values = {0, -1, 1, 9, 10, 99, 100, 999, -999, 1000, -1000, 1001, 123456789,
                                   INT_MAX, INT_MIN, (int64_t)INT_MAX + 1, (int64_t)INT_MIN - 1, LLONG_MAX, LLONG_MIN};
    for (int64_t v = -20000; v <= 20000; ++v) values.push_back(v);
    for (int64_t v = 1; v < LLONG_MAX / 3; v *= 3) values.push_back(v), values.push_back(-v);
    plat::SafeFile file;
    ASSERT_TRUE(file.Open("/nonexistent-folder/integers"));
    std::string expected;
    {
        TextWriter out(file, 0);
        for (size_t k = 0; k < values.size(); ++k) {
            // Alone, and in lines of one to three as the files hold them.
            out.Int(values[k]);
            out.Char('\n');
            expected += std::to_string(values[k]) + "\n";
            if (values[k] >= INT_MIN && values[k] <= INT_MAX) {
                const int line[3] = {(int)values[k], (int)values[(k + 1) % values.size()] % 401, -1};
                const int count = 1 + (int)(k % 3);
                out.Ints(line, count);
                char text[80];
                const char* formats[] = {"%d\n", "%d, %d\n", "%d, %d, %d\n"};
                std::snprintf(text, sizeof text, formats[count - 1], line[0], line[1], line[2]);
                expected += text;
            }
        }
    }
    EXPECT_TRUE(file.Text() == expected) << "the texts first differ at byte "
                                         << std::mismatch(expected.begin(), expected.end(), file.Text().begin()).first -
                                                expected.begin();
}

TEST(TextWriter, TextLongerThanTheBufferIsWrittenWhole) {
    plat::SafeFile file;
    ASSERT_TRUE(file.Open("/nonexistent-folder/text"));
    std::string expected;
    {
        TextWriter out(file, 0);
        out.Text(std::string_view());   // no bytes at all
        for (size_t length : {5u, 16384u, 16385u, 100000u, 3u}) {
            const std::string text(length, (char)('a' + length % 26));
            out.Text(text);
            out.Separator();
            expected += text + ", ";
        }
    }
    EXPECT_TRUE(file.Text() == expected);
}

// ---- Reading: the reader before from_chars, as the reference ----

size_t BlanksAt(const std::string& text, size_t at) {
    while (at < text.size() && std::strchr(" \t\n\r\v\f", text[at]) && text[at]) ++at;
    return at;
}

struct Read {
    bool ok;
    long double value;   // holds an int64 and a double alike
    size_t end;          // where the text goes on
};

// strtoll as the integer reader was: blanks, a sign, digits, no overflow.
Read ReferenceInteger(const std::string& text, long long lowest, long long highest) {
    const size_t at = BlanksAt(text, 0);
    const char* start = text.c_str() + at;
    if (*start != '+' && *start != '-' && !(*start >= '0' && *start <= '9')) return {false, 0, 0};
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &stop, 10);
    if (stop == start || errno == ERANGE || value < lowest || value > highest) return {false, 0, 0};
    return {true, (long double)value, at + (size_t)(stop - start)};
}

// strtod on the run of number characters, at most 399 of them.
Read ReferenceReal(const std::string& text, bool single) {
    const size_t at = BlanksAt(text, 0);
    char token[400];
    size_t n = 0;
    while (at + n < text.size() && n + 1 < sizeof token && std::strchr("0123456789+-.eE", text[at + n]) && text[at + n])
        token[n] = text[at + n], ++n;
    token[n] = 0;
    if (n == 0) return {false, 0, 0};
    char* stop = nullptr;
    const double value = std::strtod(token, &stop);
    if (stop == token || !std::isfinite(value) || (single && std::fabs(value) > FLT_MAX)) return {false, 0, 0};
    return {true, single ? (long double)(float)value : (long double)value, at + (size_t)(stop - token)};
}

// The reader's verdict, value and the next word after it (which shows where
// the reader stopped), against the reference's.
void ExpectSameRead(const std::string& text, char kind) {
    TextReader r;
    r.View(text);
    Read ours{false, 0, 0};
    int i = 0;
    int64_t i64 = 0;
    float f = 0;
    double d = 0;
    Read reference{};
    switch (kind) {
        case 'i':
            ours.ok = r.Int(&i), ours.value = i, reference = ReferenceInteger(text, INT_MIN, INT_MAX);
            break;
        case 'l':
            ours.ok = r.Int64(&i64), ours.value = (long double)i64, reference = ReferenceInteger(text, LLONG_MIN, LLONG_MAX);
            break;
        case 'f':
            ours.ok = r.Real(&f), ours.value = f, reference = ReferenceReal(text, true);
            break;
        default:
            ours.ok = r.Real(&d), ours.value = d, reference = ReferenceReal(text, false);
    }
    ASSERT_EQ(ours.ok, reference.ok) << kind << " '" << text << "'";
    if (!ours.ok) return;
    EXPECT_EQ(std::signbit(ours.value), std::signbit(reference.value)) << kind << " '" << text << "'";
    EXPECT_EQ(ours.value, reference.value) << kind << " '" << text << "'";
    char next[512] = "";
    const bool more = r.Word(next, sizeof next);
    const size_t from = BlanksAt(text, reference.end);
    size_t to = from;
    while (to < text.size() && !std::strchr(" \t\n\r\v\f", text[to])) ++to;
    EXPECT_EQ(more, from < text.size()) << kind << " '" << text << "'";
    EXPECT_EQ(std::string(next), text.substr(from, std::min<size_t>(to - from, sizeof next - 1)))
        << kind << " '" << text << "'";
}

TEST(TextReaderNumbers, EdgeCasesReadAsTheCLibraryReadsThem) {
    const std::string ten(10, '9');
    const char* texts[] = {
        "0", "-0", "+0", "+-1", "-+1", "--1", "++1", "-", "+", " \r\n\t 42,", "7\r\n", "12abc", "0x1F", "1,2",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "9223372036854775807", "9223372036854775808",
        "-9223372036854775808", "-9223372036854775809", "000000000000000000000000000042", "-00000000000000000000007",
        "99999999999999999999", "123456789012345678", "1234567890123456789", "12345678", "123", "12", "1",
        "-1.5", "+1.5", "+.5", "-.5", ".5", "5.", ".", "-.", "1e", "1e+", "1e-5", "1E5", "1e5e5", "1.2.3", "1-2",
        "1e39", "-1e39", "3.4028235e38", "3.4028236e38", "3.40282357e38", "1e308", "1e309", "1e-400", "-1e-400",
        "4.9e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-46", "0.000000", "-0.000000",
        "0.0078125", "200.000000, -0.000001", "1.0000000000000000000000000000001", "inf", "nan", "e5", "-e5",
    };
    for (const char* text : texts)
        for (char kind : {'i', 'l', 'f', 'd'}) ExpectSameRead(text, kind);
    // Runs longer than the 399 characters a real is taken from, and as long.
    for (size_t digits : {398u, 399u, 400u, 450u}) {
        for (char kind : {'i', 'l', 'f', 'd'}) {
            ExpectSameRead(std::string(digits, '0') + "15 8", kind);
            ExpectSameRead("0." + std::string(digits, '0') + "15 8", kind);
            ExpectSameRead(std::string(digits, '3') + " 8", kind);
        }
    }
    ExpectSameRead(ten + ten + ten, 'd');
}

TEST(TextReaderNumbers, RandomTextsReadAsTheCLibraryReadsThem) {
    std::mt19937 random(20240611);
    const char alphabet[] = "0123456789000111-+.eE ,\n\r\tx";
    for (int n = 0; n < 200000; ++n) {
        std::string text(1 + random() % 24, ' ');
        for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
        ExpectSameRead(text, "ilfd"[n % 4]);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

TEST(TextReaderNumbers, EveryWrittenRealReadsBackAsTheCLibraryReadsIt) {
    for (float v : ManyFloats())
        for (char kind : {'f', 'd'}) {
            ExpectSameRead(Printed("%f", (double)v) + ", 1", kind);
            ExpectSameRead(Printed("%.9g", (double)v), kind);
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
}
}  // namespace
