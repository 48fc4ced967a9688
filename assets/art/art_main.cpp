// Build step: draws the sprite archive and writes it as a DAR file; with a
// second argument also writes the contact sheet PNG for review.
// Usage: kv_art_gen archive.dar [contact.png]
#include <cstdio>

#include "art_entries.h"
#include "contact_sheet.h"
#include "platform/png_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kv_art_gen archive.dar [contact.png]\n");
        return 2;
    }
    art::Entries entries = art::DrawArchive();
    std::vector<uint8_t> bytes = art::WriteDar(art::ArchivePalette(), entries);
    FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "kv_art_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc > 2) {
        art::Image sheet = art::ContactSheet(entries, 3);
        if (!plat::WritePng(argv[2], sheet.pixels.data(), sheet.width, sheet.height, art::ArchivePalette().data())) {
            std::fprintf(stderr, "kv_art_gen: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
