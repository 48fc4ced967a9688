// Choosing a file through the desktop's own chooser (zenity), started from an
// argument vector: titles and paths reach it as they are, never a shell.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_modal_dialog.h"
#include "platform/sdl/sdl_spawn.h"
#include "platform/sdl/sdl_window.h"

namespace plat {
namespace {
// A chooser is the user's to answer; only one left open for hours is given up.
constexpr int kChooserSeconds = 4 * 60 * 60;

struct ChooserState {
    std::string lastFolder;   // where the last chosen file was, the next chooser starts there
    bool failed = false;
    bool toldMissing = false;
};
ChooserState chooser;

// "Label\0*.a;*.b\0...\0\0" as zenity's "Label | *.a *.b"; "*.*" means every
// file, which zenity writes "*" (its "*.*" would leave out names without a dot).
void AddFilters(std::vector<std::string>& args, const char* filter) {
    while (filter && filter[0]) {
        const char* label = filter;
        const char* patterns = label + std::strlen(label) + 1;
        if (!patterns[0]) break;
        std::string list, all = patterns;
        for (size_t start = 0; start <= all.size();) {
            size_t end = all.find(';', start);
            if (end == std::string::npos) end = all.size();
            std::string one = all.substr(start, end - start);
            if (one == "*.*") one = "*";
            if (!one.empty()) list += (list.empty() ? "" : " ") + one;
            start = end + 1;
        }
        args.push_back("--file-filter=" + std::string(label) + " | " + list);
        filter = patterns + std::strlen(patterns) + 1;
    }
}

std::string StartFolder() {
    if (!chooser.lastFolder.empty()) return chooser.lastFolder;
    char folder[4096];
    return DataFolder(folder, sizeof folder) ? folder : "";
}

// The extension a save adds to a name without one: "*.dna", ".dna" and "dna"
// all mean "dna".
std::string Extension(const char* defaultExt) {
    std::string ext = defaultExt ? defaultExt : "";
    if (ext.rfind("*.", 0) == 0) ext.erase(0, 2);
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    return ext;
}

bool HasExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

bool Fail(const char* why) {
    std::fprintf(stderr, "kelvora: %s\n", why);
    chooser.failed = true;
    return false;
}

// The path as the user typed it: a save without an extension gets the default one.
bool Chosen(bool save, std::string chosen, const char* defaultExt, char* path, size_t capacity) {
    const std::string ext = Extension(defaultExt);
    if (save && !ext.empty() && !HasExtension(chosen)) chosen += "." + ext;
    if (chosen.size() >= capacity || chosen.find('\n') != std::string::npos)
        return Fail("the chosen file name is too long");
    std::memcpy(path, chosen.c_str(), chosen.size() + 1);
    const size_t slash = chosen.rfind('/');
    if (slash != std::string::npos) chooser.lastFolder = chosen.substr(0, slash == 0 ? 1 : slash);
    return true;
}

// Without a chooser program there is nothing to ask with; said once.
bool NoChooser() {
    if (!chooser.toldMissing) std::fprintf(stderr, "kelvora: no file chooser found (zenity is not on PATH)\n");
    chooser.toldMissing = true;
    chooser.failed = true;
    return false;
}

// Without zenity the path is typed into the program's own text dialog, which
// starts on a name in the data folder. It is asked only while the main window
// is there to hold it: a chooser that pops up after the window has gone (a
// save at the end) would wait for a user who has already left.
bool TypedPath(bool save, const char* title, const char* defaultExt, char* path, size_t capacity) {
    if (!sdl::MainWindow()) return NoChooser();
    const std::string ext = Extension(defaultExt);
    const std::string folder = StartFolder();
    std::vector<char> typed(capacity);
    std::snprintf(typed.data(), capacity, "%s%skelvora%s%s", folder.c_str(), folder.empty() ? "" : "/",
                  ext.empty() ? "" : ".", ext.c_str());
    switch (sdl::AskText(title, "File", typed.data(), capacity)) {
        case AnswerOk: break;
        case AnswerCancel: return false;
        default: return NoChooser();
    }
    if (!typed[0]) return false;   // nothing typed is nothing chosen
    return Chosen(save, typed.data(), defaultExt, path, capacity);
}
}  // namespace

bool ChooseFile(bool save, const char* title, const char* filter, const char* defaultExt, char* path,
                size_t capacity) {
    chooser.failed = false;
    if (!path || capacity == 0) return Fail("no room for a file name");
    if (!OnPath("zenity")) return TypedPath(save, title, defaultExt, path, capacity);
    std::vector<std::string> args = {"zenity", "--file-selection"};
    if (save) {
        args.push_back("--save");
        args.push_back("--confirm-overwrite");
    }
    args.push_back("--title=" + std::string(title ? title : ""));
    const std::string start = StartFolder();
    if (!start.empty()) args.push_back("--filename=" + start + "/");
    AddFilters(args, filter);

    std::string chosen;
    const int status = RunHelper(args, {}, &chosen, capacity + 1, kChooserSeconds);
    // The user cancelled or closed it, or the program is ending and no
    // longer waits for an answer.
    if (status == 1 || EndRequested()) return false;
    if (status != 0) return Fail("the file chooser failed");
    if (!chosen.empty() && chosen.back() == '\n') chosen.pop_back();
    if (chosen.empty()) return false;
    return Chosen(save, chosen, defaultExt, path, capacity);
}

bool ChooseFileFailed() { return chooser.failed; }

}  // namespace plat
