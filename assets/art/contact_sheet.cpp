/*
 * Lays entries 0 to 695 out in a numbered grid and puts the two big pictures, 696 and 697, below
 * it, the latter a second time at double size. Each one is drawn over a checker, because Blit
 * skips index 0 and so lets the background show. `entries` must hold all 698.
 */
#include "contact_sheet.h"

#include <cstdio>

#include "pixel_font.h"

namespace art {
namespace {
void Checker(Image& im, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) im.Set(x + i, y + j, ((i / 8 + j / 8) % 2) ? pal::kPanel : pal::kPanelLift);
}

void Blit(Image& sheet, const Image& im, int x, int y, int scale) {
    // Walks the enlarged pixels and divides back: at scale 3, columns 3 to 5 all read source
    // column 1.
    for (int j = 0; j < im.height * scale; ++j)
        for (int i = 0; i < im.width * scale; ++i)
            if (int c = im.Get(i / scale, j / scale)) sheet.Set(x + i, y + j, c);
}
}  // namespace

Image ContactSheet(const Entries& entries, int scale) {
    // The pitch adds a 6-pixel gap across and 14 below for the number; scale 3 gives cells of 96
    // at a pitch of 102 x 110.
    const int cell = 32 * scale, pitchX = cell + 6, pitchY = cell + 14, columns = 24;
    // Rounds up so that a partly filled last row would still get its space; 696 entries fill
    // exactly 29 rows.
    const int small = 696, rows = (small + columns - 1) / columns;
    const int bigTop = rows * pitchY + 8;
    Image sheet(columns * pitchX + 6, bigTop + 400 + 20, pal::kInk);
    char number[8];
    for (int n = 0; n < small; ++n) {
        int x = 6 + (n % columns) * pitchX, y = 4 + (n / columns) * pitchY;
        Checker(sheet, x, y, cell, cell);
        Blit(sheet, entries[n].image, x, y, scale);
        std::snprintf(number, sizeof number, "%d", n);
        DrawText(sheet, x, y + cell + 3, number, pal::kPaper);
    }
    // The two big pictures at their own size.
    Checker(sheet, 6, bigTop, 400, 400);
    Blit(sheet, entries[696].image, 6, bigTop, 1);
    DrawText(sheet, 6, bigTop + 404, "696", pal::kPaper);
    const Image& title = entries[697].image;
    Checker(sheet, 420, bigTop, title.width, title.height);
    Blit(sheet, title, 420, bigTop, 1);
    DrawText(sheet, 420, bigTop + title.height + 4, "697", pal::kPaper);
    Checker(sheet, 420, bigTop + 130, title.width * 2, title.height * 2);
    Blit(sheet, title, 420, bigTop + 130, 2);
    return sheet;
}

}  // namespace art
