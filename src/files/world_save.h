// A save of a world's files as one act. Every part is written beside its
// file and flushed to the disk first; then a small record beside the world
// names the parts, they are renamed in the order given (the index last),
// and the record is removed. A save killed on the way is finished by the
// next save or load of the world (or, when its parts are not all there,
// dropped, which keeps the whole old world). Saves and loads of one world
// take turns through a lock on the folder that holds it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/own_files.h"
#include "platform/safe_file.h"

class WorldSave {
public:
    // base: the world's base path; its index is base + ".qvr".
    explicit WorldSave(const std::string& worldBase) : base(worldBase) {}
    // Takes the world's lock and settles a save left unfinished; false with
    // Why when the world cannot be saved now.
    bool Begin();
    // A new part that will replace `target`; null (and Why) when that name
    // holds something that must not be replaced.
    plat::SafeFile* Add(const std::string& target);
    // Writes every part, then renames them all; false with Why, and every
    // old file as it was, when any part could not be written.
    bool Commit();
    const std::string& Why() const { return why; }

private:
    std::string base, why;
    plat::FolderLock lock;
    std::vector<std::unique_ptr<plat::SafeFile>> parts;
};

// For a load: takes the world's lock into `lock` and settles a save left
// unfinished, so that the files read next are of one save.
bool SettleBeforeLoad(const std::string& base, plat::FolderLock& lock, std::string* why);

// Why the last save failed, for the box or the message that tells it.
const char* LastSaveFailure();
void NoteSaveFailure(const std::string& why);
