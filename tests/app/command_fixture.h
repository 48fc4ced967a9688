// The program as the user meets it, on the headless backend: the window, a
// new world, and clicks and keys sent as messages through the window's
// dispatch, the way the desktop delivers them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tank_app.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "views/view_state.h"

struct CommandFixture : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        headless::SetWallSeconds(1'800'000'000);
        app = std::make_unique<TankInstance>(nullptr, nullptr);
        ASSERT_TRUE(app->initialised);
        window = std::make_unique<TankApp>(-1, 0, nullptr);
        ASSERT_NE(window->Handle(), 0);
        window->InitialiseAllData();
        SeedRandom(5);
    }
    void TearDown() override {
        if (window) window->worldAtExit = TankApp::WorldDiscarded;   // the tests keep no world
        window.reset();
        app.reset();
    }

    // A click at back-buffer (x, y): the pointer's tip is 4 right of and 7
    // below the position the desktop reports.
    void ClickAt(int x, int y) {
        headless::SetPointer(x - 4, y - 7);
        WindowProc({plat::MsgLButtonDown, 1, plat::PackXY(x - 4, y - 7)});
    }
    // A click in the middle of a control's answering area.
    void Click(Control control) {
        const PlacedSprite& s = viewState.layout[control];
        ClickAt(s.x + s.ScaleX() * PatternWidth(s.pattern) / 512, s.y + s.ScaleY() * PatternHeight(s.pattern) / 512);
    }
    void Key(int key) { WindowProc({plat::MsgKeyDown, (uintptr_t)key, 0}); }
    static int Letter(char c) { return plat::KeyA + (c - 'A'); }

    // Texts of the boxes shown so far, the last one first when asked for.
    static std::string LastBoxText() { return headless::Boxes().empty() ? "" : headless::Boxes().back().text; }
    static std::string LastBoxCaption() {
        return headless::Boxes().empty() ? "" : headless::Boxes().back().caption;
    }
    static size_t BoxCount() { return headless::Boxes().size(); }

    std::unique_ptr<TankInstance> app;
    std::unique_ptr<TankApp> window;
};
