// Whole-buffer operations: presenting to the window, clearing, drawing a
// pattern, the blitter path and the clipboard copy.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "platform/platform.h"

void VexelPresent(VEXEL* v, int dc, int x, int y) {
    if (!VexelSelfCheck(v)) return;
    const int w = v->width, h = v->height;
    const int vw = v->viewWidth ? v->viewWidth : w, vh = v->viewHeight ? v->viewHeight : h;
    int ox = v->viewX, oy = v->viewY;
    // An unshifted view that fits inside the buffer needs no wrapping and goes out as one piece.
    if (ox == 0 && oy == 0 && vw <= w && vh <= h) {
        ScreenBlt(dc, x, y, vw, vh, v, 0, 0);
        return;
    }
    // An empty buffer must leave here, because adding or subtracting a size of 0 would keep the
    // loops below running forever.
    if (w <= 0 || h <= 0) return;
    // The buffer wraps around in both directions.
    while (ox < 0) ox += w;
    while (ox > w) ox -= w;
    while (oy < 0) oy += h;
    while (oy > h) oy -= h;
    // The view splits where the buffer's edge falls. With w = 640, ox = 600 and vw = 640, l is 40
    // columns from 600 on and r is 600 columns from column 0. The loops can leave ox equal to w; l
    // is then 0 and column 0 comes first.
    const int l = std::min(w - ox, vw), r = std::min(vw - l, w);
    const int t = std::min(h - oy, vh), b = std::min(vh - t, h);
    if (r > 0 && t > 0) ScreenBlt(dc, x + l, y, r, t, v, 0, oy);
    if (l > 0 && b > 0) ScreenBlt(dc, x, y + t, l, b, v, ox, 0);
    if (r > 0 && b > 0) ScreenBlt(dc, x + l, y + t, r, b, v, 0, 0);
    if (l > 0 && t > 0) ScreenBlt(dc, x, y, l, t, v, ox, oy);
}

void VexelClear(VEXEL* v, int colour) {
    if (!VexelSelfCheck(v) || !ScreenLock(v)) return;
    // Rows without padding form one block. Otherwise, as at width 10 with a pitch of 12, each row
    // is filled alone and its padding kept. Row order does not matter, since every row gets the
    // same value.
    if (v->pitch == v->width) {
        std::memset(v->pixels, colour & 0xFF, (size_t)v->width * v->height);
    } else {
        for (int row = 0; row < v->height; ++row)
            std::memset(v->pixels + (size_t)row * v->pitch, colour & 0xFF, v->width);
    }
    ScreenUnlock(v);
}

// A result of 1 means the target could be locked; what PatDraw did is not reported.
int VexelPatDraw(VEXEL* v, const PatternDraw* d) {
    DrawTarget target;
    if (!VexelTarget(&target, v)) return 0;
    PatDraw(&target, d);
    ScreenUnlock(v);
    return 1;
}

// Clips the pattern's placed rectangle to the buffer and fills in the blitter's parameters. On 1
// the screen stays locked and the caller must unlock it after drawing; on 0 no lock is held, as
// locking follows the last rejection.
int VexelBlitSetup(VEXEL* v, BlitParams* p) {
    const int n = p->pattern;
    if (n < 0 || n >= kPatternSlots) return 0;
    const PatternSlot& s = gfx.patterns.slots[n];
    if (!s.header || !s.rows) return 0;
    const int64_t xScale = p->xScale, yScale = p->yScale;
    // Scales are in 256ths, so a width of 100 at xScale 128 covers 50 columns. The hot spot is
    // subtracted unscaled.
    const int64_t left = (int64_t)p->x - s.hotX, right = left + s.width * xScale / 256;
    const int64_t top = (int64_t)p->y - s.hotY, bottom = top + s.height * yScale / 256;
    const int64_t cl = std::max<int64_t>(v->bounds.clipLeft, left), cr = std::min<int64_t>(v->bounds.clipRight, right);
    if (cr <= cl) return 0;
    const int64_t ct = std::max<int64_t>(v->bounds.clipTop, top);
    const int64_t cb = std::min<int64_t>({v->bounds.clipBottom, bottom, v->height});
    if (ct >= cb) return 0;
    if (!ScreenLock(v)) return 0;
    p->width = (int32_t)(cr - cl);
    p->rows = (int32_t)(cb - ct);
    p->clipLeft = (int32_t)(cl - left);
    p->clipRight = (int32_t)(right - cr);
    p->srcStep = s.pitch;
    p->clippedRows = (int32_t)(bottom - cb);
    // Target rows cut off at the bottom become source rows: 10 rows at yScale 512 skip 5. A yScale
    // of 0 never gets here, because its empty height was rejected above.
    const int64_t cut = yScale != 256 ? p->clippedRows * 256 / yScale : p->clippedRows;
    const int rowsBelow = s.bufferRows - s.top - s.height;
    // Both pointers start at the lowest visible row and step up the picture, which is why dstStep
    // negates rowStep. The left cut is already in dst but not in src; the blitter gets it as
    // clipLeft.
    p->src = s.rows + (cut + rowsBelow) * s.pitch;
    p->dst = v->pixels + v->row0Offset + (std::ptrdiff_t)(cb - 1) * v->rowStep + cl;
    p->dstStep = -v->rowStep;
    return 1;
}

void VexelPatBlit(VEXEL* v, int x, int y, int pattern, int scale, Blitter blitter, intptr_t parameter) {
    if (!VexelSelfCheck(v) || !blitter) return;
    // When this shortcut succeeds, the blitter is never called.
    if (scale == 256 && parameter == 0 && PatSurfaceBlit(v, x, y, pattern)) return;
    BlitParams p{};
    p.x = x;
    p.y = y;
    p.pattern = pattern;
    p.xScale = scale;
    p.yScale = 256;
    p.table = (const uint8_t*)parameter;
    if (!VexelBlitSetup(v, &p)) return;
    blitter(&p);
    ScreenUnlock(v);
}

int VexelToClipboard(VEXEL* v) {
    DrawTarget t;
    if (!VexelTarget(&t, v)) return 0;
    const int rowSize = (v->width + 3) & ~3;
    const size_t size = kHeaderBlockBytes + (size_t)v->height * rowSize;
    uint8_t* block = (uint8_t*)std::calloc(size, 1);
    if (!block) {
        ScreenUnlock(v);
        return 0;
    }
    // The height's sign is changed in a copy, so the structure keeps its own orientation.
    BitmapInfoHeader header = v->header;
    if (header.height < 0) header.height = -header.height;
    std::memcpy(block, &header, sizeof header);
    RgbQuad* colours = (RgbQuad*)(block + sizeof header);
    std::memcpy(colours, v->colours, 1024);
    for (int i = 0; i < 256; ++i) colours[i].reserved = 0;
    // Always bottom-up: picture row 0 is the block's last row.
    if (v->height > 0)
        CopyRows(block + kHeaderBlockBytes + (size_t)(v->height - 1) * rowSize, -rowSize, t.base + t.offset, t.step,
                 v->width, v->height);
    // The block is a complete copy by now, so the buffer need not stay locked during the clipboard
    // call.
    ScreenUnlock(v);
    bool placed = plat::ClipboardPutDib(block, size);
    std::free(block);
    return placed ? 1 : 0;
}
