/*
 * Control calls change the voices of the shared table under the audio lock, and Render, run on the
 * audio thread, advances and sums those that are playing. VoiceSourceFor turns a parsed format
 * into a source, VoiceAttach hands it to a voice, and VoicePlay starts it. Attaching resets the
 * whole voice, so volume and pan have to be set afterwards.
 */
#include "sound/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "sound/sound_state.h"

namespace {

bool Valid(int voice) { return voice >= 0 && voice < VoiceCount; }

// A mono source gives its one channel to both sides. Unsigned 8-bit samples, silent at 128, are
// brought to the 16-bit range: 0 becomes -32768 and 255 becomes 32512.
float Sample(const Voice& v, uint32_t frame, int channel) {
    const VoiceSource& s = v.source;
    size_t at = (size_t)frame * s.channels + (channel < s.channels ? channel : 0);
    if (s.bits == 8) return (float)((s.pcm[at] - 128) << 8);
    return (float)(int16_t)(s.pcm[2 * at] | s.pcm[2 * at + 1] << 8);
}

// Mixes one voice into the accumulator; linear interpolation between frames,
// and a looping voice interpolates its last frame toward its first so the
// seam is as smooth as the sound itself.
void MixVoice(Voice& v, float* mix, int frames) {
    uint64_t length = (uint64_t)v.frames << 16;
    for (int f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.looping) {
                v.playing = false;
                v.position = 0;
                return;
            }
            // The remainder keeps the fraction and copes with a step longer than the sound. A
            // source from VoiceSourceFor holds at least one frame, so the length is not 0.
            v.position %= length;
        }
        uint32_t frame = (uint32_t)(v.position >> 16);
        float t = (float)(v.position & 0xFFFF) / 65536.0f;
        uint32_t next = frame + 1 < v.frames ? frame + 1 : (v.looping ? 0 : frame);
        for (int c = 0; c < 2; ++c) {
            float a = Sample(v, frame, c), b = Sample(v, next, c);
            mix[2 * f + c] += (a + (b - a) * t) * (c == 0 ? v.left : v.right);
        }
        v.position += v.step;
    }
}

void Render(void*, int16_t* out, int frames) {
    enum { Block = 256 };
    float mix[2 * Block];
    while (frames > 0) {
        int n = std::min(frames, (int)Block);
        std::fill(mix, mix + 2 * n, 0.0f);
        for (Voice& v : sound.mixer.voices)
            if (v.playing) MixVoice(v, mix, n);
        // Limited only after the voices are summed: two samples of 30000 give 32767 instead of
        // wrapping to a negative value.
        for (int i = 0; i < 2 * n; ++i) out[i] = (int16_t)std::clamp(std::lround(mix[i]), -32768L, 32767L);
        out += 2 * n;
        frames -= n;
    }
}

void UpdateGains(Voice& v) {
    double gain = VoiceGain(v.volume);
    v.left = (float)(gain * (v.pan > 0 ? VoiceGain(-v.pan) : 1.0));
    v.right = (float)(gain * (v.pan < 0 ? VoiceGain(v.pan) : 1.0));
}

struct Locked {
    Locked() { plat::AudioLock(); }
    ~Locked() { plat::AudioUnlock(); }
};
}  // namespace

// A factor of ten per 2000: -2000 gives 0.1, and -10000 gives 0.00001, which is not quite zero.
double VoiceGain(int hundredthsOfDecibel) { return std::pow(10.0, hundredthsOfDecibel / 2000.0); }

VoiceSource VoiceSourceFor(const WaveFormat& format, const uint8_t* pcm, uint32_t bytes) {
    bool playable = pcm && format.formatTag == 1 && (format.channels == 1 || format.channels == 2) &&
                    (format.bitsPerSample == 8 || format.bitsPerSample == 16) && WaveRatePlayable(format.samplesPerSec) &&
                    bytes >= (uint32_t)format.channels * format.bitsPerSample / 8;
    if (!playable) return {};
    return {pcm, bytes, (int)format.samplesPerSec, format.channels, format.bitsPerSample};
}

bool VoiceMixerOpen() {
    if (sound.mixer.open) return true;
    // Reset before the device opens, since Render may run from then on.
    for (Voice& v : sound.mixer.voices) v = Voice{};
    sound.mixer.open = plat::AudioOpen(VoiceDeviceRate, Render, nullptr);
    return sound.mixer.open;
}

void VoiceMixerClose() {
    // Also after a refused open: the device may keep what it set up to try.
    plat::AudioClose();
    if (!sound.mixer.open) return;
    sound.mixer.open = false;
    for (Voice& v : sound.mixer.voices) v = Voice{};
}

bool VoiceMixerIsOpen() { return sound.mixer.open; }

bool VoiceAttach(int voice, const VoiceSource& source) {
    if (!Valid(voice) || !source.pcm) return false;
    Locked lock;
    Voice& v = sound.mixer.voices[voice];
    v = Voice{};
    v.source = source;
    v.frames = source.bytes / (source.channels * source.bits / 8);
    // Rate 44100 gives 131072, two source frames per device frame. The shift is done in 64 bits
    // because 192000 << 16 does not fit in 32.
    v.step = (uint32_t)(((uint64_t)source.rate << 16) / VoiceDeviceRate);
    return true;
}

void VoiceRelease(int voice) {
    if (!Valid(voice)) return;
    Locked lock;
    sound.mixer.voices[voice] = Voice{};
}

void VoicePlay(int voice, bool loop) {
    if (!Valid(voice) || !sound.mixer.voices[voice].source.pcm) return;
    Locked lock;
    // A voice already playing keeps its position; calling VoiceStop first makes it start over. One
    // that ran out was rewound by MixVoice.
    sound.mixer.voices[voice].looping = loop;
    sound.mixer.voices[voice].playing = true;
}

void VoiceStop(int voice) {
    if (!Valid(voice)) return;
    Locked lock;
    sound.mixer.voices[voice].playing = false;
    sound.mixer.voices[voice].position = 0;
}

bool VoicePlaying(int voice) {
    if (!Valid(voice)) return false;
    Locked lock;
    return sound.mixer.voices[voice].playing;
}

void VoiceSetVolume(int voice, int volume) {
    if (!Valid(voice)) return;
    Locked lock;
    sound.mixer.voices[voice].volume = std::clamp(volume, -10000, 0);
    UpdateGains(sound.mixer.voices[voice]);
}

void VoiceSetPan(int voice, int pan) {
    if (!Valid(voice)) return;
    Locked lock;
    sound.mixer.voices[voice].pan = std::clamp(pan, -10000, 10000);
    // The gains combine volume and pan, so either setter recomputes both sides: pan 600 at volume
    // 0 leaves right at 1 and left at about 0.5.
    UpdateGains(sound.mixer.voices[voice]);
}
