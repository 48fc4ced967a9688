#include "files/load_refusal.h"

#include <cstdio>

namespace {
// Apart from the files' state, so that noting a refusal changes nothing a
// load would otherwise have left alone.
struct LoadNotes {
    char refusal[1024] = "";
};
LoadNotes loadNotes;
}  // namespace

int RefuseLoad(const char* what, const char* path, const char* why) {
    std::snprintf(loadNotes.refusal, sizeof loadNotes.refusal, "The %s %s could not be loaded: %s.", what,
                  path ? path : "", why);
    std::fprintf(stderr, "kelvora: %s\n", loadNotes.refusal);
    return 0;
}

const char* LastLoadRefusal() { return loadNotes.refusal; }
