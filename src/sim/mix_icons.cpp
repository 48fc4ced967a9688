/*
 * Paints a food mix's icon by drawing each substance's own icon once per unit in the recipe.
 */
#include "sim/mix_icons.h"

#include "gfx/pattern_table.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"

void BuildMixIcon(int* pattern, int mix) {
    DrawTarget target;
    int slot = PatAlloc2(&target, *pattern, 80, 40, PatColours(sprite::kPalette), 0, 0);
    // Without a slot nothing is drawn and *pattern keeps its old value.
    if (slot < 0) return;
    *pattern = slot;
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.xScale = d.yScale = 128;
    const int* amounts = sim.substances.foodRecipe[mix];
    for (int i = 0; i < kSubstanceCount; ++i) {
        int n = amounts[i];
        d.pattern = sprite::SubstanceIcon(i);
        for (int j = 0; j < n; ++j) {
            // Amount 3 of substance 2 goes to x 32 at y 13, 19 and 25; amount 2 of substance 7
            // goes to y 17 at x 24 and 40.
            if (i < 5) {
                d.x = 16 * i;
                d.y = 25 - 4 * n + 6 * j;
            } else {
                d.x = 40 - 8 * n + 16 * j;
                d.y = 6 * i - 25;
            }
            PatDraw(&target, &d);
        }
    }
    PatFinish(&target, slot);
}

void RenewMixIcon(int mix) { BuildMixIcon(&sim.substances.mixIcon[mix], mix); }
