// Where the program keeps the user's worlds when no other place was chosen.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/own_files.h"
#include "platform/platform.h"

namespace plat {
bool DataFolder(char* path, size_t capacity) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    // A relative XDG_DATA_HOME is to be ignored, as the desktop's rules say.
    if (xdg && xdg[0] == '/') {
        folder = std::string(xdg) + "/kelvora";
    } else if (home && home[0] == '/') {
        folder = std::string(home) + "/.local/share/kelvora";
    } else {
        return false;
    }
    if (!path || folder.size() >= capacity || !MakePrivateFolders(folder)) return false;
    std::snprintf(path, capacity, "%s", folder.c_str());
    return true;
}

bool PathExists(const char* path) { return path && access(path, F_OK) == 0; }

}  // namespace plat
