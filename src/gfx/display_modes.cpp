// The display's modes and the choice of one for a buffer.
#include <cstdint>

#include "gfx/full_screen.h"
#include "gfx/gfx_state.h"
#include "platform/platform.h"

void ListDisplayModes() {
    FullScreenState& f = gfx.fullScreen;
    if (f.modeCount > 0) return;
    // Every depth will do, since the 8-bit buffer is converted when it is
    // presented; a size listed again (another depth or rate) adds nothing.
    const int count = plat::DisplayModeCount();
    for (int i = 0; i < count && f.modeCount < kModeListSize; ++i) {
        plat::DisplayMode m;
        if (!plat::DisplayModeGet(i, &m)) continue;
        bool known = false;
        for (int k = 0; k < f.modeCount; ++k) known = known || (f.modes[k].width == m.width && f.modes[k].height == m.height);
        if (!known) f.modes[f.modeCount++] = ModeSize{m.width, m.height};
    }
}

namespace {
// One pass: an exact mode at once, else (unless exact-only) the smallest one
// that holds the size and stays below the area limit (0 = none).
bool Search(uint32_t w, uint32_t h, uint64_t areaLimit, bool exactOnly, ModeSize* out, bool* exact) {
    const FullScreenState& f = gfx.fullScreen;
    bool found = false;
    uint64_t bestArea = 0;
    *exact = false;
    for (int i = 0; i < f.modeCount; ++i) {
        const uint32_t mw = (uint32_t)f.modes[i].width, mh = (uint32_t)f.modes[i].height;
        if (mw == w && mh == h) {
            *out = f.modes[i];
            *exact = true;
            return true;
        }
        if (exactOnly || mw < w || mh < h) continue;
        const uint64_t area = (uint64_t)mw * mh;
        if (areaLimit && area >= areaLimit) continue;
        if (!found || area < bestArea) {
            *out = f.modes[i];
            bestArea = area;
            found = true;
        }
    }
    return found;
}
}  // namespace

bool ChooseDisplayMode(int width, int height, int* scale, bool exactOnly, ModeSize* out) {
    bool exact = false;
    ModeSize best{};
    const bool found = Search((uint32_t)width, (uint32_t)height, 0, exactOnly, &best, &exact);
    if (exact) {
        *scale = 1;
        *out = best;
        return true;
    }
    if (*scale == 1) {
        if (found) *out = best;
        return found;
    }
    const uint32_t sw = *scale == 0 ? (uint32_t)width / 2 : (uint32_t)width * *scale;
    const uint32_t sh = *scale == 0 ? (uint32_t)height / 2 : (uint32_t)height * *scale;
    return Search(sw, sh, 2 * (uint64_t)sw * sh, exactOnly, out, &exact);
}
