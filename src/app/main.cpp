// Kelvora: an artificial-life aquarium for the desktop.
#include <cstring>

#include "platform/command_line.h"
#include "platform/out_of_memory.h"
#include "app/tank_app.h"
#include "platform/platform.h"
#include "views/dialog_painter.h"

namespace {
const char kUsage[] =
    "Usage: kelvora [--help | --version]\n"
    "An artificial-life aquarium: creatures with genomes swim, eat, breed and die\n"
    "in a grid of tanks. Every start plays the start-up sequence and builds a new\n"
    "world; Load on the panel opens a saved one. Worlds are kept in\n"
    "$XDG_DATA_HOME/kelvora (~/.local/share/kelvora). See kelvora(6) for the keys.\n";
}  // namespace

int main(int argc, char** argv) {
    // Only the two questions every command-line program answers; any other
    // command line is ignored, and every start builds a new world.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return PrintAnswer("kelvora", kUsage);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return PrintAnswer("kelvora", VersionText("kelvora"));
    ExitWhenMemoryRunsOut();
    static int module;
    // Boxes and dialogs are drawn with the program's own pictures once the
    // archive is in; until then the painter declines and the desktop's box serves.
    plat::SetDialogPainter(PaintDialog);
    return RunKelvora(&module, nullptr, 1);
}
