// Renaming a creature or the tank through the two rename dialogs.
#include <cstring>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/dialog_templates.h"
#include "platform/platform.h"
#include "sim/sim_state.h"

namespace {
// The name goes through the shared buffer. A field left empty keeps the old
// name: the files separate their fields by blanks, and an empty name would
// not read back.
void Rename(const char* templateName, char (&name)[256]) {
    char (&buffer)[256] = appState.renameBuffer;
    std::memcpy(buffer, name, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    ShowNameDialog(templateName);
    if (buffer[0]) std::memcpy(name, buffer, sizeof name);
    SanitiseName(name);
}
}  // namespace

int SanitiseName(char* text) {
    int length = 0;
    for (; text[length]; ++length)
        if (text[length] == ' ') text[length] = '_';
    return length;
}

int ShowNameDialog(const char* templateName) {
    const DialogTemplate* t = FindDialogTemplate(templateName);
    if (!t) return 0;
    char (&buffer)[256] = appState.renameBuffer;
    // Cancel leaves the buffer as it was; OK brings at most 255 characters.
    char edited[sizeof buffer];
    std::memcpy(edited, buffer, sizeof edited);
    if (!plat::TextDialog(t->caption, t->text, edited, sizeof edited)) return 0;
    edited[sizeof edited - 1] = '\0';
    std::memcpy(buffer, edited, sizeof buffer);
    return 1;
}

void RenameCreature(int index) {
    if (index < 0 || index >= sim.creatures.creatureCount) return;
    Rename("IDD_RENAME", sim.creatures.creatures[index].name);
}

void RenameTank() { Rename("IDD_RENAME_TANK", sim.scenery.tankName); }
