// Kelvora: an artificial-life aquarium for the desktop.
#include "app/tank_app.h"
#include "platform/platform.h"
#include "views/dialog_painter.h"

int main() {
    // The command line is ignored: every start builds a new world.
    static int module;
    // Boxes and dialogs are drawn with the program's own pictures once the
    // archive is in; until then the painter declines and the desktop's box serves.
    plat::SetDialogPainter(PaintDialog);
    return RunKelvora(&module, nullptr, 1);
}
