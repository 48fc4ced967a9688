// What the user's settings mean to the aquarium, and when they are written.
// The list is read once at the start; each change is written at once, so a
// program that is killed keeps what was set before.
#pragma once
#include <string>

#include "platform/settings_file.h"

struct AppSettings {
    plat::SettingList list;   // in the file's order, keys of later versions kept
    std::string path;         // where they are written; empty until loaded
    // False when the file there was refused: it is left for the user to
    // look at, not replaced by ours.
    bool writable = false;
};
extern AppSettings appSettings;

// Reads the settings file (SettingsPath); a missing one is no settings, a
// damaged or foreign one is ignored with a line on stderr.
void LoadSettings();
// The value given for `key`, empty when none.
std::string SettingValue(const char* key);
// Sets `key` and writes the settings, when they were loaded and may be
// written; a failure is said on stderr and the program goes on.
void StoreSetting(const char* key, const std::string& value);

// Keep the tank running while the window is in the background (off unless set).
bool RunInBackgroundSetting();
void StoreRunInBackground(bool on);
// The window's scale, 1 to 3; 0 when none was kept (the display decides).
int WindowScaleSetting();
void StoreWindowScale(int scale);
// The base path (no ".qvr") of the world open when the program last closed,
// empty when none was recorded.
std::string LastWorldSetting();
void RememberLastWorld(const char* basePath);
