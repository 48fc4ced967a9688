// The automatic care dialog.
#include <cstdio>

#include "app/commands.h"
#include "platform/platform.h"
#include "sim/sim_state.h"

namespace {
const char kCaption[] = "Automatic Care";
const char kLabel[] = "Mix, pellets, every min, clean min";

// A whole number from 0 to 999999 without sign at *at, then blanks.
bool Number(const char*& at, int* value) {
    while (*at == ' ') ++at;
    int digits = 0;
    long n = 0;
    for (; *at >= '0' && *at <= '9'; ++at, ++digits)
        if (digits < 7) n = n * 10 + (*at - '0');
    if (digits == 0 || digits > 6) return false;
    *value = (int)n;
    return true;
}

bool Blank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}
}  // namespace

bool ParseCareLine(const char* text, CareState* care) {
    int mix = 0, count = 0, every = 0, clean = 0;
    const char* at = text;
    if (!Number(at, &mix) || !Number(at, &count) || !Number(at, &every) || !Number(at, &clean) || !Blank(at))
        return false;
    if (mix > 99 || count > kCareMostPellets || every < 1 || every > kCareMostMinutes || clean > kCareMostMinutes)
        return false;
    care->mix = mix;
    care->count = count;
    care->everyMinutes = every;
    care->cleanMinutes = clean;
    return true;
}

void SetCare() {
    CareState& care = sim.care;
    char line[64];
    if (care.configured)
        std::snprintf(line, sizeof line, "%d %d %d %d", care.mix, care.count, care.everyMinutes, care.cleanMinutes);
    else
        std::snprintf(line, sizeof line, "%d 20 5 10", sim.substances.currentRecipe);
    for (;;) {
        if (!plat::TextDialog(kCaption, kLabel, line, sizeof line)) return;
        if (Blank(line)) {
            care.on = false;
            care.configured = true;
            return;
        }
        CareState wanted = care;
        if (ParseCareLine(line, &wanted) && wanted.mix < sim.substances.mixCount) {
            wanted.configured = wanted.on = true;
            care = wanted;
            RestartCare(care);
            return;
        }
        char text[256];
        std::snprintf(text, sizeof text,
                      "Type four whole numbers: the mix (0 to %d), the pellets\n"
                      "to feed (0 to 5000), every how many minutes (1 to 10080)\n"
                      "and every how many minutes to clean (0: never).",
                      sim.substances.mixCount - 1);
        plat::MessageBox(text, kCaption, plat::BoxOk, plat::IconWarning);
    }
}
