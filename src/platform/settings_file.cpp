/*
 * Turns settings text into an ordered list of keys and values and back, and moves that text to and
 * from the disk. Reading goes from the path through ReadSettingsFile into ParseSettings, which
 * refuses the whole text at the first fault. Writing goes through FormatSettings into a SafeFile
 * that takes effect on Commit. Both directions use the same checks of key and value, so a line
 * that could not be parsed is not written.
 */
#include "platform/settings_file.h"

#include <cstdlib>

#include "platform/file_bytes.h"
#include "platform/own_files.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

namespace plat {
namespace {
bool IsKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

bool IsValue(const std::string& value) {
    // The length 3 is needed: built from the bare literal, the string would end before its NUL,
    // and a value holding a NUL would pass.
    return value.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

// Always gives false, so that a caller can set the reason and return in one statement; a null
// `why` drops the reason.
bool Refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}
}  // namespace

std::string SettingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is to be ignored, as the desktop's rules say.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kelvora/settings";
    if (home && home[0] == '/') return std::string(home) + "/.config/kelvora/settings";
    return "";
}

// `out` is emptied first and filled only after the last line has passed, so a refused text leaves
// an empty list, not half of one.
bool ParseSettings(const std::string& text, SettingList* out, std::string* why) {
    out->clear();
    if (text.size() > kLargestSettingsFile) return Refuse(why, "it is too large for a settings file");
    if (text.find('\0') != std::string::npos) return Refuse(why, "it holds a NUL byte");
    size_t at = 0;
    int lineNumber = 0;
    SettingList list;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // After a last line with no line break this lies one past the size, which ends the loop as
        // well.
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNumber == 1) {
            if (line != kSettingsTag) return Refuse(why, "it is not a Kelvora settings file");
            continue;
        }
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        Setting s;
        // The split is at the first '=', so "a=b=c" gives the key "a" and the value "b=c". An
        // empty value is accepted, an empty key is not.
        if (equals != std::string::npos) s = {line.substr(0, equals), line.substr(equals + 1)};
        if (equals == std::string::npos || !IsKey(s.key) || !IsValue(s.value))
            return Refuse(why, "line " + std::to_string(lineNumber) + " is not key=value");
        for (const Setting& seen : list)
            if (seen.key == s.key)
                return Refuse(why, "the key " + s.key + " is given twice (line " + std::to_string(lineNumber) + ")");
        list.push_back(std::move(s));
    }
    if (lineNumber == 0) return Refuse(why, "it is empty");
    *out = std::move(list);
    return true;
}

std::string FormatSettings(const SettingList& list) {
    std::string text = std::string(kSettingsTag) + "\n";
    for (const Setting& s : list)
        if (IsKey(s.key) && IsValue(s.value)) text += s.key + "=" + s.value + "\n";
    return text;
}

SettingsRead ReadSettingsFile(const std::string& path, SettingList* out, std::string* why) {
    out->clear();
    if (!PathExists(path.c_str())) return SettingsRead::Missing;
    std::string text;
    if (!ReadRegularFile(path.c_str(), &text, why)) return SettingsRead::Refused;
    return ParseSettings(text, out, why) ? SettingsRead::Read : SettingsRead::Refused;
}

bool WriteSettingsFile(const std::string& path, const SettingList& list, std::string* why) {
    if (path.empty()) return Refuse(why, "there is no home folder to keep them in");
    const std::string folder = FolderPart(path);
    // The last character of the folder is cut off. If the folder is empty, size() - 1 wraps to the
    // largest size_t and substr still gives an empty string.
    if (!MakePrivateFolders(folder.substr(0, folder.size() - 1)))
        return Refuse(why, "the folder " + folder + " cannot be made");
    SafeFile file;
    if (!file.Open(path.c_str())) return Refuse(why, file.Why());
    const std::string text = FormatSettings(list);
    file.Write(text.data(), text.size());
    if (!file.Commit()) return Refuse(why, file.Why());
    return true;
}
}  // namespace plat
