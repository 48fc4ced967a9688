// The program's one typeface, rendered with FreeType in monochrome: the back
// buffer holds palette indices, so a glyph pixel is either the text colour or
// left alone. The face is loaded once from the embedded font; each height is
// set up once and its glyphs are rendered once, on first use, so drawing a
// label every frame costs only the copying of cached glyph masks.
#pragma once
#include <cstdint>

#include "gfx/pattern_table.h"

// Heights are cell heights in pixels (ascent plus descent), as the size of a
// GDI font given with a positive height.
constexpr int kMaxTextHeight = 512;
constexpr int kDefaultTextHeight = 16;   // the screen's own font, used where no height is chosen

struct TextSize;   // one height of the face with its cached glyphs
struct FT_LibraryRec_;
struct FT_FaceRec_;

struct TextFonts {
    bool tried = false;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    int cellUnits = 0;               // ascent + descent in font units
    int ascentUnits = 0;
    TextSize* sizes[kMaxTextHeight + 1] = {};
};

// The size for a cell height (0 = the default height, a negative height counts
// as its magnitude), or null when the font cannot be had or the height is above
// kMaxTextHeight.
TextSize* TextSizeFor(int height);
int TextCellHeight(const TextSize* size);
// The baseline's row inside the cell, 0 without a size.
int TextAscent(const TextSize* size);

// Texts are UTF-8, one glyph a character; a byte that starts no character
// is drawn as its Latin-1 letter (see platform/utf8_text.h).
//
// The extent of `length` bytes of text: the sum of the advances by the cell
// height. False when there is no size.
bool TextExtent(TextSize* size, const char* text, int length, int* cx, int* cy);

// The rectangle the glyph pixels of `length` bytes of text cover, relative to
// the cell's top-left and cut to the cell as painting cuts them (right and
// bottom exclusive). False when there is no size or no glyph pixel.
struct TextInk {
    int left, top, right, bottom;
};
// Only the cell's first `columns` columns count, as a label cut there shows.
bool TextInkBox(TextSize* size, const char* text, int length, TextInk* ink, int columns = 1 << 30);

// The largest cell height, at most `height`, at which the text's extent is no
// wider than `width`; kMinFittedHeight when even that is wider, and `height`
// when the font cannot be had.
constexpr int kMinFittedHeight = 7;
int TextHeightToFit(const char* text, int height, int width);

// Paints the text's cell with its top-left corner at (x, top) into an 8-bit
// target, writing only inside the target's clip rectangle: glyph pixels become
// `colour`; with a background of 0 to 255 the rest of the cell becomes that,
// otherwise it is left as it was. Glyph parts outside the cell are cut, as the
// cell is all a text bitmap holds.
void TextPaint(TextSize* size, const char* text, int length, const DrawTarget& t, int x, int top, int colour,
               int background = -1);

// Drops the face and every cached size (tests use it to load the font again).
void TextFontsRelease();
