// Kelvora: an artificial-life aquarium for the desktop.
#include "app/tank_app.h"

int main() {
    // The command line is ignored: every start builds a new world.
    static int module;
    return RunKelvora(&module, nullptr, 1);
}
