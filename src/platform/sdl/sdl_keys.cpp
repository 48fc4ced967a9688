/*
 * Turns SDL keycodes into the program's key codes and tells whether such a key is held.
 * MapKeyScancodes runs KeyFromSdl over every scancode to build the reverse table, and KeyHeldIn
 * checks the scancodes listed there against the keyboard state. The table is a snapshot of the
 * layout, so a layout change calls for a new one.
 */
#include "platform/sdl/sdl_keys.h"

#include <algorithm>

#include "platform/platform.h"

namespace plat::sdl {
int KeyFromSdl(SDL_Keycode k) {
    // The ranges rely on consecutive codes on both sides: SDLK_c lies 2 past SDLK_a and gives KeyA
    // + 2.
    if (k >= SDLK_a && k <= SDLK_z) return KeyA + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return Key0 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + (k - SDLK_F1);
    // SDL puts keypad 0 after keypad 9, so it falls outside this range and is matched in the
    // switch.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KeyNumpad0 + 1 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return KeyNumpad0;
        case SDLK_BACKSPACE: return KeyBack;
        case SDLK_TAB: return KeyTab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyReturn;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return KeyShift;
        case SDLK_LCTRL: case SDLK_RCTRL: return KeyControl;
        case SDLK_ESCAPE: return KeyEscape;
        case SDLK_SPACE: return KeySpace;
        case SDLK_PAGEUP: return KeyPrior;
        case SDLK_PAGEDOWN: return KeyNext;
        case SDLK_END: return KeyEnd;
        case SDLK_HOME: return KeyHome;
        case SDLK_LEFT: return KeyLeft;
        case SDLK_UP: return KeyUp;
        case SDLK_RIGHT: return KeyRight;
        case SDLK_DOWN: return KeyDown;
        case SDLK_PRINTSCREEN: return KeySnapshot;
        case SDLK_INSERT: return KeyInsert;
        case SDLK_DELETE: return KeyDelete;
        case SDLK_KP_MULTIPLY: return KeyMultiply;
        case SDLK_KP_PLUS: return KeyAdd;
        case SDLK_KP_MINUS: return KeySubtract;
        case SDLK_KP_PERIOD: return KeyDecimal;
        case SDLK_KP_DIVIDE: return KeyDivide;
        default: return 0;
    }
}

KeyScancodes MapKeyScancodes() {
    KeyScancodes map;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        SDL_Keycode k = SDL_GetKeyFromScancode((SDL_Scancode)sc);
        int key = k != SDLK_UNKNOWN ? KeyFromSdl(k) : 0;
        // Key 0 means no code and is left out, so its list stays empty and KeyHeldIn answers false
        // for it.
        if (key > 0 && key < 256) map.of[key].push_back((SDL_Scancode)sc);
    }
    return map;
}

bool KeyHeldIn(const KeyScancodes& map, int key, const uint8_t* held) {
    if (key < 0 || key > 255) return false;
    const auto& scancodes = map.of[key];
    return std::any_of(scancodes.begin(), scancodes.end(), [&](SDL_Scancode sc) { return held[sc] != 0; });
}
}  // namespace plat::sdl
