// Asking the user for the files of the creature and all-data operations, and
// keeping the world when the program ends.
#pragma once

// Asks for a creature file to save or load. The name lands in
// filesState.dialogPath, which is emptied first; false when none was chosen.
bool AskDnaPath(bool save);
// Asks for an all-data file to save or open; filesState.dialogPath receives
// the world's base path, the chosen name less its ".qvr".
bool AskWorldPath(bool save);
// An all-data file's name as a base path: ".qvr" in any case comes off, any
// other ending stays (it is part of the name the user gave).
void DropWorldExtension(char* name);

// Saves the world when the program ends, asking nothing: nobody may be there
// to answer (the window is gone, or the desktop is logging out). Under its
// name; when it has none or that save fails, under a new name in the data
// folder, said on stderr. 1 when the world was saved.
int SaveWorldAtExit();
