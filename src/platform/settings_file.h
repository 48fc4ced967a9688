// The user's settings on the disk: a small text file of key=value lines in
// $XDG_CONFIG_HOME/kelvora (else ~/.config/kelvora), written as safely as a
// world. What each key means is the application's business; this file only
// keeps the list, in its order, keys it does not know among them.
#pragma once
#include <string>
#include <vector>

namespace plat {
struct Setting {
    std::string key, value;
};
using SettingList = std::vector<Setting>;

// The first line of every settings file.
constexpr const char* kSettingsTag = "Kelvora settings 1";
// A settings file is a few lines; anything much larger is not one.
constexpr size_t kLargestSettingsFile = 64u << 10;

// $XDG_CONFIG_HOME/kelvora/settings, else $HOME/.config/kelvora/settings;
// empty when neither names an absolute folder.
std::string SettingsPath();

// The list in `text`; false with the reason when it is not a settings file
// (no tag) or is damaged (a line that is not key=value, a key given twice,
// a NUL byte). Blank lines are passed over.
bool ParseSettings(const std::string& text, SettingList* out, std::string* why);
// The text ParseSettings reads back as `list`. An entry whose key or value
// could not be read back (a line break, a bad key) is left out.
std::string FormatSettings(const SettingList& list);

enum class SettingsRead { Missing, Read, Refused };
// Reads the file at `path`: Missing (and an empty list) when there is none,
// Refused with the reason when it cannot be read or parsed.
SettingsRead ReadSettingsFile(const std::string& path, SettingList* out, std::string* why);
// Writes the list over the file at `path` (temporary file, flushed, renamed),
// making its folder (private to the user) when missing; false with the
// reason, and the old file as it was, when anything failed.
bool WriteSettingsFile(const std::string& path, const SettingList& list, std::string* why);
}  // namespace plat
