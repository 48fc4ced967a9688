// Text in the back buffer and in patterns. Every label is rendered into one
// reusable pattern slot, which is then drawn like any sprite.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "gfx/span_image.h"

struct DrawTarget;
struct TextSize;
struct VEXEL;

// The label last drawn at each place, by text, font and colour: most labels
// read the same frame after frame, and one that does costs the copy of its
// pixels.
struct LabelCache {
    struct Place {
        std::string key;       // text, font and colour of the last label here
        bool drawn = false;    // whether `image` holds it
        SpanImage image;
    };
    std::unordered_map<uint64_t, Place> places;   // by x and y
    std::string probe;      // the key being looked up, kept to spare an allocation
    uint64_t textStamp = 0; // the text pattern's change stamp after the last label made
};

struct TextState {
    int textPattern = -1;   // the text pattern's slot; -1 until the first label
    LabelCache cache;
};

// Draws `text` in `font` into `t` in colour `colour`: the glyphs of the cell
// whose top-left is (x, y) land one row lower, at (x, y + 1); nothing outside
// the target's clip rectangle is written.
void TextDraw2(DrawTarget* t, TextSize* font, int x, int y, const char* text, int colour);

// Renders `text` into the text pattern (16 pixels wider and taller than the
// text, background transparent) and returns its number, or -1 when the text
// cannot be measured or the pattern cannot be made.
int TextToPattern(TextSize* font, const char* text, int colour);
// Frees the text pattern's slot; the next label takes a slot anew.
void FreeTextPattern();

// A label in the back buffer with the text pattern's top-left corner at (x, y);
// `height` is the font's cell height. Nothing of it is drawn right of column
// `right` (exclusive).
constexpr int kNoRightEdge = 1 << 30;
void DrawTextLabel(VEXEL* v, int x, int y, const char* text, int height, int colour, int right = kNoRightEdge);

// A label as DrawTextLabel lays it out: its text, the place and height asked
// for, and the rectangle its glyph pixels cover in the back buffer (right and
// bottom exclusive; cut at the label's right edge but not to the buffer, so
// that a label running out of it shows). Without glyph pixels the rectangle is empty (left == right).
struct LaidOutLabel {
    const char* text;   // valid during the call
    int x, y, height;
    int left, top, right, bottom;
};
using LabelWatcher = void (*)(const LaidOutLabel& label);
// Every DrawTextLabel passes the watcher before it draws, so a test can see
// where each text lands. Null: none.
void WatchLabels(LabelWatcher watcher);

// "Pause" at (0, 0) of the back buffer in the screen's own font and colours:
// black glyphs on their white cell, the colours nearest to black and white in
// the buffer's palette.
void DrawPauseText(VEXEL* v);
