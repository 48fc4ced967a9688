/*
 * Gathers a file's new contents in memory and swaps them in for the old file as the last step.
 * Open checks the target, Print and Write append, Finish writes a temporary file, and Commit
 * flushes it and renames it over the target. A failed append is remembered until the next Open, so
 * callers may check only the final result.
 */
#include "platform/safe_file.h"

#include <cstdarg>
#include <cstdio>

#include "platform/own_files.h"

namespace plat {
SafeFile::~SafeFile() { Abandon(); }

bool SafeFile::Open(const char* path) {
    Abandon();
    why.clear();
    failed = finished = flushed = kept = false;
    if (!path || !*path) {
        why = "no file name";
        return false;
    }
    target = path;
    why = ReplaceRefusal(target);
    open = why.empty();
    return open;
}

void SafeFile::Print(const char* format, ...) {
    if (!open || failed) {
        failed = true;
        return;
    }
    char line[256];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass over the values needs its own copy.
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0) {
        failed = true;
        why = target + ": a value could not be written";
    } else if ((size_t)n < sizeof line) {
        text.append(line, (size_t)n);
    } else {
        const size_t at = text.size();
        // vsnprintf also writes a closing zero: for 300 characters the text grows by 301 bytes,
        // then drops the last one. A result of 255 still fits in line, 256 does not.
        text.resize(at + (size_t)n + 1);
        std::vsnprintf(text.data() + at, (size_t)n + 1, format, again);
        text.resize(at + (size_t)n);
    }
    va_end(again);
}

void SafeFile::Write(const void* bytes, size_t size) {
    if (!open || failed) {
        failed = true;
        return;
    }
    text.append(static_cast<const char*>(bytes), size);
}

void SafeFile::Refuse(const std::string& reason) {
    failed = true;
    why = reason;
}

bool SafeFile::Finish() {
    // Lets Commit follow FlushAll without writing the contents twice.
    if (finished) return true;
    if (!Good()) {
        if (why.empty()) why = target + ": the file could not be written";
        return false;
    }
    const int fd = CreateTemporary(target, &temporary, &why);
    if (fd < 0) return false;
    if (!WriteAndClose(fd, text.data(), text.size(), target, &why)) {
        Abandon();
        return false;
    }
    finished = true;
    text.clear();
    text.shrink_to_fit();   // a save of many files holds one in memory at a time
    return true;
}

bool SafeFile::Commit() {
    if (!Finish()) {
        Abandon();
        return false;
    }
    // The flush comes before the rename, so the target's name never passes to contents not yet
    // flushed. FlushAll may already have done it.
    if ((!flushed && !FlushToDisk({temporary}, {target}, &why)) || !RenameOver(temporary, target, &why)) {
        Abandon();
        return false;
    }
    temporary.clear();
    open = false;
    text.clear();
    SyncFolderOf(target);
    return true;
}

void SafeFile::Abandon() {
    if (!temporary.empty() && !kept) RemoveOwnFile(temporary);
    temporary.clear();
    text.clear();
    // failed and why stay as they are, so Why still gives the reason after a failed Commit.
    open = finished = flushed = false;
}

bool SafeFile::FlushAll(const std::vector<SafeFile*>& files, std::string* why) {
    std::vector<std::string> temporaries, targets;
    for (SafeFile* f : files) {
        // Temporary files finished before this one stay until their own objects abandon them.
        if (!f->Finish()) return *why = f->Why(), false;
        temporaries.push_back(f->temporary);
        targets.push_back(f->target);
    }
    if (!FlushToDisk(temporaries, targets, why)) return false;
    for (SafeFile* f : files) f->flushed = true;
    return true;
}
}  // namespace plat
