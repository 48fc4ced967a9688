// Exclusive full screen: the display modes, the choice of one, and what the
// library keeps while a structure owns the display.
#pragma once
#include <cstdint>

struct VEXEL;
struct ScreenOps;

constexpr int kModeListSize = 64;

struct ModeSize {
    int width, height;
};

struct FullScreenState {
    // The display's modes, listed once for the life of the process.
    ModeSize modes[kModeListSize] = {};
    int modeCount = 0;
    bool displayTaken = false;      // the display is ours to switch
    bool primary = false;           // it shows one of its modes for us
    uint8_t* backBuffer = nullptr;  // with page flipping: the owner's surface
    int modeWidth = 0, modeHeight = 0;
    uint32_t palette[256] = {};     // what the display shows, 0x00RRGGBB
};

// Fills the mode list from the platform while it is empty.
void ListDisplayModes();
// The mode for a wanted size: an exact one (the scale becomes 1), else the
// smallest that holds it; with a scale other than 1, the search is repeated
// for the scaled size. False when none fits.
bool ChooseDisplayMode(int width, int height, int* scale, bool exactOnly, ModeSize* out);

// The full-screen back-end's screen routines.
extern const ScreenOps fullScreenOps;

// Bytes per row of a surface `width` pixels wide.
inline int SurfacePitch(int width) { return (width + 3) & ~3; }

// Pattern copies kept beside the slots while in full screen.
int PatSurfaceCreate(int pattern);
void PatSurfaceRelease(int pattern);
// The fast path of VexelPatBlit: a pattern's copy straight onto the
// structure's surface. False when the path does not apply.
bool PatSurfaceBlit(VEXEL* v, int x, int y, int pattern);
