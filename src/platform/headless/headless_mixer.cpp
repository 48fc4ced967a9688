// The channel mixer of the headless backend: eight channels mixed, at unit
// gain and nearest-sample rate conversion, into the captured device output, so
// a test hears what the library would play and sees when each channel ends.
#include <algorithm>
#include <vector>

#include "platform/headless/headless.h"

namespace plat {
namespace {
enum { DeviceRate = 22050, WaveCapacity = 64 };
// A default Wave has zero channels, and Render divides by that number, so a channel may only point
// at a slot that is in use.
struct Wave {
    bool used = false;
    int rate = 0, channels = 0;
    std::vector<int16_t> samples;  // interleaved, 16-bit
};
// `wave` is an index into the mixer's waves, with -1 for an idle channel.
struct Channel {
    int wave = -1;
    bool loop = false;
    uint64_t position = 0;  // in 1/65536 of a source frame
};
struct Mixer {
    bool open = false;
    Wave waves[WaveCapacity];
    Channel channels[MixerChannelCount];
};
Mixer mixer;

// Adds each playing channel to `out`, which must arrive zeroed. The end of a wave is noticed only
// when a further frame is wanted: 100 frames at the device rate, rendered as exactly 100, still
// count as playing until the next render.
void Render(void*, int16_t* out, int frames) {
    for (Channel& c : mixer.channels) {
        if (c.wave < 0) continue;
        const Wave& w = mixer.waves[c.wave];
        uint64_t length = (uint64_t)(w.samples.size() / w.channels) << 16;
        // Source frames per output frame in 16.16 fixed point: a rate of 11025 gives 32768, half a
        // frame, so each source frame is heard twice.
        uint64_t step = ((uint64_t)w.rate << 16) / DeviceRate;
        for (int f = 0; f < frames && c.wave >= 0; ++f) {
            if (c.position >= length) {
                if (!c.loop) {
                    c.wave = -1;
                    break;
                }
                // The remainder, not zero, keeps the overshoot past the end, so a loop does not
                // drift when the step is not a whole frame.
                c.position %= length;
            }
            size_t at = (size_t)(c.position >> 16) * w.channels;
            // For a mono wave both indices are the same, which puts the one sample on both sides.
            int left = w.samples[at], right = w.samples[at + w.channels - 1];
            out[2 * f] = (int16_t)std::clamp(out[2 * f] + left, -32768, 32767);
            out[2 * f + 1] = (int16_t)std::clamp(out[2 * f + 1] + right, -32768, 32767);
            c.position += step;
        }
    }
}

bool ChannelValid(int channel) { return channel >= 0 && channel < MixerChannelCount; }
bool WaveValid(int wave) { return wave >= 0 && wave < WaveCapacity && mixer.waves[wave].used; }
}  // namespace

bool MixerOpen() {
    // The device is asked as well because headless::Reset closes it without touching this mixer.
    // In that case the mixer starts afresh, and wave handles from before are no longer valid.
    if (mixer.open && headless::AudioIsOpen()) return true;
    if (!headless::MixerAvailable()) return false;
    mixer = Mixer{};
    if (!AudioOpen(DeviceRate, Render, nullptr)) return false;
    mixer.open = true;
    return true;
}

void MixerClose() {
    if (!mixer.open) return;
    AudioClose();
    mixer = Mixer{};
}

int MixerLoadWave(const uint8_t* pcm, size_t bytes, int rate, int channels, int bits) {
    if (!mixer.open || !pcm || rate <= 0 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16))
        return -1;
    // Drops a trailing partial frame: 7 bytes of 16-bit stereo make 3 samples, hence 1 frame and a
    // count of 2.
    size_t count = bytes / (bits / 8) / channels * channels;
    if (count == 0) return -1;
    int slot = 0;
    while (slot < WaveCapacity && mixer.waves[slot].used) ++slot;
    if (slot == WaveCapacity) return -1;
    Wave& w = mixer.waves[slot];
    w.used = true;
    w.rate = rate;
    w.channels = channels;
    w.samples.resize(count);
    // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (size_t i = 0; i < count; ++i)
        w.samples[i] = bits == 8 ? (int16_t)((pcm[i] - 128) << 8) : (int16_t)(pcm[2 * i] | pcm[2 * i + 1] << 8);
    return slot;
}

bool MixerFreeWave(int wave) {
    if (!WaveValid(wave)) return false;
    // Channels playing the wave are silenced before the slot is cleared, or Render would divide by
    // the cleared slot's zero channels.
    for (Channel& c : mixer.channels)
        if (c.wave == wave) c = Channel{};
    mixer.waves[wave] = Wave{};
    return true;
}

bool MixerPlay(int channel, int wave, bool loop) {
    if (!mixer.open || !ChannelValid(channel) || !WaveValid(wave)) return false;
    // Replaces whatever the channel was playing and starts from the first frame.
    mixer.channels[channel] = {wave, loop, 0};
    return true;
}

bool MixerHalt(int channel) {
    if (!mixer.open || (channel != -1 && !ChannelValid(channel))) return false;
    for (int c = 0; c < MixerChannelCount; ++c)
        if (channel == -1 || c == channel) mixer.channels[c] = Channel{};
    return true;
}

bool MixerPlaying(int channel) {
    return mixer.open && ChannelValid(channel) && mixer.channels[channel].wave >= 0;
}
}  // namespace plat
