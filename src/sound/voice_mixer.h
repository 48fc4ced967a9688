// Our own mixer on the platform's audio device: a fixed table of voices, each
// playing a stretch of PCM once or looping at its own volume and pan, mixed
// into 16-bit stereo on the audio thread. The sound slots use four voices each
// (one per copy); the single-sound player uses voice 0 alone.
#pragma once
#include <cstdint>

#include "sound/wave_parse.h"

enum { VoiceCount = 128, VoiceDeviceRate = 22050 };

// What a voice plays: interleaved little-endian PCM, 8 or 16 bits, mono or
// stereo. The bytes must stay in place while the voice holds them.
struct VoiceSource {
    const uint8_t* pcm = nullptr;
    uint32_t bytes = 0;
    int rate = 0, channels = 0, bits = 0;
};

struct Voice {
    VoiceSource source;
    uint32_t frames = 0;
    uint32_t step = 0;        // source frames per device frame, 16.16
    uint64_t position = 0;    // 16.16 source frames
    int volume = 0, pan = 0;
    float left = 1, right = 1;
    bool playing = false, looping = false;
};
struct VoiceMixer {
    bool open = false;
    Voice voices[VoiceCount];
};

// A source for the format, or an empty one (pcm null) when it is not playable.
VoiceSource VoiceSourceFor(const WaveFormat& format, const uint8_t* pcm, uint32_t bytes);

bool VoiceMixerOpen();
void VoiceMixerClose();
bool VoiceMixerIsOpen();

// Gives a voice its samples (stopped, at the start, full volume, centre); false
// and nothing held when the source is empty.
bool VoiceAttach(int voice, const VoiceSource& source);
void VoiceRelease(int voice);
void VoicePlay(int voice, bool loop);   // from the current position
void VoiceStop(int voice);              // stops and rewinds to the start
bool VoicePlaying(int voice);
// Hundredths of a decibel: volume -10000 to 0; pan -10000 (left) to 10000
// (right) attenuates the other side by that much.
void VoiceSetVolume(int voice, int volume);
void VoiceSetPan(int voice, int pan);

// The gain a level in hundredths of a decibel stands for (0 = 1.0).
double VoiceGain(int hundredthsOfDecibel);
