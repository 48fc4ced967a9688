// Whole worlds from outside bytes: the index, then the current tank's
// creature, environment and tank files, one after another with a break line
// between (fuzz_world.h). They are written as the files of one world and
// opened by the program's own world loader; a part left out is the built
// world's own file.
#include <cstddef>
#include <cstdint>
#include "fuzz_world.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_world;
    StartInput();
    const std::string base = Path("input");
    WriteWorld(Parts(data, size), base);
    LoadAndLive([&] { return LoadAllData(base.c_str()); });
    return 0;
}
