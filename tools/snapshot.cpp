// Batch run on the headless backend: builds a world, lets it live for a
// while, feeds a mix, shows the substances and writes the frame to a PNG.
// Usage: kelvora_snapshot out.png [frames before feeding] [pellets] [frames after] [mix] [seed] [minutes]
//                         [view] [food-list mode]
// `minutes` moves the clock on after the world is built, as if the tank had
// been left alone that long: creatures and plants have grown by then. `view`
// (a view mode) draws one last frame of that view instead of the tank; the
// food list browses (3) or composes (5) the mix.
#include <cstdio>
#include <cstdlib>

#include "views/new_world.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_archive.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "views/tank_view.h"
#include "views/view_state.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [frames] [pellets] [frames after] [mix] [seed] [minutes] [view] [mode]\n",
                     argv[0]);
        return 2;
    }
    auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
    const int before = arg(2, 200), pellets = arg(3, 40), after = arg(4, 300), mix = arg(5, 0), seed = arg(6, 1);
    const int minutes = arg(7, 0), view = arg(8, 0), foodListMode = arg(9, 3);
    if (!EnterSpriteArchive(nullptr)) {
        std::fprintf(stderr, "the sprite archive could not be entered\n");
        return 1;
    }
    static VEXEL screen;
    VexelInitEx(&screen, 1);
    VexelSize(&screen, 400, 550, sprite::kPalette, nullptr);
    SeedRandom((uint32_t)seed);
    BuildNewWorld();
    headless::SetWallSeconds(plat::WallSeconds() + 60 * minutes);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            RunView(&screen);
            plat::Sleep(10);   // the virtual clock: ten milliseconds a frame
        }
    };
    frames(before);
    sim.substances.currentRecipe = mix;
    for (int i = 0; i < pellets; ++i) Feed();
    sim.substances.showSubstances = true;
    frames(after);
    if (view != 0) {
        viewState.viewMode = static_cast<View>(view);
        viewState.foodListMode = static_cast<FoodListMode>(foodListMode);
        frames(1);
    }
    VexelPresent(&screen, 1, 0, 0);
    if (!headless::WriteLastFramePng(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
