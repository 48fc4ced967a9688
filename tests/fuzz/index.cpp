// Index files from outside bytes, opened by the program's world loader with
// the built world's own tank files at the cell the index names.
#include <cstddef>
#include <cstdint>

#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_world;
    StartInput();
    const std::string base = Path("input");
    WriteWorld({std::string(reinterpret_cast<const char*>(data), size)}, base);
    LoadAndLive([&] { return LoadAllData(base.c_str()); });
    return 0;
}
