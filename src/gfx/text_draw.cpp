#include "gfx/text_draw.h"

#include <algorithm>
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

void FreeTextPattern() {
    if (gfx.text.textPattern < 0) return;
    PatFree(gfx.text.textPattern);
    gfx.text.textPattern = -1;
}

namespace {
// Labels stand at a few fixed places; beyond this many the places are
// forgotten and learnt anew.
constexpr size_t kPlacesKept = 512;

void MakeKey(std::string& key, const TextSize* font, const char* text, int colour) {
    key.assign(text);
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
}

bool Fits(const DrawTarget& t, int x, int y, int width, int height) {
    return x >= t.clipLeft && y >= t.clipTop && (int64_t)x + width <= t.clipRight &&
           (int64_t)y + height <= t.clipBottom;
}

uint64_t PlaceKey(int x, int y) { return (uint64_t)(uint32_t)x << 32 | (uint32_t)y; }

// The label just drawn into the text pattern at its place. A label that read
// the same there last time too is kept drawn; one whose text keeps changing
// (a count, an average) is not worth the keeping.
void Remember(LabelCache& cache, LabelCache::Place& place, int n, const DrawTarget& screen, int x, int y) {
    cache.textStamp = gfx.patterns.changes[n];
    if (place.key != cache.probe) {
        place.key = cache.probe;
        place.drawn = false;
        return;
    }
    const PatternSlot* s = PatSlotInUse(n);
    if (place.drawn || !s || !Fits(screen, x, y, s->width, s->height)) return;
    PatternDraw draw{};
    draw.pattern = n;
    draw.x = s->hotX;
    draw.y = s->hotY;
    place.image = CaptureDraw(draw, s->width, s->height);
    place.drawn = true;
}
}  // namespace

namespace {
LabelWatcher labelWatcher = nullptr;

void ShowToWatcher(TextSize* font, int x, int y, const char* text, int height, int right) {
    LaidOutLabel label{text, x, y, height, x, y, x, y};
    TextInk ink{};
    // The glyphs of the label's cell land one row below the pattern's top.
    if (TextInkBox(font, text, static_cast<int>(std::strlen(text)), &ink, right - x))
        label = {text, x, y, height, x + ink.left, y + 1 + ink.top, x + ink.right, y + 1 + ink.bottom};
    labelWatcher(label);
}
}  // namespace

void WatchLabels(LabelWatcher watcher) { labelWatcher = watcher; }

void DrawTextLabel(VEXEL* v, int x, int y, const char* text, int height, int colour, int right) {
    if (!text) return;
    TextSize* font = TextSizeFor(height);
    if (labelWatcher) ShowToWatcher(font, x, y, text, height, right);
    LabelCache& cache = gfx.text.cache;
    MakeKey(cache.probe, font, text, colour);
    if (cache.places.size() >= kPlacesKept) cache.places.clear();
    LabelCache::Place& place = cache.places[PlaceKey(x, y)];
    // What was kept serves only while the text pattern is as the last label
    // left it: whoever else frees or redraws that slot gets the label drawn
    // into it again, as without the cache.
    const int pattern = gfx.text.textPattern;
    const bool patternKept = pattern >= 0 && PatSlotInUse(pattern) && gfx.patterns.changes[pattern] == cache.textStamp;
    DrawTarget screen;
    if (patternKept && place.drawn && place.key == cache.probe) {
        if (!VexelTarget(&screen, v)) return;
        screen.clipRight = std::min(screen.clipRight, right);
        if (Fits(screen, x, y, place.image.width, place.image.height)) {
            place.image.Draw(screen, x, y);
            ScreenUnlock(v);
            return;
        }
        ScreenUnlock(v);
    }
    const int n = TextToPattern(font, text, colour);
    if (n < 0 || !VexelTarget(&screen, v)) return;
    screen.clipRight = std::min(screen.clipRight, right);
    Remember(cache, place, n, screen, x, y);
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
