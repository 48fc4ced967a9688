// Moving a screen structure from its window to an exclusive display mode and
// back, with every registered structure's picture carried both ways.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/full_screen.h"
#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "platform/vexel_error.h"
#include "platform/platform.h"

namespace {
// Flags for VexelScreenMode: without kFull the call asks for the window, and kTestOnly only
// answers whether a mode fits.
constexpr unsigned kFull = 0x1, kSystemMemory = 0x4, kDisplayMemory = 0x8, kFlip = 0x10, kExactOnly = 0x20,
                   kTestOnly = 0x8000;

template <typename F>
void ForEachRegistered(F f) {
    for (int i = 0; i < gfx.screen.registeredCount; ++i)
        if (gfx.screen.registered[i].vexel) f(gfx.screen.registered[i]);
}

// The window's picture (bottom-up in the memory block) and a surface (top-down).
void DibToSurface(VEXEL* v) {
    const int pitch = SurfacePitch(v->width);
    // The last row in memory is the top one, so the copy starts there and steps back: at width 5
    // and height 3 the pitch is 8, and reading goes from offset 16 to 8 to 0.
    CopyRows((uint8_t*)v->surface, SurfacePitch(v->width), v->dibPixels + (size_t)(v->height - 1) * pitch, -pitch,
             v->width, v->height);
}
void SurfaceToDib(VEXEL* v) {
    const int pitch = SurfacePitch(v->width);
    CopyRows(v->dibPixels + (size_t)(v->height - 1) * pitch, -pitch, (const uint8_t*)v->surface, pitch, v->width,
             v->height);
}

// The index of the first black entry, ignoring the top byte; 0 when the palette has no black.
int FirstBlack(const uint32_t* palette) {
    for (int i = 0; i < 256; ++i)
        if ((palette[i] & 0xFFFFFF) == 0) return i;
    return 0;
}

// Fills width x height of the display with one colour: a single row shown
// again and again.
void ClearDisplay(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const FullScreenState& f = gfx.fullScreen;
    std::vector<uint8_t> row((size_t)width, (uint8_t)FirstBlack(f.palette));
    plat::Present(row.data(), 0, width, height, f.palette, 0, 0, 1);
}

// The back buffer is freed through its owner's entry, as that structure's surface, so here its
// pointer is only cleared.
void ReleaseSurfaces() {
    FullScreenState& f = gfx.fullScreen;
    ForEachRegistered([](ScreenEntry& e) {
        if (e.vexel->surface) plat::SurfaceRelease((uint8_t*)e.vexel->surface);
        e.vexel->surface = nullptr;
        e.vexel->fullScreenPalette = nullptr;
    });
    f.backBuffer = nullptr;
    f.primary = false;
}

// On failure the display has been given back, while displayTaken and fullScreenActive are left for
// the caller to reset.
bool EnterFullScreen(VEXEL* v, ModeSize mode, int scale, unsigned flags) {
    FullScreenState& f = gfx.fullScreen;
    plat::WindowShow();
    if (!plat::FullScreenEnter(mode.width, mode.height)) return false;
    v->scale = scale;
    plat::Flush();

    // The owner's surface may be the back buffer of a flipping display;
    // otherwise every surface may live in either memory unless told.
    unsigned memory = flags & (kSystemMemory | kDisplayMemory | kFlip);
    if (!memory) memory = kSystemMemory | kDisplayMemory;
    if (memory & kFlip) {
        f.backBuffer = plat::SurfaceCreate(v->width, v->height, plat::SurfaceDisplayMemory);
        memory = f.backBuffer ? kFlip : memory & ~kFlip;
        // A flip request that got no back buffer and named no other memory leaves 0 here: 0x10
        // becomes 0, then 0xC, which allows both kinds.
        if (!memory) memory = kSystemMemory | kDisplayMemory;
    }
    f.primary = true;
    f.modeWidth = mode.width;
    f.modeHeight = mode.height;

    bool allMade = true;
    // After a failure the loop still visits the remaining entries to null their surfaces, so that
    // ReleaseSurfaces frees only what this pass made.
    ForEachRegistered([&](ScreenEntry& e) {
        VEXEL* s = e.vexel;
        e.inVideoMemory = 1;
        std::free(e.saved.pixels);
        e.saved = SavedRect{};
        s->surface = nullptr;
        s->fullScreenPalette = nullptr;
        if (!allMade) return;
        if (s == v && f.backBuffer) {
            s->surface = f.backBuffer;
            return;
        }
        uint8_t* pixels = nullptr;
        if (memory & kDisplayMemory) pixels = plat::SurfaceCreate(s->width, s->height, plat::SurfaceDisplayMemory);
        // Display memory is tried first; system memory is the fallback, and only if its bit is
        // set.
        if (!pixels) {
            e.inVideoMemory = 0;
            if (memory & kSystemMemory) pixels = plat::SurfaceCreate(s->width, s->height, plat::SurfaceSystemMemory);
        }
        s->surface = pixels;
        allMade = pixels != nullptr;
    });
    if (!allMade) {
        // When an earlier structure failed, the back buffer was never attached to v, and
        // ReleaseSurfaces would drop the pointer without freeing it.
        if (f.backBuffer && !v->surface) plat::SurfaceRelease(f.backBuffer);
        ReleaseSurfaces();
        plat::FullScreenLeave();
        return false;
    }

    gfx.screen.backEnd = DirectDrawFull;
    // Must precede BuildIdentityPalette, which reserves the desktop's static colours on an 8-bit
    // display unless there is an owner.
    gfx.screen.fullScreenOwner = v;
    gfx.screenOps = fullScreenOps;
    VexelUpdateAllGeometry();

    // The whole palette is the program's on a display of its own.
    BuildIdentityPalette(v->colours, 1);
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry& e = gfx.screen.logicalPalette.entries[i];
        f.palette[i] = (uint32_t)e.red << 16 | (uint32_t)e.green << 8 | e.blue;
    }
    v->fullScreenPalette = f.palette;
    // Needs the palette filled above, since it looks up black there.
    ClearDisplay(mode.width, mode.height);
    plat::CursorConfine(0, 0, v->width, v->height);
    ForEachRegistered([](ScreenEntry& e) { DibToSurface(e.vexel); });
    plat::WindowInvalidate(false);
    return true;
}

// The pictures are copied back first, because ReleaseSurfaces frees the surfaces that hold them.
void LeaveFullScreen(VEXEL* v) {
    FullScreenState& f = gfx.fullScreen;
    ForEachRegistered([](ScreenEntry& e) {
        if (e.vexel->surface) SurfaceToDib(e.vexel);
    });
    ClearDisplay(v->viewWidth ? v->viewWidth : v->width, v->viewHeight ? v->viewHeight : v->height);
    for (int n = 0; n < gfx.patterns.slotCount; ++n) PatSurfaceRelease(n);
    gfx.screen.backEnd = DibSection;
    gfx.screenOps = memoryScreenOps;
    VexelUpdateAllGeometry();
    ReleaseSurfaces();
    plat::FullScreenLeave();
    f.displayTaken = false;
    gfx.screen.fullScreenOwner = nullptr;
    plat::CursorConfine(0, 0, 0, 0);
}
}  // namespace

int VexelScreenMode(VEXEL* v, unsigned flags) {
    if (!VexelSelfCheck(v)) {
        char context[40];
        std::snprintf(context, sizeof context, "VexelScreenMode(%d)", (int)(flags & 0xFFFF));
        VexelError(-8, context);
        return 0;
    }
    if (!v->window) {
        // Asking for the window without having one is no error, though it still returns 0.
        if (flags & 0xFFFF) VexelError(-6, "VexelInitExでhwndが指定されていません");
        return 0;
    }
    const bool testing = flags & kTestOnly;
    if (!testing) gfx.fullScreenActive = 0;
    VEXEL* owner = gfx.screen.fullScreenOwner;
    if (!(flags & kFull)) {
        if (!testing && owner == v) LeaveFullScreen(v);
        return 1;
    }
    // A second switch (this structure again, or another) starts from the window.
    if (owner && !testing) {
        LeaveFullScreen(owner);
        // LeaveFullScreen has cleared the owner, so this recurses only once.
        return VexelScreenMode(v, flags);
    }
    FullScreenState& f = gfx.fullScreen;
    // A test lists the modes only if that was never done, and holds the display just for the
    // listing unless it was already taken.
    if (!owner && (!testing || f.modeCount == 0)) {
        const bool takenNow = !f.displayTaken;
        f.displayTaken = true;
        ListDisplayModes();
        if (testing && takenNow) f.displayTaken = false;
    }
    // Passed in as the wanted scale; ChooseDisplayMode sets it to 1 when a mode matches the size
    // exactly.
    int scale = flags & kFlip ? 1 : v->scale;
    ModeSize mode{};
    // A view side of 0 means the structure's full side.
    const int wantW = v->viewWidth ? v->viewWidth : v->width, wantH = v->viewHeight ? v->viewHeight : v->height;
    const bool found = ChooseDisplayMode(wantW, wantH, &scale, flags & kExactOnly, &mode);
    if (testing) return found ? 1 : 0;
    // Raised before the switch starts, so the framework already leaves the palette alone during
    // it; lowered again if the switch fails.
    gfx.fullScreenActive = 1;
    if (found && EnterFullScreen(v, mode, scale, flags)) return 1;
    gfx.fullScreenActive = 0;
    f.displayTaken = false;
    return 0;
}
