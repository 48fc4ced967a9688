// A world's automatic care, kept beside its index in a small file of its own
// (BASE.care): whether it is on, the mix fed, how much and how often, and how
// often the water is cleaned, in minutes of tank time. A world without the
// file has care off.
//
//     Kelvora care 1
//     on 1
//     feed MIX COUNT EVERY_MINUTES
//     clean EVERY_MINUTES        (0: never)
#pragma once
#include <string>
#include <string_view>

#include "platform/safe_file.h"
#include "sim/care_schedule.h"

constexpr const char* kCareTag = "Kelvora care 1";

// The settings in `text` into *care (its schedule untouched); false with the
// reason, and *care as it was, for anything but the four lines above with
// values within the care limits.
bool ParseCare(std::string_view text, CareState* care, std::string* why);
// The text ParseCare reads back as the settings of `care`.
std::string FormatCare(const CareState& care);

// The care file's name for a world's base path.
std::string CarePath(const std::string& worldBase);

// What reading a world's care file found: nothing (care off), settings, or
// a damaged file (care off, with the reason).
enum class CareRead { Missing, Read, Refused };
CareRead ReadCareFile(const std::string& path, CareState* care, std::string* why);

// The refusal of the care file of the world loaded last, as a sentence for a
// box; empty when it was read or missing.
const std::string& LastCareRefusal();
void NoteCareRefusal(const std::string& sentence);
