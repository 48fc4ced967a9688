#include "views/item_outline.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "gfx/held_pixels.h"
#include "gfx/vexel.h"

namespace {
// Two pixels of colour and one of edge: seen at a glance at 1:1.
constexpr int kRings = 3;


// A rectangle of pixels, right and bottom exclusive; empty when left >= right.
struct Box {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};

// Which pixels of the first `rows` rows the item paints, and the box around
// them. It is drawn twice over a plain ground of two different colours, so a
// pixel of either ground's colour in the item's own art is still seen in the
// other draw. The whole buffer is grounded and restored, as the item may
// reach below those rows.
Box ShapeOf(const DrawItem& item, VEXEL* v, const HeldPixels& pixels, int rows, std::vector<uint8_t>& shape) {
    const int w = v->width, h = v->height;
    std::vector<uint8_t> saved((size_t)w * h);
    for (int y = 0; y < h; ++y) std::memcpy(&saved[(size_t)y * w], pixels.Row(y), w);
    shape.assign((size_t)w * rows, 0);
    Box box{w, rows, 0, 0};
    for (uint8_t ground : {uint8_t{0}, uint8_t{1}}) {
        for (int y = 0; y < h; ++y) std::memset(pixels.Row(y), ground, w);
        DrawItemDraw(&item, v);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* row = pixels.Row(y);
            uint8_t* marks = &shape[(size_t)y * w];
            uint8_t any = 0;
            for (int x = 0; x < w; ++x) {
                const uint8_t painted = row[x] != ground;
                marks[x] |= painted;
                any |= painted;
            }
            if (!any) continue;
            const uint8_t* first = std::find(marks, marks + w, 1);
            const uint8_t* last = std::find(std::make_reverse_iterator(marks + w), std::make_reverse_iterator(marks), 1).base();
            box = {std::min(box.left, (int)(first - marks)), std::min(box.top, y), std::max(box.right, (int)(last - marks)),
                   std::max(box.bottom, y + 1)};
        }
    }
    for (int y = 0; y < h; ++y) std::memcpy(pixels.Row(y), &saved[(size_t)y * w], w);
    return box;
}

// Marks with `ring` every unmarked pixel of the box beside one marked `inner`.
void GrowRing(std::vector<uint8_t>& marks, int w, int rows, Box box, uint8_t inner, uint8_t ring) {
    auto at = [&](int x, int y) { return 0 <= x && x < w && 0 <= y && y < rows && marks[(size_t)y * w + x] == inner; };
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            uint8_t& m = marks[(size_t)y * w + x];
            if (m == 0 && (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))) m = ring;
        }
}
}  // namespace

void DrawItemOutline(const DrawItem& item, VEXEL* v, int bottom, int colour, int edge) {
    const int rows = std::clamp(bottom, 0, (int)v->height), w = v->width;
    if (rows == 0 || w <= 0) return;
    const HeldPixels pixels(v);
    if (!pixels) return;
    std::vector<uint8_t> marks;
    const Box shape = ShapeOf(item, v, pixels, rows, marks);
    if (shape.Empty()) return;
    // The rings reach kRings pixels beyond the shape.
    const Box ringed{std::max(shape.left - kRings, 0), std::max(shape.top - kRings, 0),
                     std::min(shape.right + kRings, w), std::min(shape.bottom + kRings, rows)};
    for (uint8_t ring = 2; ring <= kRings + 1; ++ring) GrowRing(marks, w, rows, ringed, ring - 1, ring);
    for (int y = ringed.top; y < ringed.bottom; ++y) {
        uint8_t* row = pixels.Row(y);
        for (int x = ringed.left; x < ringed.right; ++x) {
            const uint8_t m = marks[(size_t)y * w + x];
            if (m >= 2 && m <= kRings) row[x] = (uint8_t)colour;
            else if (m == kRings + 1) row[x] = (uint8_t)edge;
        }
    }
}
