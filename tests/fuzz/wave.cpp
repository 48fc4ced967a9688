// WAVE images from outside bytes: parsed, then loaded, played (once and
// looping) and mixed on each sound back-end of the headless device: our voice
// mixer, the channel-mixing library and the single-sound player.
#include <cstddef>
#include <cstdint>

#include "platform/headless/headless.h"
#include "platform/resource_table.h"
#include "sound/sound.h"
#include "sound/wave_parse.h"

namespace {
struct BackEnd {
    int window;
    bool mixer;
};
// SoundInit picks the voice mixer with a window, the mixing library without
// one, and the single-sound player when the library is missing too.
const BackEnd kBackEnds[] = {{1, true}, {0, true}, {0, false}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveFormat format;
    const uint8_t* samples;
    uint32_t length;
    if (ParseWave(data, size, &format, &samples, &length)) {
        volatile uint8_t first = length ? samples[0] : 0, last = length ? samples[length - 1] : 0;
        (void)first;
        (void)last;
    }
    plat::ResourceOverride("WAVE", "FUZZ.WAV", data, size);
    for (const BackEnd& b : kBackEnds) {
        SoundEnd();
        headless::Reset();
        headless::SetMixerAvailable(b.mixer);
        SoundInit(nullptr, b.window);
        SoundLoad("FUZZ.WAV", 0, 5, 4);
        SoundPlay(5, 0);
        SoundPlay(5, 1);
        SoundSetPan(5, 3000, -1);
        SoundSetVolume(5, -600, -1);
        headless::AudioRender(300);
        SoundStop(5, 0);
        headless::AudioRender(300);
        SoundEnd();
    }
    plat::ResourceOverride("WAVE", "FUZZ.WAV", nullptr, 0);
    return 0;
}
