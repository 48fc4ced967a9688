/*
 * Turns the world's care settings into one line of text and draws it over the tank view, in the
 * alert colour while care is stopped.
 */
#include "views/care_line.h"

#include <cstdio>

#include "gfx/text_draw.h"
#include "sim/sim_state.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"

std::string CareLine(const CareState& care) {
    if (!care.on) return "";
    char text[128];
    if (care.stopped) {
        std::snprintf(text, sizeof text, "Care stopped: the world has no mix %d", care.mix);
        return text;
    }
    // Both parts start with their idle wording, so a count or cleaning time of 0 still reads as a
    // phrase.
    char feed[48] = "no feeding", clean[32] = "no cleaning";
    if (care.count > 0) std::snprintf(feed, sizeof feed, "mix %d, %d every %d min", care.mix, care.count, care.everyMinutes);
    if (care.cleanMinutes > 0) std::snprintf(clean, sizeof clean, "clean %d min", care.cleanMinutes);
    std::snprintf(text, sizeof text, "Care: %s, %s", feed, clean);
    return text;
}

void DrawCareLine(VEXEL* v) {
    const std::string line = CareLine(sim.care);
    if (line.empty()) return;
    DrawTextLabel(v, 10, 74, line.c_str(), 10, sim.care.stopped ? kPanelAlert : kPanelText);
}
