// Writing the world's text files fast: values are formatted into a buffer of
// the writer's own and handed to the file a block at a time, instead of one
// printf call for every value. The text is byte for byte what printf writes
// for the same values ("%d", "%lld", and "%f" of a float promoted to double),
// so files read and written by earlier versions stay the same.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {
class SafeFile;
}

class TextWriter {
public:
    explicit TextWriter(plat::SafeFile& file) : out(file) {}
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter() { Flush(); }

    // As printf's "%lld" (and "%d" for an int).
    void Int(int64_t value);
    // As printf's "%f" of the value promoted to double: six decimals,
    // "-0.000000" for a negative value that rounds to zero.
    void Real(float value);
    void Text(std::string_view text);
    void Char(char c) {
        Room(1);
        *at++ = c;
    }
    // ", " between values of one line.
    void Separator() {
        Room(2);
        *at++ = ',';
        *at++ = ' ';
    }
    // One line of integers parted by ", " ("1, -2, 3\n").
    void Ints(const int* values, int count);
    // Hands what is buffered to the file (also done when the writer ends).
    void Flush();

private:
    // The longest value written: a float's "%f" is at most 39 digits before
    // the point, a sign, the point and six decimals.
    static constexpr size_t kLongestValue = 48;
    void Room(size_t n) {
        if ((size_t)(buffer + sizeof buffer - at) < n) Flush();
    }
    plat::SafeFile& out;
    char buffer[1 << 14];
    char* at = buffer;
};
