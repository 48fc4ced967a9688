// SDL's keys as the program's virtual keys, for key messages and for polling.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat::sdl {
// The virtual key of an SDL key, or 0 for a key the program has no code for.
int KeyFromSdl(SDL_Keycode key);

// Every scancode under each virtual key by the current keyboard layout.
// Several keys share one virtual key: both Shifts, both Controls, Return and
// the keypad's Enter.
struct KeyScancodes {
    std::vector<SDL_Scancode> of[256];
};
KeyScancodes MapKeyScancodes();

// A virtual key is held when any of its keys is; held is SDL's keyboard
// state, one entry per scancode.
bool KeyHeldIn(const KeyScancodes& map, int key, const uint8_t* held);
}  // namespace plat::sdl
