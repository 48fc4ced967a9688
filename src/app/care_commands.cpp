// The automatic care dialog.
#include <cstdio>

#include "app/commands.h"
#include "platform/platform.h"
#include "sim/sim_state.h"

namespace {
// Lets the user set, change or turn off automatic care. SetCare fills four text fields from the
// care in force or from defaults, and shows the form until it is accepted, dismissed or answered
// with Care Off. ParseCareFields turns the texts into numbers, and only a full set of valid ones
// reaches TakeCare.
const char kCaption[] = "Automatic Care";

// A whole number from `lowest` to `highest`, digits only with blanks around.
bool Whole(const char* text, int lowest, int highest, int* out) {
    while (*text == ' ') ++text;
    long value = 0;
    int digits = 0;
    // Digits past the seventh are counted but not added, so a long entry cannot overflow value;
    // the count then refuses it.
    for (; *text >= '0' && *text <= '9'; ++text, ++digits)
        if (digits < 7) value = value * 10 + (*text - '0');
    while (*text == ' ') ++text;
    // Refuses an empty field, a sign, anything after the trailing blanks ("1 2") and more than six
    // digits, leading zeros included: "007" is 7, "0000007" is refused.
    if (digits == 0 || digits > 6 || *text || value < lowest || value > highest) return false;
    *out = (int)value;
    return true;
}
}  // namespace

// All four texts are read into locals first, so a refusal leaves care untouched. With no mixes the
// highest mix is -1 and every entry is refused.
bool ParseCareFields(const char* const (&texts)[4], int mixCount, CareState* care) {
    int mix = 0, count = 0, every = 0, clean = 0;
    if (!Whole(texts[0], 0, mixCount - 1, &mix) || !Whole(texts[1], 0, kCareMostPellets, &count) ||
        !Whole(texts[2], 1, kCareMostMinutes, &every) || !Whole(texts[3], 0, kCareMostMinutes, &clean))
        return false;
    care->mix = mix;
    care->count = count;
    care->everyMinutes = every;
    care->cleanMinutes = clean;
    return true;
}

void SetCare() {
    const CareState& care = sim.care;
    const bool set = care.configured;
    char texts[4][16];
    std::snprintf(texts[0], sizeof texts[0], "%d", set ? care.mix : sim.substances.currentRecipe);
    std::snprintf(texts[1], sizeof texts[1], "%d", set ? care.count : 20);
    std::snprintf(texts[2], sizeof texts[2], "%d", set ? care.everyMinutes : 5);
    std::snprintf(texts[3], sizeof texts[3], "%d", set ? care.cleanMinutes : 10);
    // The fields point into texts, so what was typed is still there when the form returns after a
    // warning.
    plat::FormField fields[4] = {{"Mix", texts[0], sizeof texts[0]},
                                 {"Pellets", texts[1], sizeof texts[1]},
                                 {"Every (minutes)", texts[2], sizeof texts[2]},
                                 {"Clean every (minutes)", texts[3], sizeof texts[3]}};
    for (;;) {
        const int answer = plat::FormDialog(kCaption,
                                            "Feeds a mix and cleans the water\n"
                                            "by the tank's clock while it runs.\n"
                                            "0 pellets feeds none; clean 0, never.",
                                            fields, 4, "Care On", "Care Off");
        if (answer == plat::AnswerDiscard) {
            TurnCareOff();
            return;
        }
        if (answer != plat::AnswerOk) return;
        // Works on a copy, so that sim.care stays as it is until TakeCare and members without a
        // field carry over.
        CareState wanted = care;
        const char* const typed[4] = {texts[0], texts[1], texts[2], texts[3]};
        if (ParseCareFields(typed, sim.substances.mixCount, &wanted)) {
            wanted.configured = wanted.on = true;
            TakeCare(wanted);
            return;
        }
        char text[256];
        // The limits for pellets and minutes are written out here, while the check uses constants;
        // change both together.
        std::snprintf(text, sizeof text,
                      "Each field takes a whole number: the mix 0 to %d,\n"
                      "the pellets 0 to 5000, feeding every 1 to 10080\n"
                      "minutes and cleaning every 0 (never) to 10080.",
                      sim.substances.mixCount - 1);
        plat::MessageBox(text, kCaption, plat::BoxOk, plat::IconWarning);
    }
}
