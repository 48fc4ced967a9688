// kelvora-sim: one world of the aquarium run without a window, faster than
// real time, with its statistics as CSV; or such a CSV drawn as a graph.
// One world per process: a sweep over seeds is a job for GNU parallel or a
// cluster's array jobs (see the README).
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/command_line.h"
#include "platform/out_of_memory.h"
#include "batch/sim_options.h"
#include "batch/sim_run.h"
#include "sim/sprite_archive.h"

int main(int argc, char** argv) {
    ExitWhenMemoryRunsOut();
    SimOptions options;
    std::string error;
    if (argc < 2) {
        std::fputs(SimUsage(), stderr);
        return 2;
    }
    if (!ParseSimOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "kelvora-sim: %s\n%s", error.c_str(), SimUsage());
        return 2;
    }
    if (options.help) return PrintAnswer("kelvora-sim", SimUsage());
    if (options.version) return PrintAnswer("kelvora-sim", VersionText("kelvora-sim"));
    // Creature bodies are drawn even without a window, since a body's drawn
    // extent is part of the creature.
    if (!EnterSpriteArchive(nullptr)) {
        std::fprintf(stderr, "kelvora-sim: the sprite archive could not be entered\n");
        return 1;
    }
    if (!options.graph.empty()) return DrawGraphFile(options);
    // The backend's clock is virtual; a new world's tank clock starts from
    // the real wall clock, as the aquarium's does.
    return RunSimulation(options, options.clock >= 0 ? options.clock : (int64_t)std::time(nullptr));
}
