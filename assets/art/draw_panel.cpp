// The control panel under every view: a calm dark slate with recesses where
// the controls sit, drawn whole and cut into its 13 x 5 cells; and the inset
// frame the views stretch behind groups of panel contents.
#include <cmath>

#include "art_entries.h"
#include "pixel_font.h"

namespace art {
namespace {
constexpr int kWidth = 416, kHeight = 160;

// An inset well: darker floor, shadowed upper-left lip, lit lower-right lip.
void Recess(Image& im, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!InRoundRect(i, j, x, y, w, h, 3)) continue;
            bool top = !InRoundRect(i, j - 1, x, y, w, h, 3) || !InRoundRect(i - 1, j, x, y, w, h, 3);
            bool bottom = !InRoundRect(i, j + 1, x, y, w, h, 3) || !InRoundRect(i + 1, j, x, y, w, h, 3);
            int c = pal::kPanelShadow;
            if (top) c = pal::kInk;
            else if (bottom) c = pal::kPanelRim;
            // A faint second shadow row under the top lip gives the well depth.
            else if (!InRoundRect(i, j - 2, x, y, w, h, 3) && Bayer4(i, j) < 8) c = pal::kInk;
            im.Set(i, j, c);
        }
}

// A round well for the direction pad.
void RoundWell(Image& im, double cx, double cy, double r) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            int c = pal::kPanelShadow;
            if (d > r - 1.2) c = (dx + dy < 0) ? pal::kInk : pal::kPanelRim;
            else if (d > r - 2.4 && dx + dy < 0 && Bayer4(x, y) < 8) c = pal::kInk;
            im.Set(x, y, c);
        }
}

// A small domed rivet.
void Rivet(Image& im, int x, int y) {
    im.Set(x, y, pal::kPanelRim);
    im.Set(x + 1, y, pal::kPanelLift);
    im.Set(x, y + 1, pal::kPanelLift);
    im.Set(x + 1, y + 1, pal::kInk);
}

// A speaker grille of little holes.
void Grille(Image& im, int x, int y, int w, int h) {
    for (int j = 0; j < h; j += 3)
        for (int i = (j / 3) % 2 ? 1 : 0; i < w; i += 3) {
            im.Set(x + i, y + j, pal::kInk);
            im.Set(x + i + 1, y + j, pal::kPanelShadow);
        }
}
// A raised button with `words` drawn up its length, read with the head
// tilted to the left.
void AboutButton(Image& im, int x, int y, int w, int h) {
    DrawButtonBody(im, x, y, w, h, 4, false);
    const char* words = "About kelvora";
    Image line(TextWidth(words) + 1, kGlyphHeight + 3);
    DrawText(line, 0, 1, words, pal::kPaper);
    const int left = x + (w - line.height) / 2, bottom = y + (h + line.width) / 2;
    for (int ty = 0; ty < line.height; ++ty)
        for (int tx = 0; tx < line.width; ++tx)
            if (line.Get(tx, ty)) im.Set(left + ty, bottom - tx, line.Get(tx, ty));
}
}  // namespace

Image DrawPanelPicture() {
    Image im(kWidth, kHeight, pal::kPanel);
    // The surface: a faint brushed grain so that it is not a dead flat fill.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((y % 5 == 2) && Bayer4(x * 3, y) < 3) im.Set(x, y, pal::kPanelLift);
    // Lit top edge where the panel meets the tank, a dark bottom edge.
    for (int x = 0; x < kWidth; ++x) {
        im.Set(x, 0, pal::kPanelRim);
        im.Set(x, 1, pal::kPanelLift);
        im.Set(x, 149, pal::kInk);
    }
    // Left group: the display switches and clean; below it release/freeze and
    // the genome files.
    Recess(im, 4, 4, 160, 58);
    Recess(im, 4, 65, 160, 82);
    // Middle: previous/next along the top, the direction pad in a round well.
    Recess(im, 167, 4, 106, 142);
    RoundWell(im, 216.0, 78.0, 47.0);
    // The navigation column.
    Recess(im, 276, 2, 37, 136);
    // Right: the world's files and the tour switch above a grille; beside
    // them, the full height of the place that opens the about box, a tall
    // button that says so, its words running upward.
    Recess(im, 317, 4, 46, 68);
    Recess(im, 317, 76, 46, 70);
    Grille(im, 324, 84, 32, 56);
    Recess(im, 364, 4, 33, 129);
    AboutButton(im, 366, 6, 26, 124);
    for (int x : {366, 391}) Rivet(im, x, 139);
    return im;
}

void DrawPanel(Entries& e) {
    Image panel = DrawPanelPicture();
    for (int r = 0; r < sprite::kPanelTileRows; ++r)
        for (int c = 0; c < sprite::kPanelTileColumns; ++c)
            e[sprite::PanelTile(r, c)].image = panel.Cut(32 * c, 32 * r, 32, 32);

    // The frame: stretched up to seven times across and twice down, so its
    // sides are soft tones and only the top and bottom lines are strong.
    Image frame(32, 32);
    for (int i = 1; i < 31; ++i) {
        frame.Set(i, 0, pal::kInk);
        frame.Set(i, 1, pal::kPanelShadow);
        frame.Set(i, 31, pal::kPanelRim);
        frame.Set(0, i, pal::kPanelShadow);
        frame.Set(31, i, pal::kPanelLift);
    }
    e[sprite::kPanelFrame].image = frame;
}

}  // namespace art
