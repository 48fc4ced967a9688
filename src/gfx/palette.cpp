// The logical palette built from a colour table, and the colour cube.
#include <algorithm>

#include "gfx/gfx_state.h"
#include "gfx/vexel.h"

void BuildIdentityPalette(RgbQuad* table, int writeBack) {
    LogPalette& pal = gfx.screen.logicalPalette;
    pal.version = 0x300;
    pal.count = 256;
    // An 8-bit desktop in a window keeps twenty colours of its own; a deeper
    // display (or a full-screen surface) takes the whole table.
    const int s = gfx.screen.displayBitsPerPixel <= 8 && !gfx.screen.fullScreenOwner ? 10 : 0;
    if (s == 10) {
        for (int k = 0; k < 20; ++k) {
            const int i = k < 10 ? k : 236 + k;
            const RgbQuad& c = gfx.screen.staticColours[k];
            pal.entries[i] = PaletteEntry{c.red, c.green, c.blue, 0};
            if (writeBack) {
                table[i].red = c.red;
                table[i].green = c.green;
                table[i].blue = c.blue;
            }
        }
    }
    for (int i = s; i <= 255 - s; ++i)
        pal.entries[i] = PaletteEntry{table[i].red, table[i].green, table[i].blue, kPaletteNoCollapse};
    if (s != 10) return;
    // Colours equal to the four statics a user may change would be merged
    // with them by the display; each copy is nudged in blue to stay distinct.
    const int statics[4] = {8, 9, 246, 247};
    RgbQuad kept[4];
    for (int k = 0; k < 4; ++k) kept[k] = table[statics[k]];
    int copies[4] = {0, 0, 0, 0};
    auto same = [](const RgbQuad& a, const RgbQuad& b) {
        return a.blue == b.blue && a.green == b.green && a.red == b.red && a.reserved == b.reserved;
    };
    for (int i = 10; i <= 245; ++i) {
        for (int k = 0; k < 4; ++k) {
            if (!same(table[i], kept[k])) continue;
            const int n = ++copies[k];
            const int blue = table[i].blue;
            const uint8_t nudged = (uint8_t)(blue < n ? blue + n : blue - n);
            pal.entries[i].blue = nudged;
            if (writeBack) table[i].blue = nudged;
            break;
        }
    }
}

int CubeColour(int r, int g, int b) {
    auto level = [](int v) {
        // floor(v / 50 + 0.5), held to the cube
        long long q = ((long long)v + 25) / 50;
        if ((long long)v + 25 < 0 && ((long long)v + 25) % 50 != 0) --q;
        return (int)std::clamp(q, 0LL, 5LL);
    };
    return 24 + 36 * level(r) + 6 * level(g) + level(b);
}
