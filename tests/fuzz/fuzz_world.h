// The program's own world for the fuzz targets that feed its loaders: the
// archive's pictures and a world laid out by the program's world builder (its
// creature slots, plant templates and mixes), saved once by the program, so a
// target has real files for the parts it does not fuzz and the files the
// program writes are the files it feeds.
//
// Each input starts from the world as built, is written into files of a
// folder of its own (in /dev/shm where there is one) and is loaded by the real
// loaders. A refused load must leave every table byte for byte as it was; an
// accepted one is lived for a few hundred frames, on a clock that goes on,
// and must then save and load back.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "views/new_world.h"
#include "app/tank_app.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "support/built_world.h"
#include "support/file_bytes.h"
#include "support/state_bytes.h"
#include "support/tank_frame.h"
#include "support/temp_folder.h"
#include "views/view_state.h"

namespace fuzz_world {

// Where the parts of a many-file input meet: a line of its own.
constexpr const char* kPartBreak = "\n#-- next file --#\n";

[[noreturn]] inline void Finding(const char* what) {
    std::fprintf(stderr, "fuzz_world: %s\n", what);
    std::abort();
}

struct World {
    TempFolder folder{"kelvora-fuzz", InMemoryTempRoot()};
    std::string own = folder / "own";   // the built world's own files: own.qvr, own_4_4_4.*
    BuiltWorld built;

    World() {
        headless::Reset();
        headless::SetWallSeconds(1'800'000'000);
        new TankInstance(nullptr, nullptr);   // the archive's pictures, for as long as the process lives
        SeedRandom(1);
        BuildNewWorld();
        if (!SaveAllData(own.c_str())) Finding("the built world cannot be saved");
        built = BuiltWorld::Take();
    }
};

inline World& Built() {
    static World world;   // its folder goes as the process ends
    return world;
}

// The world as the program built it, its clock where it was.
inline void StartInput() {
    Built().built.Restore();
    headless::SetMilliseconds(0);
    SeedRandom(1);
}

inline std::vector<std::string> Parts(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    const std::string cut = kPartBreak;
    size_t from = 0;
    for (size_t at; (at = all.find(cut, from)) != std::string::npos; from = at + cut.size())
        parts.push_back(all.substr(from, at - from));
    parts.push_back(all.substr(from));
    return parts;
}

inline std::string Path(const std::string& name) { return Built().folder / name; }

inline void Write(const std::string& path, const std::string& bytes) {
    if (!WriteFile(path, bytes)) Finding("cannot write an input file");
}

inline std::string OwnFile(const char* ending) { return ReadFile(Built().own + ending); }

// The tank files go where the index says the current tank is.
inline void WriteWorld(const std::vector<std::string>& parts, const std::string& base) {
    int tag, reserved, credit, x = 4, y = 4, z = 4;
    if (std::sscanf(parts[0].c_str(), "%d %d %d %d %d %d", &tag, &reserved, &credit, &x, &y, &z) != 6 || x < 0 ||
        x > 8 || y < 0 || y > 8 || z < 0 || z > 8)
        x = y = z = 4;
    char cell[32];
    std::snprintf(cell, sizeof cell, "_%d_%d_%d", x, y, z);
    Write(base + ".qvr", parts[0]);
    const char* endings[3] = {".dna", ".env", ".kvr"};
    for (int k = 0; k < 3; ++k) {
        const bool given = parts.size() > (size_t)k + 1;
        Write(base + cell + endings[k], given ? parts[k + 1] : OwnFile((std::string("_4_4_4") + endings[k]).c_str()));
    }
}

// The load, then what the program does with a world it took in.
template <typename Load>
void LoadAndLive(Load&& load) {
    // Kept from input to input: fresh copies of the tables for every input
    // cost the target more in page faults than the load itself.
    static StateSnapshot before, after;
    before.Refill();
    if (!load()) {
        after.Refill();
        if (!(after == before)) Finding("a refused load changed the tables");
        return;
    }
    for (int frame = 0; frame < 200; ++frame) {
        headless::Advance(frame % 30 == 0 ? 600'000 : 10);   // now and then ten minutes pass
        LiveTankViewFrame();
    }
    const std::string again = Path("again");
    if (!SaveAllData(again.c_str())) Finding("a world taken in and lived cannot be saved");
    StartInput();
    if (!LoadAllData(again.c_str())) Finding("a world the program saved is refused by its loader");
}

}  // namespace fuzz_world
