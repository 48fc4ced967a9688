// A built world for the food list and the creature views: each test changes
// the creatures, the mixes and the view's fields freely, and gets them back
// as the world had them when it ends.
#pragma once
#include "world_fixture.h"

#include <memory>

#include "gfx/pattern_table.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "views/view_state.h"

// SetUp and TearDown must stay mirror images. The creature tables are saved whole, but of the
// substances and the view only the fields listed in both are saved, so a test that changes another
// field has to put it back itself.
struct PanelViewFixture : WorldFixture {
    void SetUp() override {
        creatures = std::make_unique<CreatureTables>(sim.creatures);
        const SubstanceTables& t = sim.substances;
        std::copy(&t.foodRecipe[0][0], &t.foodRecipe[0][0] + kRecipes * kSubstanceCount, &recipes[0][0]);
        std::copy(t.mixIcon, t.mixIcon + kRecipes, icons);
        std::copy(t.particleCount, t.particleCount + kSubstanceCount, particleCounts);
        mixCount = t.mixCount;
        currentRecipe = t.currentRecipe;
        view = viewState;
    }
    void TearDown() override {
        sim.creatures = *creatures;
        SubstanceTables& t = sim.substances;
        std::copy(&recipes[0][0], &recipes[0][0] + kRecipes * kSubstanceCount, &t.foodRecipe[0][0]);
        // Runs before the icons are copied back, while the table still holds the numbers a test
        // put there. With a saved -1 and a present 700, pattern 700 is freed; an unchanged 700 is
        // left alone.
        for (int m = 0; m < kRecipes; ++m)
            if (t.mixIcon[m] != icons[m] && t.mixIcon[m] >= 0) PatFree(t.mixIcon[m]);
        std::copy(icons, icons + kRecipes, t.mixIcon);
        std::copy(particleCounts, particleCounts + kSubstanceCount, t.particleCount);
        t.mixCount = mixCount;
        t.currentRecipe = currentRecipe;
        ViewState& s = viewState;
        s.viewMode = view.viewMode;
        s.listPage = view.listPage;
        s.selectedCreature = view.selectedCreature;
        s.feedNumber = view.feedNumber;
        s.foodListMode = view.foodListMode;
        s.systemCursorHidden = view.systemCursorHidden;
    }
    // Taking the array by reference fixes its length, so a longer or shorter array does not
    // compile. The mix is not checked against kRecipes.
    static void SetRecipe(int mix, const int (&amounts)[kSubstanceCount]) {
        std::copy(amounts, amounts + kSubstanceCount, sim.substances.foodRecipe[mix]);
    }
    // A pattern drawn alone at (100, 100) of a cleared buffer.
    static std::vector<uint8_t> PictureOf(int pattern) {
        // Clearing first leaves nothing of an earlier picture, so two results can be compared byte
        // for byte.
        VexelClear(&screen(), 0);
        PatternDraw d{};
        d.pattern = pattern;
        d.x = d.y = 100;
        VexelPatDraw(&screen(), &d);
        return Pixels();
    }

    std::unique_ptr<CreatureTables> creatures;
    int recipes[kRecipes][kSubstanceCount];
    int icons[kRecipes];
    int particleCounts[kSubstanceCount];
    int mixCount = 0, currentRecipe = 0;
    // Assigning a ViewState picks out these six fields. A further one needs a member here, a line
    // in the operator and a line in TearDown.
    struct SavedView {
        View viewMode;
        int listPage, selectedCreature, feedNumber;
        FoodListMode foodListMode;
        bool systemCursorHidden;
        SavedView& operator=(const ViewState& s) {
            viewMode = s.viewMode;
            listPage = s.listPage;
            selectedCreature = s.selectedCreature;
            feedNumber = s.feedNumber;
            foodListMode = s.foodListMode;
            systemCursorHidden = s.systemCursorHidden;
            return *this;
        }
    } view{};
};
