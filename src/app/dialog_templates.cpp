/*
 * Keeps the dialogs' texts in one constant table and looks them up by name, handing out pointers
 * into the table that stay valid for the whole run.
 */
#include "app/dialog_templates.h"

#include <cstring>


namespace {
// Below the program's title and version.
const char kAboutText[] =
    "An aquarium of artificial life.\n"
    "Every creature's body, swimming, appetite,\n"
    "temper and fertility follow from its genes;\n"
    "feed them, keep the water clean, and watch\n"
    "them grow, breed and evolve.\n"
    "\n"
    "Made by the Kelvora team.\n"
    "Sprites and sounds are drawn and played by\n"
    "the program's own generators.";

const DialogTemplate kTemplates[] = {
    {"IDD_ABOUT", "About Kelvora", kAboutText},
    {"IDD_RENAME", "Rename Creature", "Name"},
    {"IDD_RENAME_TANK", "Rename Tank", "TankName"},
};
}  // namespace

const DialogTemplate* FindDialogTemplate(const char* name) {
    // Taken by reference, so the address returned is the table's and not a copy's. A null name
    // matches nothing.
    for (const DialogTemplate& t : kTemplates)
        if (name && std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}
