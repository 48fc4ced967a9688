/*
 * Contents go to a ".part" file beside the target, which Commit renames into place and Abandon
 * deletes. Both clear the stream, so the destructor does nothing after a Commit.
 */
#include "platform/safe_file.h"

#include <cstdarg>

namespace plat {
SafeFile::~SafeFile() { Abandon(); }

bool SafeFile::Open(const char* path) {
    Abandon();
    if (!path || !*path) return false;
    target = path;
    partial = target + ".part";
    stream = std::fopen(partial.c_str(), "wb");
    failed = false;
    return stream != nullptr;
}

void SafeFile::Print(const char* format, ...) {
    if (!stream) {
        failed = true;
        return;
    }
    va_list args;
    va_start(args, format);
    if (std::vfprintf(stream, format, args) < 0) failed = true;
    va_end(args);
}

bool SafeFile::Commit() {
    if (!stream) return false;
    bool ok = Good();
    // fclose stands first so that it runs even after a failed write; it flushes the last buffered
    // bytes, so its result counts too.
    ok = std::fclose(stream) == 0 && ok;
    stream = nullptr;
    ok = ok && std::rename(partial.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(partial.c_str());
    return ok;
}

void SafeFile::Abandon() {
    if (!stream) return;
    std::fclose(stream);
    stream = nullptr;
    std::remove(partial.c_str());
}
}  // namespace plat
