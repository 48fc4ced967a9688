// Writing a file so that a failure never destroys what was there: the new
// contents are gathered in memory, written to a new file of ours beside the
// old one and flushed to the disk; only then does that file replace the old
// one, and only when the old name holds a regular file of this user (or
// nothing). A save of several files commits them together (world_save).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace plat {
class SafeFile {
public:
    SafeFile() = default;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    ~SafeFile();   // a file neither committed nor kept is removed

    // Starts the new contents of `path`; false (and Why) when the name
    // cannot be replaced: a link, a folder, a device, another user's or a
    // read-only file.
    bool Open(const char* path);
    // printf into the contents; a failure makes Finish and Commit fail.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const void* bytes, size_t size);
    // Room for contents of about this size, taken at once: a large file
    // grown a block at a time would be copied and its memory mapped anew at
    // every doubling.
    void Reserve(size_t bytes) { text.reserve(bytes); }
    // Open, and nothing written so far has failed.
    bool Good() const { return open && !failed; }
    // The contents so far.
    const std::string& Text() const { return text; }

    // Writes the contents to a new temporary file beside the target (not yet
    // flushed to the disk: see FlushToDisk); the target is not touched yet.
    bool Finish();
    // Finishes every file and flushes them all to the disk together.
    static bool FlushAll(const std::vector<SafeFile*>& files, std::string* why);
    // Finish (if not done), flushes the new file to the disk and moves it
    // over the target; false (and the old file as it was) when anything
    // failed on the way.
    bool Commit();
    // Drops the new contents and the temporary file, leaving the old file.
    void Abandon();
    // The temporary file is no longer removed by this object: a save
    // record names it now.
    void Keep() { kept = true; }
    // Refuses the file with a reason of the caller's.
    void Refuse(const std::string& reason);

    const std::string& Target() const { return target; }
    const std::string& Temporary() const { return temporary; }
    // Why the last step failed: the file and the system's reason.
    const std::string& Why() const { return why; }

private:
    std::string target, temporary, text, why;
    bool open = false, failed = false, finished = false, flushed = false, kept = false;
};
}  // namespace plat
