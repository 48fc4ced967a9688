// Kelvora: an artificial-life aquarium for the desktop.
#include "app/settings.h"
#include "app/start_options.h"
#include "platform/command_line.h"
#include "platform/out_of_memory.h"
#include "app/app_state.h"
#include "app/tank_app.h"
#include "platform/platform.h"
#include "views/dialog_painter.h"

namespace {
const char kUsage[] =
    "Usage: kelvora [--help | --version | --continue | FILE.qvr]\n"
    "An artificial-life aquarium: creatures with genomes swim, eat, breed and die\n"
    "in a grid of tanks. Every start plays the start-up sequence and builds a new\n"
    "world, or opens the world FILE.qvr, or with --continue the world open when\n"
    "the program last closed; Load on the panel opens a saved one. Worlds are\n"
    "kept in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora), the settings in\n"
    "$XDG_CONFIG_HOME/kelvora (~/.config/kelvora). See kelvora(6) for the keys.\n";
}  // namespace

int main(int argc, char** argv) {
    const StartOptions options = ParseStartOptions(argc, argv);
    if (options.answer == StartOptions::Help) return PrintAnswer("kelvora", kUsage);
    if (options.answer == StartOptions::Version) return PrintAnswer("kelvora", VersionText("kelvora"));
    ExitWhenMemoryRunsOut();
    LoadSettings();
    appState.startWorld = StartWorld(options);
    static int module;
    // Boxes and dialogs are drawn with the program's own pictures once the
    // archive is in; until then the painter declines and the desktop's box serves.
    plat::SetDialogPainter(PaintDialog);
    return RunKelvora(&module, nullptr, 1);
}
