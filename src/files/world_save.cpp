#include "files/world_save.h"

#include <cctype>
#include <cstdio>

#include "platform/file_bytes.h"
#include "platform/fault_point.h"

namespace {
std::string lastFailure;

const std::string kRecordTag = "kelvora unfinished save";
constexpr const char* kTemporaryMark = ".part-";
constexpr size_t kTemporarySuffix = 6;

std::string BaseName(const std::string& path) { return path.substr(plat::FolderPart(path).size()); }

// What follows the world's name in the name of one of its files: ".qvr" or
// "_X_Y_Z" and ".dna", ".env" or ".kvr" for a cell.
bool IsWorldFileEnding(const std::string& rest) {
    if (rest == ".qvr") return true;
    if (rest.size() != 10) return false;
    for (size_t k : {0u, 2u, 4u})
        if (rest[k] != '_' || rest[k + 1] < '0' || rest[k + 1] > '8') return false;
    const std::string extension = rest.substr(6);
    return extension == ".dna" || extension == ".env" || extension == ".kvr";
}

bool IsWorldFile(const std::string& name, const std::string& baseName) {
    return name.size() > baseName.size() && name.compare(0, baseName.size(), baseName) == 0 &&
           IsWorldFileEnding(name.substr(baseName.size()));
}

// A temporary file of a save of this world (a part or the record).
bool IsWorldTemporary(const std::string& name, const std::string& baseName) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || name.size() != mark + 6 + kTemporarySuffix) return false;
    const std::string of = name.substr(0, mark);
    return IsWorldFile(of, baseName) || of == baseName + ".qvr.saving";
}

std::string RecordPath(const std::string& base) { return base + ".qvr.saving"; }

struct RecordedPart {
    std::string temporary, target;   // names in the world's folder
};

// The record's parts, when it is one of ours naming only this world's files.
bool ReadRecord(const std::string& base, std::vector<RecordedPart>* parts) {
    std::string bytes, why;
    if (!plat::IsOwnRegularFile(RecordPath(base)) || !plat::ReadRegularFile(RecordPath(base).c_str(), &bytes, &why))
        return false;
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(bytes.substr(at, end - at));
    if (at != bytes.size() || lines.size() < 2 || lines[0] != kRecordTag) return false;
    const std::string baseName = BaseName(base);
    for (size_t k = 1; k + 1 < lines.size(); k += 2) {
        const RecordedPart part{lines[k], lines[k + 1]};
        if (!IsWorldFile(part.target, baseName) || !IsWorldTemporary(part.temporary, baseName) ||
            part.temporary.compare(0, part.target.size() + 6, part.target + kTemporaryMark) != 0)
            return false;
        parts->push_back(part);
    }
    return lines.size() % 2 == 1;
}

// Renames what a killed save left, in its order: the parts still at their
// temporary names are those it had not renamed yet, so they follow all the
// renamed ones. Anything else (a part gone that was never renamed) cannot be
// finished, and the whole new save is dropped instead.
bool FinishRecordedSave(const std::string& base, std::string* why) {
    const std::string folder = plat::FolderPart(base);
    std::vector<RecordedPart> parts;
    bool ok = ReadRecord(base, &parts);
    size_t firstLeft = parts.size();
    for (size_t k = 0; ok && k < parts.size(); ++k) {
        const bool left = plat::IsOwnRegularFile(folder + parts[k].temporary);
        if (left && firstLeft == parts.size()) firstLeft = k;
        if (!left && firstLeft < k) ok = false;
    }
    for (size_t k = firstLeft; ok && k < parts.size(); ++k)
        ok = plat::RenameOver(folder + parts[k].temporary, folder + parts[k].target, why);
    if (!ok)
        for (const RecordedPart& part : parts) plat::RemoveOwnFile(folder + part.temporary);
    plat::SyncFolderOf(base);
    plat::RemoveOwnFile(RecordPath(base));
    return ok;
}

// Settles what an earlier save of this world left behind: a record is
// finished, and temporary files no record names are dropped.
void Settle(const std::string& base) {
    std::string why;
    if (plat::IsOwnRegularFile(RecordPath(base)) && !FinishRecordedSave(base, &why))
        std::fprintf(stderr, "kelvora: an unfinished save of %s.qvr could not be completed and was dropped%s%s\n",
                     base.c_str(), why.empty() ? "" : ": ", why.c_str());
    const std::string folder = plat::FolderPart(base), baseName = BaseName(base);
    for (const std::string& name : plat::NamesBeside(base))
        if (IsWorldTemporary(name, baseName)) plat::RemoveOwnFile(folder + name);
}

// The record is flushed, but its folder is not: the journal keeps renames
// in order, so no part's rename reaches the disk before the record's.
bool WriteRecord(const std::string& base, const std::vector<std::unique_ptr<plat::SafeFile>>& parts,
                 plat::SafeFile& record, std::string* why) {
    if (!record.Open(RecordPath(base).c_str())) return *why = record.Why(), false;
    record.Print("%s\n", kRecordTag.c_str());
    for (const auto& part : parts) {
        const std::string temporary = BaseName(part->Temporary()), target = BaseName(part->Target());
        if (temporary.find('\n') != std::string::npos || target.find('\n') != std::string::npos)
            record.Refuse(part->Target() + ": a file name holds a line break");
        record.Print("%s\n%s\n", temporary.c_str(), target.c_str());
    }
    if (!plat::SafeFile::FlushAll({&record}, why) || !plat::RenameOver(record.Temporary(), RecordPath(base), why))
        return false;
    record.Keep();
    return true;
}
}  // namespace

bool WorldSave::Begin() {
    if (!lock.Acquire(base, &why)) return false;
    Settle(base);
    return true;
}

plat::SafeFile* WorldSave::Add(const std::string& target) {
    parts.push_back(std::make_unique<plat::SafeFile>());
    if (!parts.back()->Open(target.c_str())) {
        why = parts.back()->Why();
        return nullptr;
    }
    return parts.back().get();
}

bool WorldSave::Commit() {
    std::vector<plat::SafeFile*> written;
    for (const auto& part : parts) written.push_back(part.get());
    plat::SafeFile record;
    if (!plat::SafeFile::FlushAll(written, &why) || !WriteRecord(base, parts, record, &why)) return false;
    // From here on the record finishes the save if this program does not.
    for (const auto& part : parts) part->Keep();
    for (const auto& part : parts)
        if (!plat::RenameOver(part->Temporary(), part->Target(), &why)) {
            // A name that turned into something else under us: what is
            // renamed stays, the rest waits for the next save or load.
            return false;
        }
    plat::SyncFolderOf(base);
    // The save is whole now; a record left by a kill here names nothing
    // left to do and is dropped by the next save or load.
    plat::FaultPoint();
    plat::RemoveOwnFile(RecordPath(base));
    return true;
}

bool SettleBeforeLoad(const std::string& base, plat::FolderLock& lock, std::string* why) {
    if (!lock.Acquire(base, why)) return false;
    Settle(base);
    return true;
}

const char* LastSaveFailure() { return lastFailure.c_str(); }
void NoteSaveFailure(const std::string& why) { lastFailure = why; }
