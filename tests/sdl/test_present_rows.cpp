// Picture rows land in window surfaces of every depth and channel order as
// the palette's colours, byte for byte as SDL itself would fill those pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_pixels.h"

namespace {
TEST(PresentRows, EveryDepthShowsThePaletteColours) {
    uint32_t palette[256];
    for (uint32_t i = 0; i < 256; ++i) palette[i] = (i * 0x3B1F07u + 0x102030u) & 0xFFFFFFu;
    uint8_t picture[16];
    for (int i = 0; i < 16; ++i) picture[i] = (uint8_t)(i * 17 + 3);
    const uint32_t formats[] = {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_BGR565, SDL_PIXELFORMAT_RGB555,
                                SDL_PIXELFORMAT_RGB24,  SDL_PIXELFORMAT_BGR24,  SDL_PIXELFORMAT_RGB888,
                                SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888};
    struct Placement { int x, from, to, scale; } placements[] = {
        {0, 0, 16, 1},    // one to one
        {5, 2, 12, 1},    // part of a row, further right
        {3, 1, 16, 1},    // eight at once and then seven one by one
        {-3, 3, 16, 2},   // doubled, starting left of the surface
        {1, 3, 31, 2},    // doubled, from and to halfway through a square
        {0, 0, 39, 3},    // tripled, the last square cut short
        {2, 5, 35, 3},    // tripled, cut at both ends
        {1, 0, 8, 0},     // halved: every other picture pixel
    };
    for (uint32_t format : formats) {
        for (const Placement& p : placements) {
            const char* name = SDL_GetPixelFormatName(format);
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 1, 0, format);
            SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 40, 1, 0, format);
            ASSERT_TRUE(surface && expected) << name;
            // Pixels outside the span keep what was there.
            const uint32_t background = SDL_MapRGB(surface->format, 0x12, 0x34, 0x56);
            SDL_FillRect(surface, nullptr, background);
            SDL_FillRect(expected, nullptr, background);
            for (int ox = p.from; ox < p.to; ++ox) {
                uint32_t c = palette[picture[p.scale == 1 ? ox : p.scale == 0 ? ox * 2 : ox / p.scale]];
                SDL_Rect pixel{p.x + ox, 0, 1, 1};
                SDL_FillRect(expected, &pixel, SDL_MapRGB(expected->format, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
            }
            uint32_t mapped[256];
            plat::sdl::MapPalette(surface->format, palette, mapped);
            plat::sdl::RowWriter write = plat::sdl::RowWriterFor(surface->format->BytesPerPixel);
            ASSERT_NE(write, nullptr) << name;
            write((uint8_t*)surface->pixels, p.x, picture, p.from, p.to, p.scale, mapped);
            const int bytes = surface->format->BytesPerPixel;
            for (int sx = 0; sx < surface->w; ++sx) {
                EXPECT_EQ(std::memcmp((uint8_t*)surface->pixels + sx * bytes, (uint8_t*)expected->pixels + sx * bytes,
                                      bytes),
                          0)
                    << name << ", picture at x " << p.x << ", scale " << p.scale << ": surface pixel " << sx;
            }
            SDL_FreeSurface(surface);
            SDL_FreeSurface(expected);
        }
    }
}

// The changed part of a row is found from both ends, block by block and then
// byte by byte, whatever the row's length and the places of the changes (on
// either side of a block's edge, too).
TEST(PresentRows, TheChangedSpanRunsFromTheFirstToTheLastDifference) {
    struct Case { int n; std::vector<int> changed; int first, end; } cases[] = {
        {400, {}, -1, -1},       {400, {0}, 0, 1},         {400, {399}, 399, 400},
        {400, {7, 8}, 7, 9},     {400, {3, 250}, 3, 251},  {5, {2}, 2, 3},
        {13, {0, 12}, 0, 13},    {16, {8}, 8, 9},          {1, {0}, 0, 1},
        {32, {15, 16}, 15, 17},  {48, {47}, 47, 48},       {17, {16}, 16, 17},
        {400, {16, 383}, 16, 384}, {400, {100, 101, 102}, 100, 103}, {31, {0, 30}, 0, 31},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> a(c.n, 7), b(c.n, 7);
        for (int i : c.changed) b[i] = 9;
        int first = -1, end = -1;
        EXPECT_EQ(plat::sdl::ChangedSpan(a.data(), b.data(), c.n, &first, &end), !c.changed.empty()) << c.n;
        EXPECT_EQ(first, c.first) << c.n;
        EXPECT_EQ(end, c.end) << c.n;
    }
}

// An enlarged row lands in each of its surface rows that lies inside the
// surface, and nowhere else: rows above, below and beside keep their pixels.
TEST(PresentRows, AnEnlargedRowFillsItsRowsInsideTheSurfaceOnly) {
    uint32_t palette[256];
    for (uint32_t i = 0; i < 256; ++i) palette[i] = i * 0x010101u;
    const uint8_t picture[4] = {10, 20, 30, 40};
    struct Case { int top, rows; std::vector<int> written; } cases[] = {
        {2, 3, {2, 3, 4}}, {-1, 3, {0, 1}}, {6, 3, {6, 7}}, {-5, 3, {}}, {8, 2, {}},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 14, 8, 0, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0xFF0000FFu);
        uint32_t mapped[256];
        plat::sdl::MapPalette(surface->format, palette, mapped);
        // Picture pixels 0 to 3 at 3x from x = 1, the last square cut at 11.
        plat::sdl::WriteRows(surface, plat::sdl::RowWriterFor(4), 1, c.top, c.rows, picture, 0, 11, 3, mapped);
        for (int y = 0; y < 8; ++y) {
            const bool written = std::find(c.written.begin(), c.written.end(), y) != c.written.end();
            for (int x = 0; x < 14; ++x) {
                const uint32_t pixel = ((const uint32_t*)((const uint8_t*)surface->pixels + y * surface->pitch))[x];
                const bool inSpan = written && x >= 1 && x < 12;
                EXPECT_EQ(pixel, inSpan ? mapped[picture[(x - 1) / 3]] : 0xFF0000FFu)
                    << "top " << c.top << ": pixel " << x << ", " << y;
            }
        }
        SDL_FreeSurface(surface);
    }
}

TEST(PresentRows, DepthsWithoutAWriterAreRefused) {
    EXPECT_EQ(plat::sdl::RowWriterFor(1), nullptr);
    EXPECT_EQ(plat::sdl::RowWriterFor(8), nullptr);
}
}  // namespace
