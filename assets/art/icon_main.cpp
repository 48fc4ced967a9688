// Build step: draws the program's icon in the sizes desktops ask for
// (kelvora-SIZE.png) and the one the window carries (kelvora.icon, embedded).
// Usage: kv_art_icon OUTDIR
#include <cstdio>
#include <string>

#include "draw_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_art_icon OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    art::Entries entries = art::DrawArchive();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::string path = dir + "/kelvora-" + std::to_string(size) + ".png";
        if (!art::WriteRgbaPng(path.c_str(), art::DrawIcon(entries, size))) {
            std::fprintf(stderr, "kv_art_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::vector<uint8_t> bytes = art::IconResource(art::DrawIcon(entries, 64));
    std::string path = dir + "/kelvora.icon";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "kv_art_icon: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
