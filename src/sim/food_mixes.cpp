/*
 * Edits the mix list through two numbers, mixCount and currentRecipe; a choice equal to mixCount
 * means a mix is being composed.
 */
#include "sim/food_mixes.h"

#include <algorithm>
#include <cstring>

#include "sim/mix_icons.h"
#include "sim/sim_state.h"

namespace {
constexpr int kMostUnits = 3;
}

bool StepChosenMix(int step) {
    SubstanceTables& t = sim.substances;
    const int next = t.currentRecipe + step;
    // While composing, a step of -1 reaches the last mix in use and a step of 1 is refused.
    if (next < 0 || next >= t.mixCount) return false;
    t.currentRecipe = next;
    return true;
}

void KeepChosenMixInUse() {
    SubstanceTables& t = sim.substances;
    if (t.currentRecipe >= t.mixCount) t.currentRecipe = std::max(0, t.mixCount - 1);
}

void ComposeNewMix() { sim.substances.currentRecipe = sim.substances.mixCount; }

bool ChangeMixAmount(int substance, int step) {
    int& amount = sim.substances.foodRecipe[sim.substances.currentRecipe][substance];
    const int next = amount + step;
    if (next < 0 || next > kMostUnits) return false;
    amount = next;
    return true;
}

void AddComposedMix() { sim.substances.mixCount += 1; }

void TakeMixes(const int (&recipes)[kRecipes][kSubstanceCount], int mixCount) {
    SubstanceTables& t = sim.substances;
    std::memcpy(t.foodRecipe, recipes, sizeof t.foodRecipe);
    t.mixCount = mixCount;
    // Needs the new mixCount: with 3 mixes loaded, a choice of 5 becomes 2.
    KeepChosenMixInUse();
    for (int m = 0; m < t.mixCount; ++m) RenewMixIcon(m);
}
