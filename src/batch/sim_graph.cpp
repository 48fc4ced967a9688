/*
 * Draws a statistics CSV as a population graph and writes it as a PNG, using the headless platform
 * in place of a window. Presenting the buffer has to come before writing, since the picture is
 * taken from the last frame presented.
 */
#include <cstdio>
#include <string>

#include "batch/sim_run.h"
#include "files/stats_csv.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "sim/sprite_ids.h"
#include "views/population_graph.h"

int DrawGraphFile(const SimOptions& o) {
    std::string error;
    StatsColumns samples;
    if (!ReadStatsCsv(o.graph.c_str(), &samples, &error)) {
        std::fprintf(stderr, "kelvora-sim: %s\n", error.c_str());
        return 1;
    }
    static VEXEL screen;   // megabytes of buffer description: not for the stack
    VexelInitEx(&screen, 1);
    VexelSize(&screen, 400, 550, sprite::kPalette, nullptr);
    const size_t slash = o.graph.find_last_of('/');
    // With no slash the whole path is the name; "runs/a.csv" gives "Population: a.csv".
    const std::string title = "Population: " + o.graph.substr(slash == std::string::npos ? 0 : slash + 1);
    bool drawn = DrawPopulationGraph(&screen, samples, title.c_str(), &error);
    if (drawn) {
        VexelPresent(&screen, 1, 0, 0);
        std::string why;
        drawn = headless::WriteLastFramePng(o.out.c_str(), &why);
        if (!drawn) error = "cannot write the picture: " + why;
    } else {
        error = o.graph + ": " + error;
    }
    // Both outcomes pass through here, so the buffer is released before the error is printed.
    VexelEnd(&screen);
    if (!drawn) std::fprintf(stderr, "kelvora-sim: %s\n", error.c_str());
    return drawn ? 0 : 1;
}
