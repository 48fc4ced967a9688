// The screen structure: an 8-bit back buffer with its 256 colours, the window
// it belongs to and the back-end that holds its pixels, reached by the rest of
// the program through the six screen routines.
#pragma once
#include <cstdint>

#include "gfx/pattern_table.h"

enum BackEnd : int {
    PlainDib = 0,        // what the library is while nothing is initialised
    WinG = 1,            // not built on this platform
    DibSection = 2,      // pixels in memory, presented through the platform
    DirectDrawFull = 3,  // exclusive full screen
};

struct ClipRect {
    int32_t clipLeft, clipTop, clipRight, clipBottom;   // right and bottom exclusive
};

struct VEXEL {
    // Header and colours first and together: they are the buffer's bitmap
    // description as it goes to the clipboard.
    BitmapInfoHeader header;
    RgbQuad colours[256];    // blue of entry 255 = 0 marks the palette as not loaded
    int32_t width, height;
    int32_t orientation;     // +1 bottom-up, -1 top-down
    int32_t pitch;           // bytes per memory row
    int32_t rowStep;         // from picture row y to y + 1
    uint8_t* pixels;
    int32_t row0Offset;      // pixel (x, y) is at pixels + row0Offset + y * rowStep + x
    DrawTarget drawing;      // what text and other drawing goes through (ScreenGetDC)
    ClipRect bounds;         // (0, 0, width, height)
    int32_t viewX, viewY;    // where presenting starts inside the buffer
    int32_t viewWidth, viewHeight;   // presented size, 0 = the buffer's
    int32_t scale;           // 1 = 1:1, 2 = doubled, 0 = halved
    int window;              // the window's handle, 0 = none
    void* surface;           // full-screen surface, or null
    void* fullScreenPalette;
    uint8_t* dibPixels;      // the memory back-end's pixel block
    int32_t lockCount;
    VEXEL* self;             // the structure itself once initialised, null after VexelEnd
};

// The six back-end routines; the whole table is swapped when the back-end
// changes (and tests swap it to watch what presenting does).
// The memory back-end, the one every structure starts with.
int MemoryLock(VEXEL* v);
void MemoryUnlock(VEXEL* v);
DrawTarget* MemoryGetDC(VEXEL* v);
void MemoryReleaseDC(VEXEL* v);
int MemoryBlt(int dc, int x, int y, int w, int h, VEXEL* src, int sx, int sy);
void MemoryCopy(VEXEL* dst, int x, int y, int w, int h, VEXEL* src, int sx, int sy);

struct ScreenOps {
    int (*lock)(VEXEL* v) = MemoryLock;
    void (*unlock)(VEXEL* v) = MemoryUnlock;
    DrawTarget* (*getDC)(VEXEL* v) = MemoryGetDC;
    void (*releaseDC)(VEXEL* v) = MemoryReleaseDC;
    int (*blt)(int dc, int x, int y, int w, int h, VEXEL* src, int sx, int sy) = MemoryBlt;
    void (*copy)(VEXEL* dst, int x, int y, int w, int h, VEXEL* src, int sx, int sy) = MemoryCopy;
};
inline constexpr ScreenOps memoryScreenOps{};


// ---- Library-wide screen state ----------------------------------------------
struct SavedRect {
    int32_t left, top, right, bottom;
    int32_t pitch;
    uint8_t* pixels;
};
struct ScreenEntry {
    VEXEL* vexel;            // null = free entry
    SavedRect saved;
    int inVideoMemory;
};
struct PaletteEntry {
    uint8_t red, green, blue, flags;
};
constexpr uint8_t kPaletteNoCollapse = 0x04;
struct LogPalette {
    uint16_t version;        // 0x300
    uint16_t count;          // 256
    PaletteEntry entries[256];
};

struct ScreenLibrary {
    int backEnd = PlainDib;
    int initCount = 0;
    ScreenEntry* registered = nullptr;   // grown and shrunk with realloc
    int registeredCount = 0;
    VEXEL* fullScreenOwner = nullptr;
    LogPalette logicalPalette = {0x300, 256, {}};
    void* resourceModule = nullptr;      // recorded by the first archive load
    int displayBitsPerPixel = 32;        // the display here is always deeper than 8 bits
    // What an 8-bit desktop keeps for itself: entries 0-9 and 246-255.
    RgbQuad staticColours[20] = {
        {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
        {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
        {0xC0, 0xDC, 0xC0, 0}, {0xF0, 0xCA, 0xA6, 0}, {0xF0, 0xFB, 0xFF, 0}, {0xA4, 0xA0, 0xA0, 0},
        {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
        {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
    };
    int paletteHandles = 0;              // palettes handed out by VexelSize
};

// ---- Operations -------------------------------------------------------------
void VexelInitEx(VEXEL* v, int window);
// Colours from pattern `palettePattern` and a width x height buffer; the old
// picture stays anchored at the top-left. `paletteOut` (may be null) receives
// a new palette handle.
void VexelSize(VEXEL* v, int width, int height, int palettePattern, int* paletteOut);
int VexelScreenMode(VEXEL* v, unsigned flags);
void VexelEnd(VEXEL* v);
VEXEL* VexelFullScreenOwner();
// Locks v and describes its buffer; the caller unlocks with ScreenUnlock.
int VexelTarget(DrawTarget* t, VEXEL* v);
const uint8_t* VexelLoadResource(const char* type, const char* name);
bool VexelSelfCheck(const VEXEL* v);
// After a change of back-end: every registered structure's addressing anew.
void VexelUpdateAllGeometry();

// Presenting and whole-buffer drawing.
void VexelPresent(VEXEL* v, int dc, int x, int y);
void VexelClear(VEXEL* v, int colour);
int VexelPatDraw(VEXEL* v, const PatternDraw* d);
void VexelPatBlit(VEXEL* v, int x, int y, int pattern, int scale, Blitter blitter, intptr_t parameter);
int VexelBlitSetup(VEXEL* v, BlitParams* p);
int VexelToClipboard(VEXEL* v);

// Palettes.
void BuildIdentityPalette(RgbQuad* table, int writeBack);
int CubeColour(int r, int g, int b);
