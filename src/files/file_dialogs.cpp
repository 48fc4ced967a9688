#include "files/file_dialogs.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <strings.h>

#include "files/files_state.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/file_bytes.h"
#include "platform/own_files.h"
#include "platform/platform.h"

namespace {
// Filters are pairs of a label and a pattern, ended by an empty label.
const char kDnaFilter[] = "DNA Data (*.dna)\0*.dna\0All Files (*.*)\0*.*\0";
// The last written \0 ends the pattern; the literal's own terminator then serves as the empty
// label that ends the list.
const char kWorldFilter[] = "Qvr Data (*.qvr)\0*.qvr\0All Files (*.*)\0*.*\0";

bool Ask(bool save, const char* title, const char* filter, const char* defaultExt) {
    filesState.dialogPath[0] = '\0';
    return plat::ChooseFile(save, title, filter, defaultExt, filesState.dialogPath, sizeof filesState.dialogPath) &&
           filesState.dialogPath[0];
}

// A name for a world that has none, from the time it was saved; a number is
// added when a world of that name exists. The name is taken by creating its
// index, empty, exclusively: two programs ending in the same second never
// pick the same one.
bool NewWorldName(char (&base)[kPathCapacity]) {
    char folder[kPathCapacity];
    if (!plat::DataFolder(folder, sizeof folder)) return false;
    const std::time_t now = (std::time_t)plat::WallSeconds();
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int n = 1; n < 100; ++n) {
        char index[kPathCapacity + 8];
        const int length = n == 1 ? std::snprintf(base, sizeof base, "%s/world-%s", folder, stamp)
                                  : std::snprintf(base, sizeof base, "%s/world-%s-%d", folder, stamp, n);
        if (length < 0 || length >= kPathCapacity) return false;
        std::snprintf(index, sizeof index, "%s.qvr", base);
        if (plat::ReserveName(index)) return true;
        if (!plat::PathExists(index)) return false;   // the folder takes no new files
    }
    return false;
}

// A reserved name whose save failed is given back.
void FreeReservedName(const char* base) {
    const std::string index = std::string(base) + ".qvr";
    std::string bytes, why;
    if (plat::ReadRegularFile(index.c_str(), &bytes, &why) && bytes.empty()) plat::RemoveOwnFile(index);
}

bool SavedAs(const char* base) {
    if (SaveAllData(base)) return true;
    std::fprintf(stderr, "kelvora: the world could not be saved as %s.qvr: %s\n", base, LastSaveFailure());
    return false;
}
}  // namespace

bool AskDnaPath(bool save) {
    return save ? Ask(true, "Save DNA as ...", kDnaFilter, "dna") : Ask(false, "Load DNA", kDnaFilter, "");
}

bool AskWorldPath(bool save) {
    // No default extension is passed, because the ending is dropped again to leave a base path.
    if (!Ask(save, save ? "Save All Data as ..." : "Open All Data as ...", kWorldFilter, "")) return false;
    DropWorldExtension(filesState.dialogPath);
    return filesState.dialogPath[0] != '\0';
}

void DropWorldExtension(char* name) {
    // The length test keeps name + length - 4 inside the string; "reef.QVR" becomes "reef".
    const size_t length = std::strlen(name);
    if (length >= 4 && strcasecmp(name + length - 4, ".qvr") == 0) name[length - 4] = '\0';
}

int SaveWorldAtExit() {
    if (filesState.documentName[0] && SavedAs(filesState.documentName)) return 1;
    char base[kPathCapacity];
    if (!NewWorldName(base)) {
        std::fprintf(stderr, "kelvora: the world could not be saved: no new name could be made in the data folder\n");
        return 0;
    }
    if (SavedAs(base)) {
        std::fprintf(stderr, "kelvora: the world was saved as %s.qvr\n", base);
        return 1;
    }
    FreeReservedName(base);
    return 0;
}
