// A world's care file from outside bytes: a refusal says why and changes
// nothing; what is taken in lies within the care limits and is the one text
// the program itself would write for it, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/care_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text((const char*)data, size);
    CareState care;
    care.mix = -7;
    std::string why;
    if (!ParseCare(text, &care, &why)) {
        if (why.empty() || care.mix != -7 || care.configured) __builtin_trap();
        return 0;
    }
    if (!care.configured || care.mix < 0 || care.mix > 99 || care.count < 0 || care.count > kCareMostPellets ||
        care.everyMinutes < 1 || care.everyMinutes > kCareMostMinutes || care.cleanMinutes < 0 ||
        care.cleanMinutes > kCareMostMinutes)
        __builtin_trap();
    if (FormatCare(care) != text) __builtin_trap();
    return 0;
}
