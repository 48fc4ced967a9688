/*
 * Turns a world's care settings into short text and back. ReadCareFile fetches the bytes and hands
 * them to ParseCare, which takes lines off the front with Line, then checks the ranges, and fills
 * the caller's CareState last. The refusal sentence is kept apart from this: reading only hands
 * its reason back through `why`, and LastCareRefusal returns whatever NoteCareRefusal was last
 * given.
 */
#include "files/care_file.h"

#include <cstdio>

#include "platform/file_bytes.h"
#include "platform/platform.h"

namespace {
// A care file is four short lines; anything much larger is not one.
constexpr size_t kLargestCareFile = 256;

std::string careRefusal;

// Reads `word` then a blank and whole numbers parted by single blanks up to
// the line's end, each without sign or leading zero; false when the line is
// anything else.
bool Line(std::string_view& text, std::string_view word, int* values, int count) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    std::string_view line = text.substr(0, end);
    // The line is taken off before it is checked, so `text` has moved on even when the result is
    // false.
    text.remove_prefix(end + 1);
    if (line.substr(0, word.size()) != word) return false;
    line.remove_prefix(word.size());
    for (int i = 0; i < count; ++i) {
        if (line.empty() || line[0] != ' ') return false;
        line.remove_prefix(1);
        size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // Six digits keep the value at 999999 or less, so the sum below cannot overflow an int;
        // "0" passes, "07" does not.
        if (digits == 0 || digits > 6 || (digits > 1 && line[0] == '0')) return false;
        int value = 0;
        for (size_t k = 0; k < digits; ++k) value = value * 10 + (line[k] - '0');
        values[i] = value;
        line.remove_prefix(digits);
    }
    return line.empty();
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }
}  // namespace

bool ParseCare(std::string_view text, CareState* care, std::string* why) {
    auto refuse = [&](const char* reason) {
        *why = reason;
        return false;
    };
    const std::string_view tag = kCareTag;
    // The size is compared before the character after the tag is read, which keeps the index
    // inside `text`; "Kelvora care 10" fails on that character.
    if (text.substr(0, tag.size()) != tag || text.size() == tag.size() || text[tag.size()] != '\n')
        return refuse("it does not start with the line \"Kelvora care 1\"");
    text.remove_prefix(tag.size() + 1);
    int on = 0, feed[3] = {}, clean = 0;
    // The calls run left to right, each starting where the one before stopped, so the order of the
    // lines is fixed.
    if (!Line(text, "on", &on, 1) || !Line(text, "feed", feed, 3) || !Line(text, "clean", &clean, 1))
        return refuse("its lines are not \"on\", \"feed\" and \"clean\" with whole numbers");
    if (!text.empty()) return refuse("it goes on past its \"clean\" line");
    if (!Within(on, 0, 1)) return refuse("\"on\" is not 0 or 1");
    if (!Within(feed[0], 0, 99)) return refuse("the mix is not 0 to 99");
    if (!Within(feed[1], 0, kCareMostPellets)) return refuse("the pellets to feed are not 0 to 5000");
    if (!Within(feed[2], 1, kCareMostMinutes) || !Within(clean, 0, kCareMostMinutes))
        return refuse("a period is not 1 to 10080 minutes (the cleaning's may be 0, never)");
    // Nothing can be refused from here on, so *care is never left half filled.
    care->configured = true;
    care->on = on == 1;
    care->mix = feed[0];
    care->count = feed[1];
    care->everyMinutes = feed[2];
    care->cleanMinutes = clean;
    return true;
}

std::string FormatCare(const CareState& care) {
    char text[160];
    // With each number at an int's longest, 11 characters, this makes 79 characters, well within
    // the buffer.
    std::snprintf(text, sizeof text, "%s\non %d\nfeed %d %d %d\nclean %d\n", kCareTag, care.on ? 1 : 0, care.mix,
                  care.count, care.everyMinutes, care.cleanMinutes);
    return text;
}

std::string CarePath(const std::string& worldBase) { return worldBase + ".care"; }

CareRead ReadCareFile(const std::string& path, CareState* care, std::string* why) {
    // Tested first so that a world without the file is told apart from one whose file cannot be
    // read; *why stays untouched.
    if (!plat::PathExists(path.c_str())) return CareRead::Missing;
    std::string bytes;
    if (!plat::ReadRegularFile(path.c_str(), &bytes, why, kLargestCareFile)) return CareRead::Refused;
    return ParseCare(bytes, care, why) ? CareRead::Read : CareRead::Refused;
}

const std::string& LastCareRefusal() { return careRefusal; }
void NoteCareRefusal(const std::string& sentence) { careRefusal = sentence; }
