// A hand-made pixel font for the words on buttons: capitals 6 pixels high,
// small letters 4, readable at 1:1 inside a 10-pixel button strip.
#pragma once
#include "art_image.h"

namespace art {

constexpr int kGlyphHeight = 6;
int TextWidth(const char* text);
// Draws `text` with the top of its capitals at row y; a `shadow` colour other
// than 0 is painted one pixel below-right first.
void DrawText(Image& im, int x, int y, const char* text, int colour, int shadow = 0);
// The same, centred on column cx.
void DrawTextCentred(Image& im, int cx, int y, const char* text, int colour, int shadow = 0);

}  // namespace art
