// The program's dialogs, by the template names the commands open them with:
// the about box and the two rename dialogs.
#pragma once

struct DialogTemplate {
    const char* name;      // "IDD_ABOUT", "IDD_RENAME", "IDD_RENAME_TANK"
    const char* caption;
    const char* text;      // the about box's lines below the title, or the edit field's label
};

// The template of that name, or null.
const DialogTemplate* FindDialogTemplate(const char* name);
