// Writing a file so that a failure never destroys what was there: the new
// contents go to a file beside the old one, which replaces the old file only
// when every byte was written and the file closed cleanly.
#pragma once
#include <cstdio>
#include <string>

namespace plat {
class SafeFile {
public:
    SafeFile() = default;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    ~SafeFile();   // a file neither committed nor abandoned is abandoned

    // Starts the new contents of `path`; false when they cannot be started.
    bool Open(const char* path);
    // Where to write (null when not open). A failed write is remembered.
    FILE* Stream() const { return stream; }
    // printf into the file; a failure makes Commit fail.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Open, and nothing written so far has failed.
    bool Good() const { return stream && !failed && !std::ferror(stream); }
    // Closes the new file and moves it over the old one; false (and the old
    // file as it was) when anything failed on the way.
    bool Commit();
    // Drops the new contents, leaving the old file.
    void Abandon();

private:
    std::string target, partial;
    FILE* stream = nullptr;
    bool failed = false;
};
}  // namespace plat
