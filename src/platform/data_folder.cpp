// Where the program keeps the user's worlds when no other place was chosen.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace plat {
namespace {
// Makes the folder and any missing parents, each private to the user.
bool MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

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
    if (!path || folder.size() >= capacity || !MakeFolders(folder)) return false;
    std::snprintf(path, capacity, "%s", folder.c_str());
    return true;
}

bool PathExists(const char* path) { return path && access(path, F_OK) == 0; }

}  // namespace plat
