// Sprite archives from outside bytes: whatever the reader enters must be safe
// to draw plainly, scaled, mirrored and upside down, to open for drawing (the
// DIB copy, or an opaque image's own rows), to finish and draw again, and to
// free.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"

namespace {
// A target a little smaller than most sprites, so every draw is clipped on
// some side and the clipping paths are walked too.
constexpr int kSide = 24;
uint8_t canvas[kSide * kSide];

void DrawEveryWay(int slot) {
    DrawTarget target{kSide, kSide, canvas, 0, kSide, 0, 0, kSide, kSide};
    const PatternSlot& s = gfx.patterns.slots[slot];
    struct Way { uint32_t flags; int xScale, yScale; };
    const Way ways[] = {
        {0, 256, 256}, {DrawMirror, 256, 256}, {DrawScaledCopy, 100, 90},
        {DrawScaledCopyUpsideDown, 700, 500}, {DrawScaledCopy | DrawMirror, 300, 256},
    };
    for (const Way& w : ways) {
        PatternDraw d{};
        d.flags = w.flags;
        d.pattern = slot;
        d.x = s.hotX + 3 - s.width / 4;
        d.y = s.hotY - 2;
        d.xScale = w.xScale;
        d.yScale = w.yScale;
        d.stipple = 0xFFFFFFFF;
        PatDraw(&target, &d);
    }
}

// Opens the slot, touches the corners of what it opened, finishes it.
void RedrawCorners(int slot) {
    DrawTarget t;
    if (!PatOpen(&t, slot)) return;
    if (t.width > 0 && t.height > 0) {
        for (int y : {0, t.height - 1})
            for (int x : {0, t.width - 1}) t.base[t.offset + y * t.step + x] ^= 0x5A;
    }
    PatFinish(&t, slot);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    headless::Reset();
    const int entered = PatEnterArchive(0, kPatternSlots, data, size, nullptr);
    for (int n = 0; n < entered; ++n) {
        const RgbQuad* colours = PatColours(n);
        uint32_t sum = 0;
        for (int i = 0; i < 256; ++i) sum += colours[i].red + colours[i].green + colours[i].blue;
        canvas[0] = (uint8_t)sum;
        DrawEveryWay(n);
    }
    if (entered > 0) {
        // A new slot without colours takes those of the highest archive slot.
        DrawTarget t;
        int extra = PatAlloc2(&t, -1, 4, 4, nullptr, 0, 0);
        if (extra >= 0) PatFree(extra);
    }
    for (int n = 0; n < entered; ++n) {
        // The DIB copy is made first for every kind, so finishing an opaque
        // image's rows rebuilds it from them, and a keyed one is encoded anew.
        PatMakeDIB(n);
        RedrawCorners(n);
        DrawEveryWay(n);
    }
    PatFreeFrom(0);
    return 0;
}
