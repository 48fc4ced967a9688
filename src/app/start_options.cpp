/*
 * Reads the command line into a StartOptions and resolves that to the base path of a world.
 * Parsing prints nothing: passed-over arguments gather in a list, and StartWorld reports them.
 */
#include "app/start_options.h"

#include <cstdio>
#include <cstring>

#include "app/settings.h"
#include "files/file_dialogs.h"
#include "platform/own_files.h"

StartOptions ParseStartOptions(int argc, const char* const* argv) {
    StartOptions o;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!optionsEnded && a[0] == '-' && a[1] != '\0') {
            // The first of --help and --version wins. A later one fails its test on o.answer and
            // ends up among the ignored.
            if (std::strcmp(a, "--") == 0) optionsEnded = true;
            else if (std::strcmp(a, "--help") == 0 && o.answer == StartOptions::Start) o.answer = StartOptions::Help;
            else if (std::strcmp(a, "--version") == 0 && o.answer == StartOptions::Start) o.answer = StartOptions::Version;
            else if (std::strcmp(a, "--continue") == 0) o.continueLast = true;
            else o.ignored.push_back(a);
        } else if (o.world.empty() && a[0] != '\0') {
            o.world = a;
        } else {
            o.ignored.push_back(a);
        }
    }
    return o;
}

std::string StartWorld(const StartOptions& o) {
    for (const std::string& a : o.ignored) std::fprintf(stderr, "kelvora: %s is passed over\n", a.c_str());
    std::string base;
    if (!o.world.empty()) {
        base = plat::AbsolutePath(o.world);
        DropWorldExtension(base.data());
        // The extension is cut inside the string's own buffer, which leaves size() too long, so it
        // is set again from the terminator.
        base.resize(std::strlen(base.c_str()));
    } else if (o.continueLast) {
        base = LastWorldSetting();
        if (base.empty()) std::fprintf(stderr, "kelvora: no world was closed yet to continue; a new one is built\n");
    }
    return base;
}
