// Sound effects by number. Three back-ends, in the order they are preferred:
// our voice mixer with per-copy volume and pan (state 3), the eight-channel
// mixing library (state 2), the single-sound player (state 1). Every
// operation keeps working, as a silent no-op, without sound (state -1).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "sound/wave_parse.h"

enum { SoundSlotCount = 32, SoundChannelCount = 8, SoundBuffersPerSlot = 4 };

// The samples of one loaded sound as its copies share them: read where they
// lie, in the embedded WAVE or the slot's file image, never copied.
struct SoundBuffer {
    WaveFormat format;
    const uint8_t* pcm = nullptr;
    uint32_t size = 0;
};

struct SoundSlot {
    int instances = 0;                     // 0 = empty
    const uint8_t* resource = nullptr;     // the embedded WAVE, when loaded from one
    const uint8_t* data = nullptr;         // the RIFF image in use
    size_t dataSize = 0;
    std::unique_ptr<uint8_t[]> image;      // a file image, or the mixing library's copy
    int wave = -1;                         // the mixing library's wave
    int pan = 0, volume = 0;               // defaults applied at every play (state 3)
    int fromFile = 0;
    int nextInstance = 0;
    SoundBuffer buffer;                    // state 3: shared by the copies
};

struct SoundChannel {
    int number = -1;   // -1 = free
    int looping = 0;
};

struct SoundTables {
    int soundState = 0;
    SoundSlot slots[SoundSlotCount];
    // State 2: the mixing library's channels. State 1: entry 0 is the sound
    // the single-sound player was last started with.
    SoundChannel channels[SoundChannelCount];
    int cursor = 0;
    int activated = 0;
    int soundsLoaded = 0;
    void* resourceModule = nullptr;
};

int SoundInit(void* module, int window);
void LoadSounds();
// The embedded sounds that are not playing leave memory until they play next
// (a slot keeps reading its samples where they lie): the start-up music alone
// is 2 MB. LoadSounds does it once the sounds are in.
void SetSoundsAside();
int SoundLoad(const char* name, int fromFile, int number, int instances);
int SoundPlay(int number, int flags);       // flags bit 0 = loop
void SoundStop(int number, int instance);
int SoundSetVolume(int number, int volume, int instance);
int SoundSetPan(int number, int pan, int instance);
int SoundIsPlaying(int number, int instance);
void VexelWaveFreeAll();
void SoundEnd();

// The voice of a slot's copy (state 3); the single-sound player uses voice 0.
inline int SoundVoice(int number, int instance) { return number * SoundBuffersPerSlot + instance; }
