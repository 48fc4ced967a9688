// The audio device on SDL2: one stereo 16-bit output whose callback pulls the
// program's own mix on SDL's audio thread.
#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"

namespace plat {
namespace {
struct Audio {
    bool driverUp = false;   // our hold on SDL's audio subsystem
    SDL_AudioDeviceID device = 0;
    AudioCallback callback = nullptr;
    void* user = nullptr;
    int held = 0;            // how deep the main thread holds the device's lock
    bool closeAtExitSet = false;
};
Audio audio;

// What the callback reads (the sounds' samples) is freed by destructors that
// run when the process exits, also when it ends through exit() from deep
// inside (a fatal error of a library). The device is closed before: exit
// handlers registered after those objects were made run before their
// destructors. Closing waits for the audio thread, which may wait for the
// lock; a lock this thread still holds is let go first.
void CloseAtExit() {
    while (audio.held > 0) AudioUnlock();
    AudioClose();
}

void Pull(void*, Uint8* stream, int bytes) {
    audio.callback(audio.user, reinterpret_cast<int16_t*>(stream), bytes / 4);
}
}  // namespace

bool AudioOpen(int rate, AudioCallback callback, void* user) {
    if (audio.device || !callback) return false;
    if (!audio.closeAtExitSet) audio.closeAtExitSet = std::atexit(CloseAtExit) == 0;
    if (!audio.driverUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        audio.driverUp = true;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;  // about 23 ms at 22,050 Hz: short enough for a touch to sound at once
    want.callback = Pull;
    audio.callback = callback;
    audio.user = user;
    // No changes allowed: SDL converts our format to whatever the card wants.
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!audio.device) {
        // The driver stays up until AudioClose: letting it go waits for SDL's
        // device watcher, up to a tenth of a second, and start-up would wait.
        audio.callback = nullptr;
        return false;
    }
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

void AudioClose() {
    if (audio.device) {
        while (audio.held > 0) AudioUnlock();
        SDL_CloseAudioDevice(audio.device);
        audio.device = 0;
        audio.callback = nullptr;
    }
    if (audio.driverUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio.driverUp = false;
    }
}

void AudioLock() {
    if (!audio.device) return;
    SDL_LockAudioDevice(audio.device);
    ++audio.held;
}
void AudioUnlock() {
    if (!audio.device || audio.held == 0) return;
    --audio.held;
    SDL_UnlockAudioDevice(audio.device);
}
}  // namespace plat
