/*
 * Places the on-screen controls in a table of sprites and tells whether a point falls on one of
 * them. SetUpLayout fills the records from a fixed list and from computed grids; HitTest later
 * combines a record's place, scale and hit fractions with the size of its picture. That size is
 * looked up in patternTable at each test, so it follows whatever picture the slot then holds.
 */
#include "app/layout.h"

#include <cmath>

#include "gfx/pattern_table.h"

// The hit box is centred in the scaled picture and takes up the hitWidth and hitHeight share of
// it. Without a loaded picture the size stays 0, both edges meet, and nothing can be hit.
int PlacedSprite::HitTest(int px, int py) const {
    int w = 0, h = 0;
    if (pattern >= 0 && pattern < kPatternSlots && patternTable.slots[pattern].header) {
        w = patternTable.slots[pattern].width;
        h = patternTable.slots[pattern].height;
    }
    double sx = ScaleX(), sy = ScaleY();
    int left = x + (int)std::floor((1 - hitWidth) * sx * 0.5 / 256 * w);
    int right = x + (int)std::floor((1 + hitWidth) * sx * 0.5 / 256 * w);
    // With a height of 32, a vertical scale of 256 and hitHeight 0.5, top is y + 8 and bottom is y
    // + 24; the strict comparisons below then accept y + 9 to y + 23.
    int top = y + (int)std::floor((1 - hitHeight) * sy * 0.5 / 256 * h);
    int bottom = y + (int)std::floor((1 + hitHeight) * sy * 0.5 / 256 * h);
    return left < px && px < right && top < py && py < bottom;
}

namespace {
// One row of the fixed list: record is the index in the caller's table, fw and fh the share of the
// picture that reacts.
struct Fixed {
    int record, pattern, x, y, scale;
    float fw, fh;
};
// Some records share one place, such as 12 and 13 at (66, 401), so position alone does not tell
// them apart.
const Fixed kFixed[] = {
    {1, 19, 96, 506, 256, 1, 0.25f},     {2, 475, 278, 501, 256, 1, 1},     {3, 476, 278, 405, 256, 1, 1},
    {4, 477, 168, 405, 256, 1, 1},       {5, 478, 200, 405, 256, 1, 1},     {6, 547, 168, 455, 128, 1, 1},
    {7, 523, 200, 455, 128, 1, 1},       {8, 547, 168, 475, 128, 1, 1},     {9, 523, 200, 475, 128, 1, 1},
    {10, 547, 168, 495, 128, 1, 1},      {11, 523, 200, 495, 128, 1, 1},    {12, 502, 66, 401, 256, 1, 0.5f},
    {13, 500, 66, 401, 256, 1, 0.5f},    {14, 503, 96, 401, 256, 1, 0.5f},  {15, 501, 96, 401, 256, 1, 0.5f},
    {16, 18, 324, 395, 320, 1, 0.25f},   {17, 17, 324, 410, 320, 1, 0.25f}, {18, 18, 96, 482, 256, 1, 0.25f},
    {19, 17, 96, 494, 256, 1, 0.25f},    {22, 479, 278, 469, 256, 1, 1},    {23, 548, 324, 80, 320, 1, 0.25f},
    {24, 550, 280, 89, 128, 0.5f, 1},    {25, 551, 280, 101, 128, 0.5f, 1}, {26, 575, 200, 405, 256, 0.5f, 1},
    {27, 550, 280, 78, 128, 0.5f, 1},    {28, 551, 280, 112, 128, 0.5f, 1}, {29, 599, 240, 106, 256, 1, 1},
    {30, 524, 277, 97, 256, 1, 0.5f},    {31, 525, 277, 109, 256, 1, 0.5f}, {32, 526, 277, 97, 256, 1, 0.5f},
    {33, 527, 277, 109, 256, 1, 0.5f},   {34, 499, 96, 471, 256, 1, 0.5f},  {35, 499, 96, 483, 256, 1, 0.5f},
    {36, 499, 96, 437, 256, 1, 0.25f},   {57, 624, 278, 437, 256, 1, 1},    {58, 21, 245, 466, 256, 1, 0.5f},
    {59, 20, 245, 466, 256, 1, 0.5f},    {60, 23, 245, 450, 256, 1, 0.5f},  {61, 22, 245, 450, 256, 1, 0.5f},
    {62, 588, 245, 434, 256, 1, 0.5f},   {63, 587, 245, 434, 256, 1, 0.5f}, {112, 630, 224, 456, 256, 1, 0.5f},
    {113, 631, 177, 469, 256, 1, 0.5f},  {114, 632, 223, 469, 256, 1, 0.5f}, {115, 633, 176, 456, 256, 1, 0.5f},
    {116, 634, 199, 432, 256, 0.5f, 1},  {117, 635, 199, 493, 256, 0.5f, 1}, {118, 502, 66, 413, 256, 1, 0.5f},
    {119, 500, 66, 413, 256, 1, 0.5f},   {120, 503, 96, 413, 256, 1, 0.5f}, {121, 501, 96, 413, 256, 1, 0.5f},
    {122, 502, 66, 425, 256, 1, 0.5f},   {123, 500, 66, 425, 256, 1, 0.5f}, {124, 503, 96, 425, 256, 1, 0.5f},
    {125, 501, 96, 425, 256, 1, 0.5f},   {126, 636, 224, 456, 256, 1, 0.5f}, {127, 637, 177, 469, 256, 1, 0.5f},
    {128, 638, 223, 469, 256, 1, 0.5f},  {129, 639, 176, 456, 256, 1, 0.5f}, {130, 640, 199, 432, 256, 0.5f, 1},
    {131, 641, 199, 493, 256, 0.5f, 1},  {132, 655, 324, 440, 320, 1, 0.25f}, {133, 654, 324, 440, 320, 1, 0.25f},
    {136, 695, 4, 404, 256, 1, 1},       {137, 599, 245, 402, 256, 1, 1},
};

void Set(PlacedSprite& s, int pattern, int x, int y, int scale, float fw, float fh) {
    s.pattern = pattern;
    s.x = x;
    s.y = y;
    s.scale = scale;
    s.hitWidth = fw;
    s.hitHeight = fh;
}
}  // namespace

// The table needs at least 138 records, since the highest index written is 137, and both arrays
// need 24 entries. Their values are copied, so they must be filled in before the call.
void SetUpLayout(PlacedSprite* table, const int* stonePatterns, const int* plantTemplateSlots) {
    for (const Fixed& f : kFixed) Set(table[f.record], f.pattern, f.x, f.y, f.scale, f.fw, f.fh);
    for (int i = 0; i < 10; ++i) {
        // Two columns of five rows: i = 7 gives x = 150 and y = 47, which puts record 44 at (291,
        // 47) and record 54 at (179, 47).
        int x = 150 * (i / 5), y = 23 + 12 * (i % 5);
        // Passing the record's own hitWidth back keeps the value it already had; the grid records
        // below do the same.
        Set(table[37 + i], 523, 141 + x, y, 128, table[37 + i].hitWidth, 1.0f);
        Set(table[47 + i], 547, 29 + x, y, 128, table[47 + i].hitWidth, 1.0f);
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Counts row by row: r = 2, c = 3 gives k = 15, so records 79 and 103 both land at
            // (104, 472). Stones and plants overlap cell for cell.
            int k = 6 * r + c;
            Set(table[64 + k], stonePatterns[k], 8 + 32 * c, 408 + 32 * r, 256, table[64 + k].hitWidth, 0.5f);
            Set(table[88 + k], plantTemplateSlots[k], 8 + 32 * c, 408 + 32 * r, 64, table[88 + k].hitWidth, 0.8f);
        }
    }
}
