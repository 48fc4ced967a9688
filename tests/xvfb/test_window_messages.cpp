// What the real backend makes of the pointer: a move asks the window for its
// cursor, a left press is a click at its client point, and nothing else of
// the mouse reaches the window; the second press of a double click is not a
// click of its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/platform.h"

namespace {
struct Seen {
    uint32_t code;
    intptr_t lParam;
    bool operator==(const Seen&) const = default;
};

void Press(uint8_t button, uint8_t clicks, int x, int y) {
    for (uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
}

TEST(WindowMessages, OnlyTheLeftPressesAndTheMovesOfThePointerReachTheWindow) {
    ASSERT_TRUE(plat::WindowCreate("messages", 400, 550, true));
    plat::Message m;
    while (plat::PeekMessage(&m)) {}   // what the window's own making brought
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 5;
    move.motion.y = 6;
    ASSERT_EQ(SDL_PushEvent(&move), 1);
    Press(SDL_BUTTON_LEFT, 1, 10, 20);
    Press(SDL_BUTTON_LEFT, 2, 10, 20);
    Press(SDL_BUTTON_LEFT, 3, 11, 21);
    Press(SDL_BUTTON_RIGHT, 1, 30, 40);
    Press(SDL_BUTTON_MIDDLE, 1, 30, 40);
    std::vector<Seen> seen;
    while (plat::PeekMessage(&m))
        if (m.code == plat::MsgLButtonDown || m.code == plat::MsgSetCursor) seen.push_back({m.code, m.lParam});
    const std::vector<Seen> expected = {{plat::MsgSetCursor, 0},
                                        {plat::MsgLButtonDown, plat::PackXY(10, 20)},
                                        {plat::MsgLButtonDown, plat::PackXY(11, 21)}};
    EXPECT_EQ(seen, expected);
    plat::WindowDestroy();
}
}  // namespace
