// Review tool: composes a few screens from the archive the way the views
// place the entries (tank view, editor, food list, creature page, doors)
// and writes them as PNG files into the given folder.
// Usage: kv_art_scenes out-folder
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art_entries.h"
#include "platform/png_file.h"
#include "scene_canvas.h"

using namespace art;

namespace {
// Set once in main before the first body or scene is built, and pointing at main's own entries,
// which outlive every scene. P dereferences it without a check, so nothing here may draw before
// that assignment.
const Entries* g = nullptr;
const Image& P(int n) { return (*g)[n].image; }

// Scales count in 1/256: 256 is full size, 128 half, 320 one and a quarter.
void Put(Image& s, int n, int x, int y, int scale = 256) { DrawScaled(s, P(n), x, y, scale, scale); }
// The result of DrawLabel is dropped, so without the font the scenes are still written, only
// without their words, and the exit code stays 0.
void Label(Image& s, int x, int y, const char* t, int h, int c) { DrawLabel(s, x, y, t, h, c); }

// The sheet is 13 by 5 tiles of 32 pixels, 416 by 160, a little more than the panel needs; Panel
// cuts 400 by 150 out of it to fill rows 400 to 549 of a 550-pixel screen.
Image TileSheet() {
    Image sheet(416, 160);
    for (int r = 0; r < sprite::kPanelTileRows; ++r)
        for (int c = 0; c < sprite::kPanelTileColumns; ++c) sheet.Paste(P(sprite::PanelTile(r, c)), 32 * c, 32 * r);
    return sheet;
}

// The two scales are 12.5 and 17.1875 times, which takes a 32 by 32 picture to exactly 400 by 550.
void Background(Image& s) { DrawScaled(s, P(sprite::kWater), 0, 0, 3200, 4400); }
void Panel(Image& s) { s.Paste(TileSheet().Cut(0, 0, 400, 150), 0, 400); }
void Frame3(Image& s, int x, int y, int xs, int ys) { DrawScaled(s, P(sprite::kPanelFrame), x, y, xs, ys); }

// The depth-sorted list of tank items, drawn deepest first.
struct Item {
    // Runs from 0 at the front glass to 400 at the back wall.
    double depth;
    // Borrowed, not copied: the picture must stay alive and in place until DrawItems has run, so
    // never add a temporary or an element of a vector that may still grow.
    const Image* image;
    int x, y, size;
};
// Simple perspective towards the point (200, 200): f falls from 1 at depth 0 to 0.5 at depth 400
// and shrinks both the distance from that point and the size. The left door (x 0, y 176, size 384)
// at depth 200 gets f = 0.75 and lands at (50, 182) with size 288.
void AddItem(std::vector<Item>& list, const Image& im, double size, int x, int y, int depth) {
    double f = (400.0 - depth) / 400.0 * 0.5 + 0.5;
    list.push_back({double(depth), &im, int(std::floor(f * (x - 200) + 200)), int(std::floor(f * (y - 200) + 200)),
                    int(std::floor(f * size))});
}
// Sorts the caller's list in place, so the order of the AddItem calls does not decide what covers
// what. Items of equal depth come out in no promised order; give the one that must lie on top a
// smaller depth.
void DrawItems(Image& s, std::vector<Item>& list) {
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& it : list) DrawScaled(s, *it.image, it.x, it.y, it.size, it.size);
}

// The floor of a new tank (seed 0, colour 150, 150, 150) as its 32 strips.
std::vector<Image> FloorStrips(int terrain[80][80]) {
    // Each factor is fed into the next sine, so the one seed fixes the whole floor. f1 and f2 (0.5
    // to 1) are wave heights, f3 (10 to 20) and f4 (5 to 10) wave rates, f5 and f6 phases between
    // 0 and about 6.28.
    double sd = 0;
    double f1 = (std::sin(sd) + 1) * 0.25 + 0.5, f2 = (std::sin(sd + f1) + 1) * 0.25 + 0.5;
    double f3 = (std::sin(sd + f2) + 1) * 5 + 10, f4 = (std::sin(sd + f3) + 1) * 2.5 + 5;
    double f5 = (std::sin(sd + f4) + 1) * 3.14159, f6 = (std::sin(sd + f5) + 1) * 3.14159;
    for (int r = 0; r < 80; ++r) {
        // J starts each row from two waves and then runs on as a sum across the columns, moving by
        // less than 2 a step, which keeps neighbouring heights close.
        double J = (std::sin(r / 80.0 * f4 + f6) + 1) * f2 * 10 + (std::sin(r / 80.0 * f3 + f5) + 1) * f1 * 10;
        for (int c = 0; c < 80; ++c) {
            J += std::sin(c / 80.0 * f3 + f5) * f1 + std::sin(c / 80.0 * f4 + f6) * f2;
            // Column first, then row. The minimum of 5 guarantees each column at least one dab
            // below, at y = 395; a height of 0 would leave a hole. J itself is not clamped, so the
            // sum carries on from its true value.
            terrain[c][r] = std::max(int(std::floor(J)), 5);
        }
    }
    // One generator serves all strips, so adding or removing a draw changes each dab after it.
    Lcg rng(5);
    const int colour = 24 + 36 * 3 + 6 * 3 + 3;
    std::vector<Image> strips;
    for (int k = 0; k < 32; ++k) {
        Image strip(400, 200);
        // Spreads 32 strips over 80 terrain rows: strip 1 reads row 2, strip 31 row 77. The scenes
        // place strip k at depth floor(k * 12.5), five units for each terrain row, so the two
        // factors must change together.
        int r = int(std::floor(k * 2.5));
        for (int i = 0; i < 80; ++i)
            for (int y = 400 - terrain[i][r]; y < 400; y += 5) {
                // A strip holds only tank rows 200 to 399, hence y - 200 here and the y of 200
                // when it is added as an item. Since 200 is also the vanishing height, the strip's
                // top stays put while its lower edge rises with depth.
                DrawScaled(strip, P(colour), 5 * i, y - 200, 40, 40);
                // The second dab varies in size and place, which breaks up the regular 5-pixel
                // grid of the first.
                int scale = rng.Below(10) + 25, dx = rng.Below(4) - 2, dy = rng.Below(4) - 2;
                DrawScaled(strip, P(colour), 5 * i + dx, y - 200 + dy, scale, scale);
            }
        strips.push_back(strip);
    }
    return strips;
}

std::vector<Image> Bodies(int count, uint32_t seed) {
    // The generator runs on from body to body, so a given seed and count always yield the same
    // creatures, and a larger count only appends more.
    Lcg rng(seed);
    std::vector<Image> bodies;
    double bg[36];
    for (int i = 0; i < count; ++i) {
        RandomBodyGenes(rng, bg);
        bodies.push_back(BuildBody(*g, bg));
    }
    return bodies;
}

bool Write(const std::string& folder, const char* name, const Image& s) {
    std::string path = folder + "/" + name;
    // The pixels are palette indexes, so the archive's palette goes into the file with them.
    if (!plat::WritePng(path.c_str(), s.pixels.data(), s.width, s.height, ArchivePalette().data())) {
        std::fprintf(stderr, "kv_art_scenes: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

Image TankView(const std::vector<Image>& strips, int terrain[80][80], const std::vector<Image>& bodies) {
    Image s(400, 550);
    Background(s);
    s.Paste(P(sprite::kTank), 0, 0);
    std::vector<Item> items;
    // Doors: left and back open, right closed, top open, front closed.
    AddItem(items, P(sprite::Door(sprite::kLeftWall, true)), 384, 0, 176, 200);
    AddItem(items, P(sprite::Door(sprite::kRightWall, false)), 384, 336, 176, 200);
    AddItem(items, P(sprite::Door(sprite::kTopWall, true)), 384, 176, 0, 200);
    AddItem(items, P(sprite::Door(sprite::kBackWall, true)), 384, 176, 176, 400);
    // The strips interleave by depth with stones, creatures and food, so a near ridge of floor can
    // hide what stands behind it.
    for (int k = 0; k < 32; ++k) AddItem(items, strips[k], 256, 0, 200, int(std::floor(k * 12.5)));
    // Columns 0, 1, 3 and 4 are the picture, the centre x, the depth and the scale in 1/256.
    const int stones[][5] = {{sprite::Stone(0, 0), 60, 380, 300, 640},
                             {sprite::Stone(1, 1), 300, 385, 120, 900},
                             {sprite::Stone(2, 2), 220, 390, 340, 520},
                             {sprite::Stone(0, 3), 120, 392, 60, 380},
                             {sprite::Stone(3, 4), 330, 388, 260, 700}};
    for (auto& st : stones) {
        // Terrain cells are 5 units wide in x and depth; the clamp keeps a position of 400, which
        // would give cell 80, inside the array.
        int floorY = 400 - terrain[std::clamp(st[1] / 5, 0, 79)][std::clamp(st[3] / 5, 0, 79)];
        // Half the drawn size of a 32-pixel stone before perspective: scale 640 gives 40, so the
        // stone at x 60 starts at 20. Adding 8 to y sinks its foot a little into the floor.
        int half = 32 * st[4] / 512;
        AddItem(items, P(st[0]), st[4], st[1] - half, floorY - 2 * half + 8, st[3]);
    }
    Lcg rng(11);
    for (size_t i = 0; i < bodies.size(); ++i)
        AddItem(items, bodies[i], 2 * (110 + rng.Below(120)), 20 + rng.Below(330), 60 + rng.Below(250), rng.Below(400));
    for (int i = 0; i < 40; ++i)
        AddItem(items, P(sprite::SubstanceIcon(i % 10)), 96, rng.Below(390), 80 + rng.Below(300), rng.Below(400));
    DrawItems(s, items);

    // Has to follow DrawItems, so that it covers whatever spills below row 400, and precede the
    // buttons that sit on it.
    Panel(s);
    Put(s, sprite::kCreatureListButton, 278, 501);
    Put(s, sprite::kEditorButton, 278, 437);
    Put(s, sprite::kFoodListButton, 278, 469);
    Put(s, sprite::kRenameButton, 245, 402);
    Put(s, sprite::kSaveButton, 324, 395, 320);
    Put(s, sprite::kLoadButton, 324, 410, 320);
    Put(s, sprite::kTourOn, 324, 440, 320);
    Put(s, sprite::kSmallButton, 96, 471);
    Put(s, sprite::kSmallButton, 96, 483);
    Put(s, sprite::kSmallButton, 96, 437);
    // In each switch row the On half is at x 66 and the Off half at 96. The half for the current
    // state takes its Lit picture and the other its Offer picture, so a row needs one of each.
    Put(s, sprite::kSwitchOfferOn, 66, 401), Put(s, sprite::kSwitchLitOff, 96, 401);  // subs off
    Put(s, sprite::kSwitchLitOn, 66, 413), Put(s, sprite::kSwitchOfferOff, 96, 413);  // info on
    Put(s, sprite::kSwitchOfferOn, 66, 425), Put(s, sprite::kSwitchLitOff, 96, 425);  // map off
    Label(s, 10, 0, "Blue Lagoon", 16, 83);
    // The neighbours surround the current tank's cell. Direction 1 shows a create button where the
    // others show a move button, so both kinds appear in one picture.
    Put(s, sprite::MoveButton(0), 224, 456);
    Put(s, sprite::MoveButton(3), 176, 456);
    Put(s, sprite::MoveButton(5), 199, 493);
    s.Paste(P(sprite::kCurrentTankCell), 200, 460);
    Put(s, sprite::MoveButton(2), 223, 469);
    Put(s, sprite::MoveButton(4), 199, 432);
    Put(s, sprite::CreateButton(1), 177, 469);
    // The statistics panel.
    DrawGauge(s, *g, 324, 28, 32, 40 / 2.5 * 0.6);
    DrawGauge(s, *g, 324, 38, 32, 42 / 2.5 * 0.6);
    DrawGauge(s, *g, 324, 48, 32, 5.2);
    DrawGauge(s, *g, 124, 38, 32, 7.5);
    DrawGauge(s, *g, 124, 48, 32, 3.0);
    // Below zero, so that the gauge's negative blob is seen as well.
    DrawGauge(s, *g, 324, 58, 32, -4.0);
    Label(s, 210, 20, "Living Number:         40", 11, 83);
    Label(s, 210, 30, "Total Number:          42", 11, 83);
    Label(s, 210, 40, "Stomach Av.:", 11, 83), Label(s, 290, 40, "52.10", 11, 83);
    Label(s, 210, 50, "Vital Av.:", 11, 83), Label(s, 284, 50, "41.25", 11, 83), Label(s, 326, 51, "WEAK", 11, 249);
    Label(s, 210, 60, "Count to New Tank:", 11, 83), Label(s, 303, 60, " 7", 11, 83);
    Label(s, 10, 40, "Muddiness:", 10, 83), Label(s, 98, 40, "0.30", 10, 83), Label(s, 126, 40, "MUDDY", 11, 249);
    Label(s, 10, 20, "Floating Food:", 10, 83), Label(s, 97, 20, "  12", 10, 83);
    Label(s, 10, 30, "Total Floating Sb.:", 10, 83), Label(s, 95, 30, " 340", 10, 83);
    Label(s, 10, 60, "Space for Babies:", 10, 83), Label(s, 101, 60, "   3", 10, 83);
    Label(s, 10, 409, "View Subs", 10, 75);
    Label(s, 10, 420, "View Info", 10, 75);
    Label(s, 10, 431, "View Map", 10, 75);
    Label(s, 10, 442, "Clean", 10, 75);
    Label(s, 10, 480, "Release ALL", 11, 75);
    Label(s, 10, 490, "Freeze ALL", 11, 75);
    Label(s, 254, 501, "3", 11, 249);
    Label(s, 256, 456, "1", 11, 249);
    s.Paste(P(sprite::kPointer), 150, 250);
    return s;
}

Image Editor(const std::vector<Image>& strips) {
    Image s(400, 550);
    Background(s);
    s.Paste(P(sprite::kTank), 0, 0);
    std::vector<Item> items;
    for (int k = 0; k < 32; ++k) AddItem(items, strips[k], 256, 0, 200, int(std::floor(k * 12.5)));
    AddItem(items, P(sprite::Stone(1, 2)), 600, 180, 300, 150);
    // Takes the same place, size and depth as the stone above, so perspective moves both alike and
    // the marker stays fitted to it.
    AddItem(items, P(sprite::kNearestMarker), 600, 180, 300, 150);
    AddItem(items, P(sprite::kFloorPointer), 256, 260, 300, 80);
    DrawItems(s, items);
    Panel(s);
    // Width and height scale separately: a 32 by 32 frame picture becomes 237 by 60 here and 200
    // by 70 in the next call, whose lower edge at 479 meets this one's top.
    Frame3(s, 8, 479, 1896, 480);
    Frame3(s, 8, 409, 1600, 560);
    Put(s, sprite::kTankViewButton, 278, 405);
    Put(s, sprite::kCreatureListButton, 278, 501);
    Put(s, sprite::kLoadButton, 324, 410, 320);
    Put(s, sprite::kRenameButton, 245, 402);
    Put(s, sprite::kPlantsTab, 245, 466);
    Put(s, sprite::kEnvironmentTab, 245, 434);
    // The tabs stand 16 pixels apart; the selected one is drawn last and so lies over its
    // neighbours where they overlap.
    Put(s, sprite::kStonesTabSelected, 245, 450);
    for (int r = 0; r < sprite::kStoneRows; ++r)
        for (int c = 0; c < sprite::kStoneColumns; ++c) Put(s, sprite::Stone(r, c), 8 + 32 * c, 408 + 32 * r);
    // Column 2, row 1 of the grid is Stone(1, 2), the same stone that stands in the tank above.
    Put(s, sprite::kDragRing, 8 + 32 * 2, 408 + 32 * 1);
    s.Paste(P(sprite::kPointer), 330, 500);
    return s;
}

Image FoodList(const std::vector<Image>& bodies) {
    Image s(400, 550);
    Background(s);
    // Units of each substance in the mix; no entry may exceed 3, as only three places are drawn
    // for each.
    const int amounts[10] = {2, 0, 1, 3, 0, 1, 0, 2, 0, 1};
    // The mix icon, as the program builds it: half-size substance icons.
    Image icon(80, 40);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < amounts[i]; ++j) {
            // The first five substances stack downwards, each in its own 16-pixel column; the last
            // five lie side by side, centred on x 40. Substance 3 with 3 units goes to x 48 at y
            // 13, 19 and 25; substance 7 with 2 units to x 24 and 40 at y 17.
            if (i < 5) DrawScaled(icon, P(sprite::SubstanceIcon(i)), 16 * i, 25 - 4 * amounts[i] + 6 * j, 128, 128);
            else DrawScaled(icon, P(sprite::SubstanceIcon(i)), 40 - 8 * amounts[i] + 16 * j, 6 * i - 25, 128, 128);
        }
    DrawScaled(s, icon, 20, 100, 256, 256);
    Label(s, 20, 5, "Complex003", 18, 83);
    for (int i = 0; i < 10; ++i) {
        // Two columns of five rows: substance 7 starts at x 200, y 44. The empty places go down
        // first and the filled ones then cover as many as the mix holds.
        for (int b = 0; b < 3; ++b) Put(s, sprite::EmptyPlace(i), 50 + 150 * (i / 5) + 32 * b, 20 + 12 * (i % 5), 192);
        for (int b = 0; b < amounts[i]; ++b)
            Put(s, sprite::FilledPlace(i), 50 + 150 * (i / 5) + 32 * b, 20 + 12 * (i % 5), 192);
        Put(s, sprite::kPlus, 141 + 150 * (i / 5), 23 + 12 * (i % 5), 128);
        Put(s, sprite::kMinus, 29 + 150 * (i / 5), 23 + 12 * (i % 5), 128);
    }
    Lcg rng(3);
    for (size_t c = 0; c < bodies.size(); ++c) {
        // Ten creatures to a column, so number 23 has its gauge at (200, 260). The body is drawn
        // afterwards, over the gauge, at 24 pixels.
        DrawGauge(s, *g, 40 + 80 * int(c / 10), 200 + 20 * int(c % 10), 32, (rng.Below(200) - 80) / 15.0);
        Put(s, 0, 0, 0, 0);
        DrawScaled(s, bodies[c], 43 + 80 * int(c / 10), 200 + 20 * int(c % 10), 96, 96);
    }
    Panel(s);
    Frame3(s, 8, 479, 960, 480);
    Label(s, 10, 480, "Release ALL", 11, 75);
    Label(s, 10, 490, "Freeze ALL", 11, 75);
    Put(s, sprite::kTankViewButton, 278, 405);
    Put(s, sprite::kCreatureListButton, 278, 501);
    Put(s, sprite::kFeedButton, 324, 80, 320);
    Put(s, sprite::kSmallPlus, 280, 89, 128);
    Put(s, sprite::kSmallMinus, 280, 101, 128);
    Put(s, sprite::kSmallPlus, 280, 78, 128);
    Put(s, sprite::kSmallMinus, 280, 112, 128);
    Put(s, sprite::kSmallButton, 96, 471);
    Put(s, sprite::kSmallButton, 96, 483);
    Put(s, sprite::kPreviousButton, 168, 405);
    Put(s, sprite::kNewMixButton, 200, 405);
    Label(s, 120, 93, "Number to Feed:         10", 14, 83);
    return s;
}

Image CreaturePage(const Image& body) {
    Image s(400, 550);
    Background(s);
    DrawScaled(s, body, 64, 48, 368, 368);
    for (int i = 0; i < 10; ++i) {
        // Sine and cosine give made-up values from -6 to 6, so both signs turn up; the text below
        // repeats the same expressions and must stay in step with the gauges.
        DrawGauge(s, *g, 215, 192 + 12 * i, 32, std::sin(i * 1.7) * 6);
        DrawGauge(s, *g, 315, 192 + 12 * i, 32, std::cos(i * 1.3) * 6);
        char text[32];
        // The plus flag gives positive numbers a sign too, as in +0.0000 for row 0. Five spaces
        // and at most seven characters fit well within the 32 bytes.
        std::snprintf(text, sizeof text, "     %+3.4f", std::sin(i * 1.7) * 6);
        Label(s, 155, 185 + 12 * i, text, 12, 83);
        std::snprintf(text, sizeof text, "     %+3.4f", std::cos(i * 1.3) * 6);
        Label(s, 255, 185 + 12 * i, text, 12, 83);
        Put(s, sprite::FilledPlace(i), 104, 185 + 12 * i, 128);
    }
    // Chosen by hand to suit the labels: 5.5 for stomach 55, 4.2 for 0.4210 and 9.0 for vitality
    // 451.
    DrawGauge(s, *g, 146, 160, 64, 5.5);
    DrawGauge(s, *g, 272, 316, 64, 4.2);
    DrawGauge(s, *g, 272, 331, 64, 9.0);
    Label(s, 50, 110, "NoName_12", 18, 83);
    Label(s, 50, 135, "Age :", 14, 75), Label(s, 90, 135, "       312", 14, 83);
    Label(s, 50, 150, "Stomach :", 14, 75), Label(s, 90, 150, "        55", 14, 83);
    Label(s, 50, 165, "Adaptability and Taste for Substances", 14, 75);
    Label(s, 70, 175, "Substance", 12, 75), Label(s, 155, 175, "Adaptability", 12, 75), Label(s, 255, 175, "       Taste", 12, 75);
    Label(s, 50, 306, "Charactor of Meat-Eating :", 14, 75), Label(s, 220, 306, "0.4210", 14, 83);
    Label(s, 158, 321, "Vitality :", 14, 75), Label(s, 220, 321, "451.0000", 14, 83);
    Panel(s);
    Frame3(s, 8, 409, 1280, 560);
    Label(s, 10, 480, "Release ALL", 11, 75);
    Label(s, 10, 490, "Freeze ALL", 11, 75);
    Put(s, sprite::kTankViewButton, 278, 405);
    Put(s, sprite::kCreatureListButton, 278, 501);
    Put(s, sprite::kRenameButton, 240, 106);
    Put(s, sprite::kReleaseMark, 277, 97), Put(s, sprite::kFreezeButton, 277, 109);
    Put(s, sprite::kSmallButton, 96, 471);
    Put(s, sprite::kSmallButton, 96, 483);
    Put(s, sprite::kPreviousButton, 168, 405);
    Put(s, sprite::kNextButton, 200, 405);
    return s;
}

Image Doors() {
    // Two 400-pixel tanks with a 10-pixel gap of ink between them: closed doors at x 0, open ones
    // at 410.
    Image s(810, 400, pal::kInk);
    for (int open = 0; open < 2; ++open) {
        // A copy, so the second pass starts from an empty tank and the archive's picture stays
        // unchanged.
        Image t = P(sprite::kTank);
        std::vector<Item> items;
        AddItem(items, P(sprite::Door(sprite::kLeftWall, open)), 384, 0, 176, 200);
        AddItem(items, P(sprite::Door(sprite::kRightWall, open)), 384, 336, 176, 200);
        AddItem(items, P(sprite::Door(sprite::kTopWall, open)), 384, 176, 0, 200);
        AddItem(items, P(sprite::Door(sprite::kBottomWall, open)), 384, 176, 336 - 20, 200);
        AddItem(items, P(sprite::Door(sprite::kBackWall, open)), 384, 176, 176, 400);
        AddItem(items, P(sprite::Door(sprite::kFrontWall, open)), 384, 176, 176, 0);
        DrawItems(t, items);
        s.Paste(t, open * 410, 0);
    }
    return s;
}

Image StartUp() {
    Image s(400, 550);
    Background(s);
    for (int y = 0; y < 550; y += 32)
        for (int x = 0; x < 400; x += 32) s.Paste(P(sprite::Stone(0, 1)), x, y);
    s.Paste(P(sprite::kTitle), 16, 150);
    Label(s, 6, 300, "k e l v o r a", 64, 83);
    Label(s, 70, 250, "Now initiating all data. Please Wait.", 18, 249);
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kv_art_scenes out-folder\n");
        return 2;
    }
    Entries entries = DrawArchive();
    // Must come before Bodies, which hands the entries on to BuildBody.
    g = &entries;
    std::string folder = argv[1];
    // Static storage keeps the 6400 ints off the stack. FloorStrips fills the array, so it has to
    // run before TankView reads the heights.
    static int terrain[80][80];
    std::vector<Image> strips = FloorStrips(terrain);
    std::vector<Image> bodies = Bodies(12, 7);
    // The chain stops at the first file that fails, and the scenes after it are not even drawn.
    bool ok = Write(folder, "scene_tank_view.png", TankView(strips, terrain, bodies)) &&
              Write(folder, "scene_editor.png", Editor(strips)) &&
              Write(folder, "scene_food_list.png", FoodList(Bodies(30, 21))) &&
              Write(folder, "scene_creature_page.png", CreaturePage(bodies[3])) &&
              Write(folder, "scene_doors.png", Doors()) && Write(folder, "scene_startup.png", StartUp());
    return ok ? 0 : 1;
}
