// The start the drawing and file benchmarks share: the headless backend, the
// sprite archive, the 400 x 550 screen and the new world of seed 1234.
#pragma once
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sprite_archive.h"
#include "views/new_world.h"

inline void StartBenchWorld(VEXEL* screen) {
    headless::Reset();
    EnterSpriteArchive(nullptr);
    VexelInitEx(screen, 1);
    VexelSize(screen, 400, 550, 0, nullptr);
    SeedRandom(1234);
    BuildNewWorld();
}
