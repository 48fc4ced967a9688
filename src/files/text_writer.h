// Writing the world's text files fast: values are formatted into a buffer of
// the writer's own and handed to the file a block at a time, instead of one
// printf call for every value. The text is byte for byte what printf writes
// for the same values ("%d", "%lld", and "%f" of a float promoted to double),
// so files read and written by earlier versions stay the same.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace plat {
class SafeFile;
}

namespace text_writer {
// The text of 0 to 999, three characters each (the shorter ones padded),
// and its length: nearly every integer of a world file is one of these.
struct SmallNumbers {
    char text[1000][4];
    uint8_t length[1000];
    constexpr SmallNumbers() : text(), length() {
        for (int v = 0; v < 1000; ++v) {
            length[v] = (uint8_t)(v >= 100 ? 3 : v >= 10 ? 2 : 1);
            for (int k = length[v] - 1, rest = v; k >= 0; --k, rest /= 10) text[v][k] = (char)('0' + rest % 10);
        }
    }
};
inline constexpr SmallNumbers kSmallNumbers;
}  // namespace text_writer

class TextWriter {
public:
    // expectedBytes: about how long the file will be (room for it is taken
    // at once); a longer file only takes longer to write.
    TextWriter(plat::SafeFile& file, size_t expectedBytes);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter() { Flush(); }

    // As printf's "%lld" (and "%d" for an int).
    void Int(int64_t value) {
        Room(kLongestInt);
        at = PutInt(at, value);
    }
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
        char* p = at;
        p[0] = ',', p[1] = ' ';
        at = p + 2;
    }
    // One line of integers parted by ", " ("1, -2, 3\n").
    void Ints(const int* values, int count) {
        if (count > kIntsAtOnce) {
            for (int k = 0; k < count; ++k) {
                if (k > 0) Separator();
                Int(values[k]);
            }
            return Char('\n');
        }
        Room(kIntsAtOnce * (kLongestInt + 2) + 1);
        // A local pointer: the compiler must assume that a store through
        // the member could change the member itself.
        char* p = at;
        for (int k = 0; k < count; ++k) {
            if (k > 0) *p++ = ',', *p++ = ' ';
            p = PutInt(p, values[k]);
        }
        *p++ = '\n';
        at = p;
    }
    // Hands what is buffered to the file (also done when the writer ends).
    void Flush();

private:
    // The longest value written: a float's "%f" is at most 39 digits before
    // the point, a sign, the point and six decimals.
    static constexpr size_t kLongestValue = 48;
    static constexpr size_t kLongestInt = 20;
    static constexpr int kIntsAtOnce = 16;
    // Writes the value at p, which has room for kLongestInt bytes; returns
    // the end of it.
    static char* PutInt(char* p, int64_t value) {
        if (value <= -1000 || value >= 1000) return LargeInt(p, value);
        // The sign is written always and kept only for a negative value, so
        // the length of a number decides no branch.
        const bool negative = value < 0;
        const int magnitude = (int)(negative ? -value : value);
        *p = '-';
        p += negative;
        std::memcpy(p, text_writer::kSmallNumbers.text[magnitude], 4);
        return p + text_writer::kSmallNumbers.length[magnitude];
    }
    static char* LargeInt(char* p, int64_t value);
    void Room(size_t n) {
        if ((size_t)(buffer + sizeof buffer - at) < n) Flush();
    }
    plat::SafeFile& out;
    char buffer[1 << 14];
    char* at = buffer;
};
