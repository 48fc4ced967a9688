#include "gfx/text_draw.h"

#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"


void TextDraw2(DrawTarget* t, TextSize* font, int x, int y, const char* text, int colour) {
    if (!t || !text) return;
    TextPaint(font, text, static_cast<int>(std::strlen(text)), *t, x, y + 1, colour);
}

int TextToPattern(TextSize* font, const char* text, int colour) {
    int cx = 0, cy = 0;
    if (!text || !TextExtent(font, text, static_cast<int>(std::strlen(text)), &cx, &cy)) return -1;
    // Pattern 0's colours are copied first: the text pattern may be slot 0
    // itself, which PatAlloc2 frees before it reads the colours.
    RgbQuad colours[256];
    const RgbQuad* first = PatColours(0);
    if (first) std::memcpy(colours, first, sizeof colours);
    DrawTarget target{};
    const int n = PatAlloc2(&target, gfx.text.textPattern, cx + 16, cy + 16, first ? colours : nullptr, 0, 0);
    gfx.text.textPattern = n;
    if (n >= 0) TextDraw2(&target, font, 0, 0, text, colour);
    PatFinish(&target, n);
    return n;
}

void DrawTextLabel(VEXEL* v, int x, int y, const char* text, int height, int colour) {
    const int n = TextToPattern(TextSizeFor(height), text, colour);
    if (n < 0) return;
    DrawTarget screen;
    if (!VexelTarget(&screen, v)) return;
    PatternDraw draw{};
    draw.pattern = n;
    draw.x = x;
    draw.y = y;
    PatDraw(&screen, &draw);
    ScreenUnlock(v);
}

namespace {
int NearestColour(const RgbQuad* colours, int red, int green, int blue) {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = colours[i].red - red, dg = colours[i].green - green, db = colours[i].blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}
}  // namespace

void DrawPauseText(VEXEL* v) {
    if (!v) return;
    DrawTarget* screen = ScreenGetDC(v);
    if (!screen) return;
    TextPaint(TextSizeFor(kDefaultTextHeight), "Pause", 5, *screen, 0, 0, NearestColour(v->colours, 0, 0, 0),
              NearestColour(v->colours, 255, 255, 255));
    ScreenReleaseDC(v);
}
