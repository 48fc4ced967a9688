// Creature files from outside bytes, loaded by the program's creature loader
// into the world the program builds: whatever it takes in must live, save
// and load back; whatever it refuses must change nothing.
#include <cstddef>
#include <cstdint>

#include "files/dna_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_world;
    StartInput();
    const std::string path = Path("input.dna");
    Write(path, std::string(reinterpret_cast<const char*>(data), size));
    LoadAndLive([&] { return LoadDna(path.c_str()); });
    return 0;
}
