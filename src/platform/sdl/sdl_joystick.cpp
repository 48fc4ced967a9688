// Joysticks on SDL2. SDL reports every axis from -32768 to 32767, so that is
// the range each device reports as its capabilities.
#include <SDL.h>

#include <algorithm>

#include "platform/platform.h"

namespace plat {
namespace {
struct Joysticks {
    bool ready = false;
    SDL_Joystick* open[16] = {};
};
Joysticks joys;

// A failed start leaves ready unset, so the next call tries again.
bool JoyInit() {
    if (joys.ready) return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    joys.ready = true;
    return true;
}

// Opens a device on first use and keeps the handle in its slot for later calls. JoyInit runs
// before SDL is asked for its device count.
SDL_Joystick* JoyOpen(int index) {
    if (index < 0 || index >= 16 || !JoyInit() || index >= SDL_NumJoysticks()) return nullptr;
    if (!joys.open[index]) joys.open[index] = SDL_JoystickOpen(index);
    return joys.open[index];
}

// An axis the device lacks reads 0, the centre: a two-axis stick gives 0 for axes 2 and 3.
int Axis(SDL_Joystick* j, int axis) {
    return axis < SDL_JoystickNumAxes(j) ? SDL_JoystickGetAxis(j, axis) : 0;
}
}  // namespace

int JoyCount() {
    if (!JoyInit()) return 0;
    int n = SDL_NumJoysticks();
    return std::clamp(n, 0, 16);
}

bool JoyGetCaps(int index, JoyCaps* out) {
    SDL_Joystick* j = JoyOpen(index);
    if (!j) return false;
    *out = {-32768, 32767, -32768, 32767, -32768, 32767, -32768, 32767,
            SDL_JoystickNumButtons(j), SDL_JoystickNumAxes(j)};
    return true;
}

bool JoyGetPos(int index, JoyPos* out) {
    SDL_Joystick* j = JoyOpen(index);
    if (!j || !SDL_JoystickGetAttached(j)) return false;
    // Refreshes SDL's state so that the reads below are current without the event loop having run.
    SDL_JoystickUpdate();
    *out = {Axis(j, 0), Axis(j, 1), Axis(j, 2), Axis(j, 3), 0};
    int buttons = SDL_JoystickNumButtons(j);
    // Button b sets bit b, so buttons 0 and 3 held together give 9; the mask has 32 bits.
    for (int b = 0; b < buttons && b < 32; ++b)
        if (SDL_JoystickGetButton(j, b)) out->buttons |= 1u << b;
    return true;
}
}  // namespace plat
