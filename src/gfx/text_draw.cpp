#include "gfx/text_draw.h"

#include <cstdint>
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

namespace {
constexpr size_t kLabelsKept = 512;

void MakeKey(std::string& key, const TextSize* font, const char* text, int colour) {
    key.assign(text);
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
}

bool Inside(const DrawTarget& t, int x, int y, const SpanImage& image) {
    return x >= t.clipLeft && y >= t.clipTop && (int64_t)x + image.width <= t.clipRight &&
           (int64_t)y + image.height <= t.clipBottom;
}

// The label as the text pattern drew it, for the next time it reads the same;
// only a label that fits where it is drawn, since only such a one is served.
void Keep(LabelCache& cache, int n, const DrawTarget& screen, int x, int y) {
    const PatternSlot* s = PatSlotInUse(n);
    if (!s || x < screen.clipLeft || y < screen.clipTop || (int64_t)x + s->width > screen.clipRight ||
        (int64_t)y + s->height > screen.clipBottom)
        return;
    if (cache.labels.size() >= kLabelsKept) cache.labels.clear();
    PatternDraw draw{};
    draw.pattern = n;
    draw.x = s->hotX;
    draw.y = s->hotY;
    cache.labels[cache.probe] = CaptureDraw(draw, s->width, s->height);
    cache.textStamp = gfx.patterns.changes[n];
}
}  // namespace

void DrawTextLabel(VEXEL* v, int x, int y, const char* text, int height, int colour) {
    if (!text) return;
    TextSize* font = TextSizeFor(height);
    LabelCache& cache = gfx.text.cache;
    MakeKey(cache.probe, font, text, colour);
    // What was kept serves only while the text pattern is as the last label
    // left it: whoever else frees or redraws that slot gets the label drawn
    // into it again, as without the cache.
    const int pattern = gfx.text.textPattern;
    const bool patternKept = pattern >= 0 && PatSlotInUse(pattern) && gfx.patterns.changes[pattern] == cache.textStamp;
    const auto kept = patternKept ? cache.labels.find(cache.probe) : cache.labels.end();
    DrawTarget screen;
    if (kept != cache.labels.end()) {
        if (!VexelTarget(&screen, v)) return;
        if (Inside(screen, x, y, kept->second)) {
            kept->second.Draw(screen, x, y);
            ScreenUnlock(v);
            return;
        }
        ScreenUnlock(v);
    }
    const int n = TextToPattern(font, text, colour);
    if (n < 0 || !VexelTarget(&screen, v)) return;
    Keep(cache, n, screen, x, y);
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
