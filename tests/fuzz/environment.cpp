// Environment files from outside bytes, with the tank file beside them (the
// input's second part, or the built world's own), loaded by the program's
// environment loader into the world it builds.
#include <cstddef>
#include <cstdint>

#include "files/environment_file.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_world;
    StartInput();
    const std::vector<std::string> parts = Parts(data, size);
    const std::string environment = Path("input.env"), tank = Path("input.kvr");
    Write(environment, parts[0]);
    Write(tank, parts.size() > 1 ? parts[1] : OwnFile("_4_4_4.kvr"));
    StorePath(filesState.tankPath, tank.c_str());
    LoadAndLive([&] { return LoadEnvironment(environment.c_str()); });
    return 0;
}
