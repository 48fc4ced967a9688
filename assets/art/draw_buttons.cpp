// Push buttons, switches, tabs and the direction pad. Buttons whose hit area
// is a middle strip of their cell are drawn as a strip of that height, so that
// what looks clickable is what answers.
#include <cmath>

#include "art_entries.h"
#include "pixel_font.h"

namespace art {

void DrawButtonBody(Image& im, int x, int y, int w, int h, int radius, bool lit) {
    FillRoundRect(im, x, y, w, h, radius, pal::kInk);
    const int face = lit ? pal::kButtonLight : pal::kButton;
    const int high = lit ? pal::kGlint : pal::kButtonLight;
    const int low = lit ? pal::kButton : pal::kButtonDark;
    int ix = x + 1, iy = y + 1, iw = w - 2, ih = h - 2, ir = radius > 1 ? radius - 1 : 0;
    for (int j = iy; j < iy + ih; ++j)
        for (int i = ix; i < ix + iw; ++i) {
            if (!InRoundRect(i, j, ix, iy, iw, ih, ir)) continue;
            int c = face;
            if (!InRoundRect(i, j - 1, ix, iy, iw, ih, ir) || !InRoundRect(i - 1, j, ix, iy, iw, ih, ir)) c = high;
            else if (!InRoundRect(i, j + 1, ix, iy, iw, ih, ir) || !InRoundRect(i + 1, j, ix, iy, iw, ih, ir)) c = low;
            // The lower half of a tall face darkens a little, as if lit from above.
            else if (ih > 14 && j > iy + ih * 2 / 3 && Bayer4(i, j) < 6) c = low;
            im.Set(i, j, c);
        }
}

namespace {
// Paints `icon` (any opaque pixels) onto a button with a dark drop shadow.
void StampIcon(Image& im, const Image& icon, int shadow = pal::kButtonDark) {
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (icon.Get(x, y) && !icon.Get(x - 1, y - 1)) im.Set(x, y + 1, shadow);
    im.Paste(icon, 0, 0);
}

Image StripButton(const char* word, bool lit) {
    Image im(32, 32);
    DrawButtonBody(im, 2, 11, 28, 10, 3, lit);
    DrawTextCentred(im, 16, 13, word, lit ? pal::kWhite : pal::kPaper, lit ? pal::kButton : pal::kButtonDark);
    return im;
}

Image FullButton() {
    Image im(32, 32);
    DrawButtonBody(im, 2, 2, 28, 28, 4, false);
    return im;
}

Image Triangle(double x0, double y0, double x1, double y1, double x2, double y2, int c) {
    Image icon(32, 32);
    const double p[6] = {x0, y0, x1, y1, x2, y2};
    FillPolygon(icon, p, 3, c);
    return icon;
}

Image FishIcon(int body) {
    Image icon(32, 32);
    FillEllipse(icon, 14.5, 16, 8, 5.5, body);
    const double tail[6] = {20, 16, 27, 10.5, 27, 21.5};
    FillPolygon(icon, tail, 3, body);
    icon.Set(10, 14, pal::kButtonDark);
    icon.Set(11, 14, pal::kButtonDark);
    icon.Set(10, 15, pal::kButtonDark);
    icon.Set(11, 15, pal::kButtonDark);
    return icon;
}

// A small arrow of the direction pad, centred at (cx, cy), pointing along (dx, dy).
Image PadArrow(double cx, double cy, double dx, double dy, int fill, bool create) {
    Image icon(32, 32);
    double len = std::sqrt(dx * dx + dy * dy);
    dx /= len, dy /= len;
    double nx = -dy, ny = dx;
    double tipX = cx + dx * 7, tipY = cy + dy * 7, baseX = cx - dx * 1, baseY = cy - dy * 1;
    const double head[6] = {tipX, tipY, baseX + nx * 5.5, baseY + ny * 5.5, baseX - nx * 5.5, baseY - ny * 5.5};
    FillPolygon(icon, head, 3, fill);
    Capsule(icon, cx - dx * 6, cy - dy * 6, baseX, baseY, 2.0, fill);
    Outline(icon, pal::kInk);
    if (create) {
        // A plus at the tail: this arrow makes a new tank there.
        int px = int(cx - dx * 7 + nx * 6), py = int(cy - dy * 7 + ny * 6);
        FillRect(icon, px - 3, py - 1, 7, 3, pal::kInk);
        FillRect(icon, px - 1, py - 3, 3, 7, pal::kInk);
        FillRect(icon, px - 2, py, 5, 1, pal::kWhite);
        FillRect(icon, px, py - 2, 1, 5, pal::kWhite);
    }
    return icon;
}

// A round plus or minus button of diameter `d` (drawn at half size).
Image SignButton(double d, bool plus, double barLength, double barWidth) {
    Image im(32, 32);
    FillEllipse(im, 16, 16, d / 2, d / 2, pal::kInk);
    FillEllipse(im, 16, 16, d / 2 - 1, d / 2 - 1, pal::kButtonDark);
    FillEllipse(im, 15.3, 15.3, d / 2 - 1.8, d / 2 - 1.8, pal::kButtonLight);
    FillEllipse(im, 16, 16, d / 2 - 2.6, d / 2 - 2.6, pal::kButton);
    int sign = plus ? Cube(3, 5, 3) : Cube(5, 3, 3);
    double h = barLength / 2, t = barWidth / 2;
    FillRect(im, int(16 - h), int(16 - t), int(barLength), int(barWidth), sign);
    if (plus) FillRect(im, int(16 - t), int(16 - h), int(barWidth), int(barLength), sign);
    return im;
}

// One half of an on/off switch; the two halves sit side by side, 30 apart.
Image SwitchHalf(bool left, bool lit) {
    Image im(32, 32);
    const int x = left ? 1 : 0, w = left ? 29 : 31, y = 8, h = 11;
    int face = pal::kPanelLift, top = pal::kPanelRim, ink = pal::kButtonLight;
    if (lit) {
        face = left ? Cube(0, 3, 2) : Cube(3, 1, 1);
        top = left ? Cube(1, 4, 3) : Cube(4, 2, 2);
        ink = pal::kWhite;
    }
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Rounded on the outer end only.
            int ox = left ? i - x : x + w - 1 - i;
            int oy = std::min(j - y, y + h - 1 - j);
            if (ox < 3 && oy < 3 && (3 - ox) * (3 - ox) + (3 - oy) * (3 - oy) > 10) continue;
            bool edge = j == y || j == y + h - 1 || ox == 0 || (ox < 3 && oy < 3 && (3 - ox) * (3 - ox) + (3 - oy) * (3 - oy) > 5);
            int c = face;
            if (edge) c = pal::kInk;
            else if (j == y + 1) c = top;
            else if (j == y + h - 2) c = lit ? face : pal::kPanel;
            im.Set(i, j, c);
        }
    // The seam between the halves.
    for (int j = y; j < y + h; ++j) im.Set(left ? x + w - 1 : 0, j, pal::kInk);
    const char* word = left ? "ON" : "OFF";
    DrawTextCentred(im, x + w / 2 + (left ? 1 : 0), y + 3, word, ink, lit ? pal::kInk : 0);
    return im;
}

// Editor tabs: a 14-row strip with an icon; the selected one is lit.
Image Tab(int kind, bool selected) {
    Image im(32, 32);
    if (selected) {
        DrawButtonBody(im, 1, 9, 30, 14, 3, true);
    } else {
        FillRoundRect(im, 1, 9, 30, 14, 3, pal::kInk);
        FillRoundRect(im, 2, 10, 28, 12, 2, pal::kPanelLift);
        for (int i = 3; i < 29; ++i) im.Set(i, 10, pal::kPanelRim);
    }
    Image icon(32, 32);
    const int dim = pal::kButtonLight;
    if (kind == 0) {  // plants: a sprig
        int stem = selected ? Cube(1, 3, 0) : dim, leaf = selected ? Cube(2, 5, 1) : dim;
        Line(icon, 16, 20, 16, 12, stem);
        FillEllipse(icon, 13, 14.5, 3, 1.6, leaf);
        FillEllipse(icon, 19, 13, 3, 1.6, leaf);
        FillEllipse(icon, 16, 11.5, 1.5, 1.5, leaf);
    } else if (kind == 1) {  // stones: two pebbles
        int a = selected ? Cube(3, 3, 3) : dim, b = selected ? Cube(4, 4, 3) : dim;
        FillEllipse(icon, 13.5, 17, 5.5, 3.2, a);
        FillEllipse(icon, 19.5, 16.5, 4, 3, b);
        if (selected) icon.Set(18, 15, pal::kWhite);
    } else {  // environment: a floor with a hill
        int ground = selected ? Cube(4, 3, 1) : dim, sky = selected ? Cube(2, 4, 5) : dim;
        for (int x = 7; x < 26; ++x) {
            int top = 18 - int(3.5 * std::exp(-((x - 14.0) * (x - 14.0)) / 14.0));
            for (int y = top; y <= 19; ++y) icon.Set(x, y, ground);
        }
        Line(icon, 8, 12, 12, 12, sky);
        Line(icon, 17, 13, 24, 13, sky);
    }
    StampIcon(im, icon, selected ? pal::kButton : pal::kPanelShadow);
    if (selected)
        for (int y = 12; y < 20; ++y) im.Set(3, y, pal::kWhite);
    return im;
}

// Release (swim) and freeze marks and buttons: a strip with an icon, raised
// when it is a button, sunken and glowing when it is the state shown.
Image StateStrip(bool freeze, bool button) {
    Image im(32, 32);
    if (button) {
        DrawButtonBody(im, 2, 10, 28, 12, 3, false);
    } else {
        FillRoundRect(im, 2, 10, 28, 12, 3, pal::kInk);
        FillRoundRect(im, 3, 11, 26, 10, 2, pal::kPanelShadow);
        for (int i = 4; i < 28; ++i) im.Set(i, 20, pal::kPanelRim);
    }
    Image icon(32, 32);
    int c = button ? pal::kPaper : (freeze ? Cube(3, 5, 5) : Cube(1, 5, 2));
    if (freeze) {
        // A six-armed flake: a vertical bar and two diagonals, with twig ends.
        Line(icon, 16, 11, 16, 20, c);
        Line(icon, 12, 13, 20, 18, c);
        Line(icon, 12, 18, 20, 13, c);
        icon.Set(15, 11, c), icon.Set(17, 11, c), icon.Set(15, 20, c), icon.Set(17, 20, c);
        icon.Set(16, 15, pal::kWhite), icon.Set(16, 16, pal::kWhite);
    } else {
        const double p[6] = {13, 12, 13, 20, 20, 16};
        FillPolygon(icon, p, 3, c);
    }
    StampIcon(im, icon, button ? pal::kButtonDark : pal::kInk);
    return im;
}

Image IsoCube(int top, int left, int right) {
    Image im(32, 32);
    // Top rhombus, then the two side faces; a 20-pixel-wide cube centred at 16.
    const double topFace[8] = {16, 6, 26, 11, 16, 16, 6, 11};
    const double leftFace[8] = {6, 11, 16, 16, 16, 26, 6, 21};
    const double rightFace[8] = {16, 16, 26, 11, 26, 21, 16, 26};
    FillPolygon(im, leftFace, 4, left);
    FillPolygon(im, rightFace, 4, right);
    FillPolygon(im, topFace, 4, top);
    Outline(im, pal::kInk);
    return im;
}
}  // namespace

void DrawButtons(Entries& e) {
    e[sprite::kLoadButton].image = StripButton("Load", false);
    e[sprite::kSaveButton].image = StripButton("Save", false);
    e[sprite::kResetButton].image = StripButton("Reset", false);
    e[sprite::kFeedButton].image = StripButton("Feed", true);

    // The tour switch: a plain strip while off, glowing green while on.
    for (int on = 0; on < 2; ++on) {
        Image im(32, 32);
        DrawButtonBody(im, 2, 11, 28, 10, 3, on);
        if (on) {
            // Running: the whole strip glows green, like a lit switch.
            Recolour(im, pal::kGlint, Cube(1, 4, 3));
            Recolour(im, pal::kButtonLight, Cube(0, 3, 2));
            Recolour(im, pal::kButton, Cube(0, 2, 1));
        }
        DrawTextCentred(im, 16, 13, "Tour", on ? pal::kWhite : pal::kGlint, on ? Cube(0, 2, 1) : pal::kButtonDark);
        e[on ? sprite::kTourOn : sprite::kTourOff].image = im;
    }

    e[sprite::kPlantsTab].image = Tab(0, false);
    e[sprite::kPlantsTabSelected].image = Tab(0, true);
    e[sprite::kStonesTab].image = Tab(1, false);
    e[sprite::kStonesTabSelected].image = Tab(1, true);
    e[sprite::kEnvironmentTab].image = Tab(2, false);
    e[sprite::kEnvironmentTabSelected].image = Tab(2, true);

    // Full-size buttons of the navigation column and the page controls.
    {
        Image im = FullButton();  // creature list: a picture book of four cells
        Image icon(32, 32);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                FillRect(icon, 8 + 9 * c, 8 + 9 * r, 7, 7, pal::kPaper);
                FillEllipse(icon, 11.5 + 9 * c, 11.5 + 9 * r, 2, 1.5, Cube(1 + 2 * c, 3, 4 - 2 * r));
            }
        StampIcon(im, icon);
        e[sprite::kCreatureListButton].image = im;
    }
    {
        Image im = FullButton();  // tank view: a fish in water
        FillRect(im, 6, 22, 20, 3, Cube(0, 2, 3));
        StampIcon(im, FishIcon(pal::kPaper));
        e[sprite::kTankViewButton].image = im;
    }
    {
        Image im = FullButton();
        StampIcon(im, Triangle(20, 8, 20, 24, 10, 16, pal::kPaper));
        e[sprite::kPreviousButton].image = im;
        im = FullButton();
        StampIcon(im, Triangle(12, 8, 12, 24, 22, 16, pal::kPaper));
        e[sprite::kNextButton].image = im;
    }
    {
        Image im = FullButton();  // food list: a tin with pellets above it
        Image icon(32, 32);
        FillRect(icon, 9, 16, 14, 9, pal::kPaper);
        FillRect(icon, 8, 14, 16, 2, pal::kGlint);
        FillRect(icon, 11, 19, 10, 3, Cube(5, 2, 1));
        FillEllipse(icon, 12, 9, 2, 2, Cube(5, 5, 1));
        FillEllipse(icon, 17.5, 7, 2, 2, Cube(1, 5, 2));
        FillEllipse(icon, 21, 11, 2, 2, Cube(5, 2, 4));
        StampIcon(im, icon);
        e[sprite::kFoodListButton].image = im;
    }
    {
        Image im = FullButton();  // tank editor: a plant on a stone
        Image icon(32, 32);
        FillEllipse(icon, 16, 22.5, 8, 3.5, Cube(3, 3, 3));
        Line(icon, 15, 20, 15, 8, Cube(1, 4, 1));
        FillEllipse(icon, 11.5, 12, 3.5, 1.8, Cube(2, 5, 1));
        FillEllipse(icon, 19, 10, 3.5, 1.8, Cube(2, 5, 1));
        FillEllipse(icon, 11.5, 17, 3, 1.6, Cube(2, 5, 1));
        StampIcon(im, icon);
        e[sprite::kEditorButton].image = im;
    }
    {
        Image im = FullButton();  // rename: a pencil
        Image icon(32, 32);
        Capsule(icon, 11, 21, 21, 11, 2.6, Cube(5, 4, 1));
        Capsule(icon, 20.5, 11.5, 22.5, 9.5, 2.6, Cube(5, 2, 3));
        const double tip[6] = {7, 25, 9.2, 19.6, 12.4, 22.8};
        FillPolygon(icon, tip, 3, pal::kCream);
        icon.Set(7, 24, pal::kBlack), icon.Set(8, 24, pal::kBlack), icon.Set(7, 23, pal::kBlack);
        StampIcon(im, icon);
        e[sprite::kRenameButton].image = im;
    }
    {
        Image im = FullButton();  // new food mix: a plus over a pellet
        Image icon(32, 32);
        FillEllipse(icon, 16, 16, 5.5, 5.5, Cube(2, 4, 2));
        FillRect(icon, 9, 14, 14, 4, pal::kPaper);
        FillRect(icon, 14, 9, 4, 14, pal::kPaper);
        StampIcon(im, icon);
        e[sprite::kNewMixButton].image = im;
    }

    // The small generic button: a short pill with a lamp in the middle.
    {
        Image im(32, 32);
        DrawButtonBody(im, 2, 9, 28, 10, 3, false);
        FillEllipse(im, 16, 14, 2, 2, pal::kButtonDark);
        im.Set(15, 13, pal::kGlint);
        e[sprite::kSmallButton].image = im;
    }

    e[sprite::kSwitchOfferOn].image = SwitchHalf(true, false);
    e[sprite::kSwitchOfferOff].image = SwitchHalf(false, false);
    e[sprite::kSwitchLitOn].image = SwitchHalf(true, true);
    e[sprite::kSwitchLitOff].image = SwitchHalf(false, true);

    e[sprite::kPlus].image = SignButton(23, true, 13, 4);
    e[sprite::kMinus].image = SignButton(23, false, 13, 4);
    // Small plus and minus: narrow, to fit the middle half that answers.
    for (int minus = 0; minus < 2; ++minus) {
        Image im(32, 32);
        DrawButtonBody(im, 8, 6, 16, 20, 3, false);
        int sign = minus ? Cube(5, 3, 3) : Cube(3, 5, 3);
        FillRect(im, 11, 14, 10, 4, sign);
        if (!minus) FillRect(im, 14, 11, 4, 10, sign);
        e[minus ? sprite::kSmallMinus : sprite::kSmallPlus].image = im;
    }

    e[sprite::kReleaseButton].image = StateStrip(false, true);
    e[sprite::kFreezeButton].image = StateStrip(true, true);
    e[sprite::kReleaseMark].image = StateStrip(false, false);
    e[sprite::kFreezeMark].image = StateStrip(true, false);

    // The direction pad: arrows placed inside their cells so that, drawn at
    // the pad's positions, they gather round the current-tank cube.
    struct Arrow { double cx, cy, dx, dy; };
    const Arrow arrows[6] = {
        {22, 12, 16, -9},  // +z, back: up and to the right
        {9, 18, -16, 9},   // -z, front: down and to the left
        {22, 18, 16, 9},   // +x, right: down and to the right
        {10, 12, -16, -9}, // -x, left: up and to the left
        {16, 21, 0, -1},   // +y, up
        {16, 10, 0, 1},    // -y, down
    };
    for (int d = 0; d < 6; ++d) {
        const Arrow& a = arrows[d];
        e[sprite::MoveButton(d)].image = PadArrow(a.cx, a.cy, a.dx, a.dy, Cube(2, 4, 5), false);
        e[sprite::CreateButton(d)].image = PadArrow(a.cx, a.cy, a.dx, a.dy, Cube(5, 4, 1), true);
    }

    e[sprite::kOtherTankCell].image = IsoCube(Cube(1, 3, 4), Cube(0, 2, 3), Cube(0, 1, 2));
    e[sprite::kCurrentTankCell].image = IsoCube(Cube(5, 5, 2), Cube(4, 3, 0), Cube(3, 2, 0));
}

}  // namespace art
