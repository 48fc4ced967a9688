// Initialising, sizing and ending screen structures, and the library state
// they share.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/screen_state.h"
#include "gfx/vexel.h"
#include "platform/vexel_error.h"
#include "platform/platform.h"

namespace {
// Every instance of the program shares this one lock name.
struct ScreenLockName {
    char text[32];
    ScreenLockName() { std::snprintf(text, sizeof text, "Vexel(%d-%d)", -1, 0); }
};

struct HeldLock {
    int handle;
    HeldLock() : handle(plat::NamedLockAcquire(ScreenLockName().text)) {}
    ~HeldLock() {
        if (handle >= 0) plat::NamedLockRelease(handle);
    }
};

int FindEntry(const VEXEL* v) {
    for (int i = 0; i < gfx.screen.registeredCount; ++i)
        if (gfx.screen.registered[i].vexel == v) return i;
    return -1;
}

// A new structure takes the last free entry, or the list grows by one.
bool Register(VEXEL* v) {
    ScreenLibrary& lib = gfx.screen;
    for (int i = lib.registeredCount - 1; i >= 0; --i) {
        if (!lib.registered[i].vexel) {
            lib.registered[i] = ScreenEntry{v, {}, 0};
            return true;
        }
    }
    ScreenEntry* grown = (ScreenEntry*)std::realloc(lib.registered, sizeof(ScreenEntry) * (lib.registeredCount + 1));
    if (!grown) return false;
    lib.registered = grown;
    lib.registered[lib.registeredCount++] = ScreenEntry{v, {}, 0};
    return true;
}

bool Unregister(VEXEL* v) {
    ScreenLibrary& lib = gfx.screen;
    int i = FindEntry(v);
    if (i < 0) return false;
    std::free(lib.registered[i].saved.pixels);
    lib.registered[i] = ScreenEntry{};
    int used = lib.registeredCount;
    while (used > 0 && !lib.registered[used - 1].vexel) --used;
    if (used == 0) {
        std::free(lib.registered);
        lib.registered = nullptr;
    } else if (ScreenEntry* shrunk = (ScreenEntry*)std::realloc(lib.registered, sizeof(ScreenEntry) * used)) {
        lib.registered = shrunk;
    }
    lib.registeredCount = used;
    return true;
}

int PitchFor(int width) { return ((8 * width + 31) / 32) * 4; }

void UpdateGeometry(VEXEL* v) {
    if (gfx.screen.backEnd == DibSection) {
        v->pixels = v->dibPixels;
        v->width = v->header.width;
        v->height = v->header.height < 0 ? -v->header.height : v->header.height;
        v->orientation = v->header.height < 0 ? -1 : 1;
    } else if (gfx.screen.backEnd == DirectDrawFull) {
        // Surfaces are top-down and reached only while locked.
        v->pixels = nullptr;
        v->orientation = -1;
        v->lockCount = 0;
    }
    v->bounds = ClipRect{0, 0, v->width, v->height};
    v->pitch = PitchFor(v->header.width);
    v->rowStep = v->pitch;
    v->row0Offset = 0;
    if (v->orientation > 0) {
        v->row0Offset = (v->height - 1) * v->pitch;
        v->rowStep = -v->pitch;
    }
    v->drawing = DrawTarget{v->width, v->height, v->pixels, v->row0Offset, v->rowStep, 0, 0, v->width, v->height};
}

// The palette from a pattern's colours (or the structure's own), built for the
// display and copied back into the structure's colour table.
void LoadPalette(VEXEL* v, int pattern) {
    RgbQuad source[256];
    int writeBack = 1;
    if (pattern >= 0 && pattern < gfx.patterns.slotCount && gfx.patterns.slots[pattern].header) {
        std::memcpy(source, PatColours(pattern), sizeof source);
        int kind = gfx.patterns.sources[gfx.patterns.slots[pattern].source].kind;
        writeBack = kind != SourceOwnMemory && kind != SourceArchive;
    } else {
        std::memcpy(source, v->colours, sizeof source);
    }
    BuildIdentityPalette(source, writeBack);
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry& e = gfx.screen.logicalPalette.entries[i];
        v->colours[i] = RgbQuad{e.blue, e.green, e.red, 0};
    }
}
}  // namespace

bool VexelSelfCheck(const VEXEL* v) { return v && v->self == v; }

void VexelUpdateAllGeometry() {
    for (int i = 0; i < gfx.screen.registeredCount; ++i)
        if (VEXEL* v = gfx.screen.registered[i].vexel) UpdateGeometry(v);
}

void VexelInitEx(VEXEL* v, int window) {
    if (!v) return;
    HeldLock lock;
    if (FindEntry(v) >= 0) {
        if (!v->window) v->window = window;
        return;
    }
    if (!Register(v)) return;
    ++gfx.screen.initCount;
    std::memset(v, 0, sizeof *v);
    v->window = window;
    v->self = v;
    v->orientation = 1;
    v->scale = 1;
    if (gfx.screen.initCount == 1) {
        // Pixels in memory, presented through the platform: the one windowed
        // back-end there is.
        gfx.screen.backEnd = DibSection;
        gfx.screenOps = memoryScreenOps;
        if (window) VexelScreenMode(v, 0x8001);
    }
}

void VexelSize(VEXEL* v, int width, int height, int palettePattern, int* paletteOut) {
    if (!VexelSelfCheck(v)) {
        VexelError(-8, "VexelSize");
        return;
    }
    const int oldWidth = v->width, oldHeight = v->height;
    if (paletteOut || v->colours[255].blue == 0) {
        LoadPalette(v, palettePattern);
        if (paletteOut) *paletteOut = ++gfx.screen.paletteHandles;
        if (gfx.screen.backEnd == DirectDrawFull) {
            // The display takes every new colour at once.
            for (int i = 0; i < 256; ++i) {
                const PaletteEntry& e = gfx.screen.logicalPalette.entries[i];
                gfx.fullScreen.palette[i] = (uint32_t)e.red << 16 | (uint32_t)e.green << 8 | e.blue;
            }
        }
    }
    // A size of 0 only loads the palette; a negative or huge one cannot be a
    // buffer and is treated the same.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return;
    if (width == oldWidth && height == oldHeight && gfx.screen.backEnd != DibSection) return;
    // A new buffer needs a new surface; the window is where it is made, so
    // full screen is left first (whichever structure owns it).
    if (VEXEL* owner = gfx.screen.fullScreenOwner) VexelScreenMode(owner, 0);

    const int newPitch = PitchFor(width);
    uint8_t* block = (uint8_t*)std::calloc((size_t)newPitch * height, 1);
    if (!block) {
        VexelError(-3, "VexelSize");
        return;
    }
    if (v->dibPixels) {
        // The old picture stays anchored at the top-left.
        const int rows = oldHeight < height ? oldHeight : height;
        const int bytes = v->pitch < newPitch ? v->pitch : newPitch;
        const int newStep = v->orientation > 0 ? -newPitch : newPitch;
        uint8_t* newRow0 = block + (v->orientation > 0 ? (size_t)(height - 1) * newPitch : 0);
        CopyRows(newRow0, newStep, v->pixels + v->row0Offset, v->rowStep, bytes, rows);
        std::free(v->dibPixels);
    } else {
        v->header = BitmapInfoHeader{};
        v->header.size = 40;
        v->header.planes = 1;
        v->header.bitCount = 8;
        v->orientation = 1;
    }
    v->width = width;
    v->height = height;
    v->header.width = width;
    v->header.height = height * v->orientation;
    v->dibPixels = block;
    UpdateGeometry(v);
}

void VexelEnd(VEXEL* v) {
    if (!VexelSelfCheck(v)) {
        VexelError(-8, "VexelEnd");
        return;
    }
    // Full screen is left while the structure is still registered, so its
    // surface goes back and is released with the others.
    if (gfx.screen.fullScreenOwner == v) VexelScreenMode(v, 0);
    if (v->surface) {
        plat::SurfaceRelease((uint8_t*)v->surface);
        v->surface = nullptr;
    }
    HeldLock lock;
    if (Unregister(v)) {
        std::free(v->dibPixels);
        v->dibPixels = nullptr;
        v->pixels = nullptr;
        v->drawing = DrawTarget{};
        int wasCount = gfx.screen.initCount--;
        if (wasCount <= 1) {
            gfx.screen.initCount = 0;
            PatFreeFrom(0);
            gfx.screen.backEnd = PlainDib;
            gfx.screenOps = memoryScreenOps;
        }
    }
    v->self = nullptr;
}

VEXEL* VexelFullScreenOwner() { return gfx.screen.fullScreenOwner; }

int VexelTarget(DrawTarget* t, VEXEL* v) {
    if (!t) return 0;
    if (!VexelSelfCheck(v) || !ScreenLock(v)) {
        *t = DrawTarget{};
        return 0;
    }
    *t = DrawTarget{v->width, v->height, v->pixels, v->row0Offset, v->rowStep, v->bounds.clipLeft,
                    v->bounds.clipTop, v->bounds.clipRight, v->bounds.clipBottom};
    return 1;
}

const uint8_t* VexelLoadResource(const char* type, const char* name) {
    return plat::ResourceFind(type, name, nullptr);
}
