// The settings file from outside bytes: whatever is taken in has distinct
// keys and values of one line, and writing it out reads back the same.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "platform/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::SettingList list;
    std::string why;
    if (!plat::ParseSettings(std::string((const char*)data, size), &list, &why)) {
        if (why.empty() || !list.empty()) __builtin_trap();   // every refusal says why and gives nothing
        return 0;
    }
    std::set<std::string> keys;
    for (const plat::Setting& s : list) {
        if (s.key.empty() || !keys.insert(s.key).second) __builtin_trap();
        if (s.value.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) __builtin_trap();
    }
    plat::SettingList back;
    if (!plat::ParseSettings(plat::FormatSettings(list), &back, &why) || back.size() != list.size()) __builtin_trap();
    for (size_t i = 0; i < list.size(); ++i)
        if (back[i].key != list[i].key || back[i].value != list[i].value) __builtin_trap();
    return 0;
}
