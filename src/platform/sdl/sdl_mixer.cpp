// The channel-mixing library on SDL2_mixer: eight channels, waves converted
// once at load into the format the library opened the device with.
//
// The library is loaded only when it is asked for, which is seldom: our own
// voice mixer comes first. Linked at start, it and the decoders it brings
// (some forty libraries) cost every start tens of milliseconds and a few
// megabytes of resident pages.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/platform.h"

namespace plat {
namespace {
struct MixerLibrary {
    void* handle = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_GetChunk) GetChunk;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Playing) Playing;
};
MixerLibrary lib;

template <typename F>
bool Bind(F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(lib.handle, name));
    return function != nullptr;
}

// True once every function the mixer calls is found; a library that is
// missing or lacks one leaves the mixer refused, as a device that fails does.
bool LibraryLoaded() {
    if (lib.handle) return true;
    lib.handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib.handle) return false;
    if (Bind(lib.OpenAudio, "Mix_OpenAudio") && Bind(lib.AllocateChannels, "Mix_AllocateChannels") &&
        Bind(lib.HaltChannel, "Mix_HaltChannel") && Bind(lib.CloseAudio, "Mix_CloseAudio") &&
        Bind(lib.QuerySpec, "Mix_QuerySpec") && Bind(lib.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
        Bind(lib.GetChunk, "Mix_GetChunk") && Bind(lib.FreeChunk, "Mix_FreeChunk") &&
        Bind(lib.PlayChannelTimed, "Mix_PlayChannelTimed") && Bind(lib.Playing, "Mix_Playing"))
        return true;
    dlclose(lib.handle);
    lib = MixerLibrary{};
    return false;
}

enum { WaveCapacity = 64 };
// The most a wave may take once converted to the device's format (about six
// minutes of 22,050 Hz stereo). A wave claiming a tiny rate would otherwise be
// stretched to gigabytes, past what the converter's int sizes can hold.
constexpr uint64_t kMaxConvertedBytes = 64u << 20;
struct Wave {
    Mix_Chunk* chunk = nullptr;
    Uint8* samples = nullptr;  // owned here: the chunk only borrows it
};
struct Mixer {
    bool open = false;
    Wave waves[WaveCapacity];
};
Mixer mixer;

bool ChannelValid(int channel) { return channel >= 0 && channel < MixerChannelCount; }
bool WaveValid(int wave) { return wave >= 0 && wave < WaveCapacity && mixer.waves[wave].chunk; }
}  // namespace

bool MixerOpen() {
    if (mixer.open) return true;
    if (!LibraryLoaded()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (lib.OpenAudio(22050, AUDIO_S16SYS, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    lib.AllocateChannels(MixerChannelCount);
    mixer.open = true;
    return true;
}

void MixerClose() {
    if (!mixer.open) return;
    lib.HaltChannel(-1);
    for (int w = 0; w < WaveCapacity; ++w) MixerFreeWave(w);
    lib.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.open = false;
}

int MixerLoadWave(const uint8_t* pcm, size_t bytes, int rate, int channels, int bits) {
    if (!mixer.open || !pcm || bytes == 0 || rate <= 0 || (channels != 1 && channels != 2) ||
        (bits != 8 && bits != 16) || bytes > 0x10000000)
        return -1;
    int slot = 0;
    while (slot < WaveCapacity && mixer.waves[slot].chunk) ++slot;
    if (slot == WaveCapacity) return -1;
    int outRate = 0, outChannels = 0;
    Uint16 outFormat = 0;
    lib.QuerySpec(&outRate, &outFormat, &outChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, bits == 8 ? AUDIO_U8 : AUDIO_S16LSB, (Uint8)channels, rate, outFormat,
                          (Uint8)outChannels, outRate) < 0)
        return -1;
    size_t frameBytes = (size_t)channels * (bits / 8);
    cvt.len = (int)(bytes / frameBytes * frameBytes);
    // Sizes in 64 bits: the frames are below 2^28 and the rates below 2^31.
    // The converter works in 32-bit float samples, so the bound is taken on
    // that, and on the buffer it asks to work in.
    const uint64_t outFrames = (uint64_t)(bytes / frameBytes) * (uint64_t)outRate / (uint64_t)rate + 1;
    if (outFrames * (uint64_t)outChannels * sizeof(float) > kMaxConvertedBytes ||
        (uint64_t)cvt.len * (uint64_t)cvt.len_mult > kMaxConvertedBytes)
        return -1;
    cvt.buf = (Uint8*)SDL_malloc((size_t)cvt.len * cvt.len_mult);
    if (!cvt.buf) return -1;
    SDL_memcpy(cvt.buf, pcm, cvt.len);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0) {
        SDL_free(cvt.buf);
        return -1;
    }
    Mix_Chunk* chunk = lib.QuickLoad_RAW(cvt.buf, (Uint32)cvt.len_cvt);
    if (!chunk) {
        SDL_free(cvt.buf);
        return -1;
    }
    mixer.waves[slot] = {chunk, cvt.buf};
    return slot;
}

bool MixerFreeWave(int wave) {
    if (!WaveValid(wave)) return false;
    Wave& w = mixer.waves[wave];
    // A channel still playing the chunk must let go of it first.
    for (int c = 0; c < MixerChannelCount; ++c)
        if (lib.GetChunk(c) == w.chunk) lib.HaltChannel(c);
    lib.FreeChunk(w.chunk);
    SDL_free(w.samples);
    w = {};
    return true;
}

bool MixerPlay(int channel, int wave, bool loop) {
    if (!mixer.open || !ChannelValid(channel) || !WaveValid(wave)) return false;
    return lib.PlayChannelTimed(channel, mixer.waves[wave].chunk, loop ? -1 : 0, -1) == channel;
}

bool MixerHalt(int channel) {
    if (!mixer.open || (channel != -1 && !ChannelValid(channel))) return false;
    lib.HaltChannel(channel);
    return true;
}

bool MixerPlaying(int channel) {
    return mixer.open && ChannelValid(channel) && lib.Playing(channel) != 0;
}
}  // namespace plat
