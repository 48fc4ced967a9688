// Tank files from outside bytes, loaded by the program's tank loader into the
// world it builds (its plant templates and floor slots).
#include <cstddef>
#include <cstdint>

#include "files/tank_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_world;
    StartInput();
    const std::string path = Path("input.kvr");
    Write(path, std::string(reinterpret_cast<const char*>(data), size));
    LoadAndLive([&] { return LoadTank(path.c_str()); });
    return 0;
}
