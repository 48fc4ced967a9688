/*
 * Turns UTF-8 text into one-byte-per-pixel glyph masks through FreeType, and measures or paints
 * with them. TextSizeFor loads the face on first need and keeps one TextSize per height in
 * gfx.fonts. Extent, ink box and painting then walk the text with NextGlyph, which renders a glyph
 * into the size's store the first time it is met. The sizes share one face, so its active size is
 * switched before it is scaled or rendered from. Pointers from TextSizeFor are dead after
 * TextFontsRelease.
 */
#include "gfx/text_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "gfx/gfx_state.h"
#include "platform/vexel_error.h"
#include "platform/platform.h"
#include "platform/utf8_text.h"

struct TextGlyph {
    int16_t left = 0, top = 0;       // mask position: pen x + left, cell row top
    int16_t width = 0, rows = 0;
    int16_t advance = 0;              // pen movement in whole pixels
    bool loaded = false;
    uint32_t mask = 0;                // offset of width x rows bytes (0 or 1) in the size's store
};

// Owned by gfx.fonts.sizes. Glyph records refer to `store` by offset, so it can grow while text is
// walked; a pointer into it lasts only until the next glyph is loaded.
struct TextSize {
    FT_Size ftSize = nullptr;
    int height = 0;
    int ascent = 0;                  // baseline row inside the cell
    TextGlyph glyphs[256];           // the first 256 code points, looked up directly
    std::unordered_map<char32_t, TextGlyph> wider;   // the rest, as they are met
    std::vector<uint8_t> store;      // glyph masks, one byte per pixel
};

namespace {


bool LoadFace() {
    if (gfx.fonts.tried) return gfx.fonts.face != nullptr;
    // Set before the first step that can fail, so a missing or broken font is reported once and
    // not at each label; TextFontsRelease clears it.
    gfx.fonts.tried = true;
    size_t bytes = 0;
    const uint8_t* data = plat::ResourceFind("FONT", "DEJAVUSANS", &bytes);
    if (!data || bytes == 0) {
        VexelError(-1, "TextFont DEJAVUSANS");
        return false;
    }
    if (FT_Init_FreeType(&gfx.fonts.library) != 0) {
        VexelError(-3, "TextFont");
        return false;
    }
    // The classic TrueType interpreter runs the font's own instructions in
    // both directions; in monochrome that snaps stems to whole pixels and gives
    // the cleanest small glyphs.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(gfx.fonts.library, "truetype", "interpreter-version", &interpreter);
    // FreeType reads the font from `data` while the face lives and makes no copy, so the bytes
    // must outlast it.
    if (FT_New_Memory_Face(gfx.fonts.library, data, static_cast<FT_Long>(bytes), 0, &gfx.fonts.face) != 0) {
        VexelError(-4, "TextFont DEJAVUSANS");
        FT_Done_FreeType(gfx.fonts.library);
        gfx.fonts.library = nullptr;
        gfx.fonts.face = nullptr;
        return false;
    }
    // A GDI cell is the Windows ascent plus descent of the OS/2 table.
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(gfx.fonts.face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        gfx.fonts.ascentUnits = os2->usWinAscent;
        gfx.fonts.cellUnits = os2->usWinAscent + os2->usWinDescent;
    } else {
        gfx.fonts.ascentUnits = gfx.fonts.face->ascender;
        gfx.fonts.cellUnits = gfx.fonts.face->ascender - gfx.fonts.face->descender;
    }
    // TextSizeFor divides by cellUnits, so it must end up above zero; with the ascent equal to the
    // cell, the baseline falls on the cell's lower edge.
    if (gfx.fonts.cellUnits <= 0) gfx.fonts.cellUnits = gfx.fonts.ascentUnits = gfx.fonts.face->units_per_EM;
    return true;
}

// A character the face lacks is drawn as the replacement character, so a
// name never loses a letter unseen.
constexpr char32_t kReplacement = 0xFFFD;

void LoadGlyph(TextSize* size, TextGlyph& g, char32_t code) {
    // Marked even when rendering fails below: such a glyph stays blank with no advance and is not
    // tried again.
    g.loaded = true;
    FT_Activate_Size(size->ftSize);
    FT_UInt index = FT_Get_Char_Index(gfx.fonts.face, code);
    if (index == 0) index = FT_Get_Char_Index(gfx.fonts.face, kReplacement);
    if (FT_Load_Glyph(gfx.fonts.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return;
    FT_GlyphSlot slot = gfx.fonts.face->glyph;
    // FreeType counts advances in 1/64 pixel; adding 32 rounds to the nearest pixel, so 415 gives
    // 6 and 416 gives 7. It is set before the return for empty bitmaps, so a space still moves the
    // pen.
    g.advance = static_cast<int16_t>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO || bm.width == 0 || bm.rows == 0) return;
    g.left = static_cast<int16_t>(slot->bitmap_left);
    g.top = static_cast<int16_t>(size->ascent - slot->bitmap_top);
    g.width = static_cast<int16_t>(bm.width);
    g.rows = static_cast<int16_t>(bm.rows);
    g.mask = static_cast<uint32_t>(size->store.size());
    size->store.resize(size->store.size() + bm.width * bm.rows);
    uint8_t* out = size->store.data() + g.mask;
    for (unsigned r = 0; r < bm.rows; ++r) {
        const unsigned char* in = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        // Eight pixels to a byte, leftmost in the high bit: column 10 is bit 5 of byte 1. Rows are
        // stepped by pitch, as they may be padded.
        for (unsigned c = 0; c < bm.width; ++c) *out++ = (in[c >> 3] >> (7 - (c & 7))) & 1;
    }
}

inline const TextGlyph& Glyph(TextSize* size, char32_t code) {
    // Indexing `wider` adds an empty record for a new character; an unordered_map keeps references
    // to its elements valid when it grows, so the result can be returned by reference.
    TextGlyph& g = code < 256 ? size->glyphs[code] : size->wider[code];
    if (!g.loaded) LoadGlyph(size, g, code);
    return g;
}

// The glyph of the character at text[*at], moving *at past it.
inline const TextGlyph& NextGlyph(TextSize* size, const char* text, int length, int* at) {
    const unsigned char first = (unsigned char)text[*at];
    if (first < 0x80) {   // most labels are ASCII throughout
        ++*at;
        TextGlyph& g = size->glyphs[first];
        if (!g.loaded) LoadGlyph(size, g, first);
        return g;
    }
    char32_t code;
    *at += (int)plat::NextCharacter(text + *at, (size_t)(length - *at), &code);
    return Glyph(size, code);
}

}  // namespace

TextSize* TextSizeFor(int height) {
    if (height == 0) height = kDefaultTextHeight;
    if (height < 0) height = -height;
    if (height > kMaxTextHeight || !LoadFace()) return nullptr;
    if (TextSize* cached = gfx.fonts.sizes[height]) return cached;
    auto* size = new TextSize;
    if (FT_New_Size(gfx.fonts.face, &size->ftSize) != 0) {
        delete size;
        return nullptr;
    }
    // FT_Set_Char_Size acts on the face's active size, and a new size is not active by itself.
    // With 2048 units per em and a cell of 2400, height 16 gives (16 * 64 * 2048 + 1200) / 2400 =
    // 874 in 1/64 pixel, an em of about 13.7 pixels.
    FT_Activate_Size(size->ftSize);
    // Scale the em so that the cell comes out at exactly `height` pixels.
    FT_F26Dot6 em = static_cast<FT_F26Dot6>(
        (static_cast<int64_t>(height) * 64 * gfx.fonts.face->units_per_EM + gfx.fonts.cellUnits / 2) / gfx.fonts.cellUnits);
    if (FT_Set_Char_Size(gfx.fonts.face, 0, em, 72, 72) != 0) {
        FT_Done_Size(size->ftSize);
        delete size;
        return nullptr;
    }
    size->height = height;
    size->ascent = static_cast<int>((static_cast<int64_t>(height) * gfx.fonts.ascentUnits + gfx.fonts.cellUnits / 2) /
                                    gfx.fonts.cellUnits);
    gfx.fonts.sizes[height] = size;
    return size;
}

int TextCellHeight(const TextSize* size) { return size ? size->height : 0; }

int TextAscent(const TextSize* size) { return size ? size->ascent : 0; }

bool TextExtent(TextSize* size, const char* text, int length, int* cx, int* cy) {
    if (!size) return false;
    int width = 0;
    for (int at = 0; at < length;) width += NextGlyph(size, text, length, &at).advance;
    *cx = width;
    *cy = size->height;
    return true;
}

bool TextInkBox(TextSize* size, const char* text, int length, TextInk* ink, int columns) {
    if (!size) return false;
    int cx = 0, cy = 0;
    TextExtent(size, text, length, &cx, &cy);
    cx = std::min(cx, columns);
    // Starts inside out, left at the cell's right edge and right at 0, so the first set pixel
    // fixes all four sides and a text without one leaves left >= right.
    TextInk box{std::max(cx, 0), cy, 0, 0};
    int pen = 0;
    for (int at = 0; at < length;) {
        const TextGlyph& g = NextGlyph(size, text, length, &at);
        // A blank's mask may have a size and no pixel set: only set pixels count.
        const uint8_t* mask = size->store.data() + g.mask;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.width; ++c) {
                const int x = pen + g.left + c, y = g.top + r;
                if (!mask[r * g.width + c] || x < 0 || x >= cx || y < 0 || y >= cy) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        pen += g.advance;
    }
    if (box.left >= box.right) return false;
    *ink = box;
    return true;
}

// Walks down one pixel at a time and measures each height, because advances rounded to whole
// pixels do not scale in proportion. Each height tried stays cached as a TextSize.
int TextHeightToFit(const char* text, int height, int width) {
    const int length = static_cast<int>(std::strlen(text));
    for (int h = height; h >= kMinFittedHeight; --h) {
        int cx = 0, cy = 0;
        if (!TextExtent(TextSizeFor(h), text, length, &cx, &cy)) return height;
        if (cx <= width) return h;
    }
    return kMinFittedHeight;
}

void TextPaint(TextSize* size, const char* text, int length, const DrawTarget& t, int x, int top, int colour,
               int background) {
    if (!size) return;
    int cx = 0, cy = 0;
    TextExtent(size, text, length, &cx, &cy);
    // What may be written: the cell, inside the clip rectangle.
    const int left = std::max(t.clipLeft, x), right = std::min(t.clipRight, x + cx);
    const int upper = std::max(t.clipTop, top), lower = std::min(t.clipBottom, top + cy);
    if (left >= right || upper >= lower) return;
    const uint8_t ink = static_cast<uint8_t>(colour);
    if (background >= 0 && background <= 255) {
        for (int y = upper; y < lower; ++y)
            std::fill_n(t.base + t.offset + y * t.step + left, right - left, static_cast<uint8_t>(background));
    }
    int pen = x;
    for (int at = 0; at < length;) {
        const TextGlyph& g = NextGlyph(size, text, length, &at);
        const int gx = pen + g.left, gy = top + g.top;
        // Moved on before the clip test, so a glyph that is skipped still holds its place.
        pen += g.advance;
        // The mask columns that fall in the clipped cell: with left 10, right 14, gx 8 and a width
        // of 8, columns 2 to 5 are drawn.
        const int c0 = std::max(left - gx, 0), c1 = std::min<int>(right - gx, g.width);
        const int r0 = std::max(upper - gy, 0), r1 = std::min<int>(lower - gy, g.rows);
        if (c0 >= c1 || r0 >= r1) continue;
        const uint8_t* mask = size->store.data() + g.mask;
        for (int r = r0; r < r1; ++r) {
            const uint8_t* m = mask + r * g.width;
            uint8_t* d = t.base + t.offset + (gy + r) * t.step + gx;
            for (int c = c0; c < c1; ++c)
                if (m[c]) d[c] = ink;
        }
    }
}

void TextFontsRelease() {
    for (TextSize*& size : gfx.fonts.sizes) {
        delete size;   // FT_Done_Face below releases the FreeType sizes
        size = nullptr;
    }
    // The face goes before the library that made it; the reset then clears `tried`, so the next
    // TextSizeFor loads the font again.
    if (gfx.fonts.face) FT_Done_Face(gfx.fonts.face);
    if (gfx.fonts.library) FT_Done_FreeType(gfx.fonts.library);
    gfx.fonts = TextFonts{};
}
