// Reading the world's text files: the whole file is taken into memory and
// scanned value by value, as formatted input would, but every value is
// checked: a number must be a number that fits, a real must be finite, and a
// word is cut at its buffer instead of overflowing it. Line ends may be LF or
// CRLF (files written on Windows read the same).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_bytes.h"
#include <string_view>

class TextReader {
public:
    // The file's bytes; false when it cannot be read, is not a regular file
    // or is larger than limit, and Problem() then says why.
    bool Open(const char* path, size_t limit = kMaxFileBytes);
    const std::string& Problem() const { return problem; }
    // Bytes already in memory (the fuzz targets and tests use this).
    void Use(const uint8_t* bytes, size_t size);
    // Reads text in place, without a copy: it must outlive the reading (a
    // save reads back the text it is about to write).
    void View(std::string_view text);

    // Each skips white space first; false when the next value is not of the
    // kind asked for (nothing is stored then, and the reader has failed).
    bool Int(int* out);
    bool Int64(int64_t* out);
    bool Real(float* out);
    bool Real(double* out);
    // A comma, with white space around it.
    bool Comma();
    // One word (a run of non-blank characters); at most capacity - 1 bytes
    // are kept, cut between two characters (UTF-8, or Latin-1 bytes, see
    // platform/utf8_text.h), and the rest of the word is skipped.
    bool Word(char* out, size_t capacity);
    // Values of one kind separated by commas: "a, b, c".
    bool Ints(int* out, int count);
    bool Reals(float* out, int count);

    // Nothing but white space is left: a file read by its counts must end
    // where they say (lines left over would be data no one reads).
    bool AtEnd();

    bool Failed() const { return failed; }

    static constexpr size_t kMaxFileBytes = plat::kLargestFile;

private:
    void SkipBlanks();
    bool Fail();
    std::string owned;
    std::string problem;
    const char* at = nullptr;
    const char* end = nullptr;
    bool failed = false;
};
