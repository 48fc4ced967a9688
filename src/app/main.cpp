// Kelvora: an artificial-life aquarium for the desktop.
#include <cstdio>
#include <cstring>

#include "app/out_of_memory.h"
#include "app/tank_app.h"
#include "app/version.h"
#include "platform/platform.h"
#include "views/dialog_painter.h"

namespace {
const char kUsage[] =
    "Usage: kelvora [--help | --version]\n"
    "An artificial-life aquarium: creatures with genomes swim, eat, breed and die in a\n"
    "grid of tanks. Every start plays the start-up sequence and builds a new world;\n"
    "Load on the panel opens a saved one. Worlds are kept in $XDG_DATA_HOME/kelvora\n"
    "(~/.local/share/kelvora). See kelvora(6) for the keys.\n";
}  // namespace

int main(int argc, char** argv) {
    // Only the two questions every command-line program answers; any other
    // command line is ignored, and every start builds a new world.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kelvora %s\n", kProgramVersion);
        return 0;
    }
    ExitWhenMemoryRunsOut();
    static int module;
    // Boxes and dialogs are drawn with the program's own pictures once the
    // archive is in; until then the painter declines and the desktop's box serves.
    plat::SetDialogPainter(PaintDialog);
    return RunKelvora(&module, nullptr, 1);
}
