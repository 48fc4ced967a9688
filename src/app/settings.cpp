/*
 * Keeps the user's settings as a list of text pairs in appSettings and turns single entries into
 * typed values. LoadSettings fills the list and decides whether the file may be written; until it
 * has run, stores change memory only. The typed getters check the text on each call, and the typed
 * setters go through StoreSetting, which hands over the whole list for writing.
 */
#include "app/settings.h"

#include <cstdio>
#include <string>

#include "platform/own_files.h"

AppSettings appSettings;

namespace {
constexpr const char* kRunInBackground = "run_in_background";
constexpr const char* kLastWorld = "last_world";
constexpr const char* kWindowScale = "window_scale";
}  // namespace

void LoadSettings() {
    // A fresh object sets writable back to false, so only a missing or readable file turns it on.
    appSettings = AppSettings{};
    appSettings.path = plat::SettingsPath();
    if (appSettings.path.empty()) return;
    std::string why;
    switch (plat::ReadSettingsFile(appSettings.path, &appSettings.list, &why)) {
        case plat::SettingsRead::Missing:
        case plat::SettingsRead::Read: appSettings.writable = true; break;
        case plat::SettingsRead::Refused:
            std::fprintf(stderr, "kelvora: the settings in %s are ignored (%s); the file is left as it is\n",
                         appSettings.path.c_str(), why.c_str());
            break;
    }
}

std::string SettingValue(const char* key) {
    for (const plat::Setting& s : appSettings.list)
        if (s.key == key) return s.value;
    return "";
}

void StoreSetting(const char* key, const std::string& value) {
    bool found = false;
    for (plat::Setting& s : appSettings.list) {
        // The search goes on after a match, so duplicates of a key all get the new value.
        if (s.key != key) continue;
        s.value = value;
        found = true;
    }
    if (!found) appSettings.list.push_back({key, value});
    // The list is already changed here, so the new value holds for this run even when nothing is
    // written.
    if (!appSettings.writable) return;
    std::string why;
    if (!plat::WriteSettingsFile(appSettings.path, appSettings.list, &why))
        std::fprintf(stderr, "kelvora: the settings could not be saved: %s\n", why.c_str());
}

bool RunInBackgroundSetting() {
    const std::string value = SettingValue(kRunInBackground);
    if (value.empty() || value == "0") return false;
    if (value == "1") return true;
    std::fprintf(stderr, "kelvora: the setting %s=%s is neither 0 nor 1; the tank sleeps in the background\n",
                 kRunInBackground, value.c_str());
    return false;
}

void StoreRunInBackground(bool on) { StoreSetting(kRunInBackground, on ? "1" : "0"); }

int WindowScaleSetting() {
    const std::string value = SettingValue(kWindowScale);
    if (value.empty()) return 0;
    // Only the exact text counts: "2" gives '2' - '0' = 2, while "02" is reported and gives 0.
    if (value == "1" || value == "2" || value == "3") return value[0] - '0';
    std::fprintf(stderr, "kelvora: the setting %s=%s is not 1, 2 or 3; the display chooses the scale\n", kWindowScale,
                 value.c_str());
    return 0;
}

void StoreWindowScale(int scale) { StoreSetting(kWindowScale, std::to_string(scale)); }

std::string LastWorldSetting() { return SettingValue(kLastWorld); }

void RememberLastWorld(const char* basePath) {
    if (!basePath || !*basePath) return;
    const std::string absolute = plat::AbsolutePath(basePath);
    // An unchanged path is not stored again, which spares a rewrite of the settings.
    if (!absolute.empty() && absolute != LastWorldSetting()) StoreSetting(kLastWorld, absolute);
}
