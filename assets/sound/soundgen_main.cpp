// Build tool: writes every sound of the program as a WAVE file into the
// folder it is given.
#include <cstdio>
#include <string>

#include "sound_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_soundgen OUTDIR\n");
        return 2;
    }
    for (int i = 0; i < sounds::kSoundFileCount; ++i) {
        const SoundRecipe& s = kSoundSet[i];
        if (!s.make) {
            std::fprintf(stderr, "kv_soundgen: no recipe for %s\n", sounds::kSoundFiles[i].resource);
            return 1;
        }
        Take take = s.make(s.rate);
        std::string path = std::string(argv[1]) + "/" + sounds::kSoundFiles[i].resource;
        if (!WriteWave(path, take, s.channels, s.extras)) {
            std::fprintf(stderr, "kv_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
