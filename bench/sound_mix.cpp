// What mixing costs the audio thread: one device block of 512 frames with
// many copies playing at once, and one poll of the input user.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/joystick.h"
#include "platform/resource_table.h"
#include "sound/sound.h"
#include "sound/sound_state.h"

namespace {
// Times the mixing of one 512-frame block with 1, 8 or 32 copies playing, and one joystick read. A
// ten-second WAV is built in memory and put in place of a resource, so loading goes through the
// ordinary sound calls. The device is the headless one, which renders only when asked.
std::vector<uint8_t> LongTone() {
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x22, 0x56, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a'};
    const uint32_t bytes = 11025 * 2 * 10;  // ten seconds at 11,025 Hz: every copy resamples
    for (int i = 0; i < 4; ++i) w.push_back((uint8_t)(bytes >> (8 * i)));
    for (uint32_t i = 0; i < bytes / 2; ++i) {
        // The subtraction is unsigned and wraps below 2000; the cast brings it back, so i = 0
        // gives -2000 and i = 100 gives 1700.
        int16_t v = (int16_t)((i * 37) % 4000 - 2000);
        w.push_back((uint8_t)v);
        w.push_back((uint8_t)(v >> 8));
    }
    // The RIFF size leaves out its own eight bytes: 44 of header and 220500 of samples give
    // 220536.
    uint32_t riff = (uint32_t)w.size() - 8;
    for (int i = 0; i < 4; ++i) w[4 + i] = (uint8_t)(riff >> (8 * i));
    return w;
}

void BM_MixBlock(benchmark::State& state) {
    SoundEnd();
    headless::Reset();
    static std::vector<uint8_t> tone = LongTone();
    plat::ResourceOverride("WAVE", "BENCH.WAV", tone.data(), tone.size());
    SoundInit(nullptr, 1);
    int copies = (int)state.range(0);
    // Rounds up, so that every k / 4 below names a loaded number: 1 copy loads 0 alone, 32 load 0
    // to 7.
    for (int n = 0; n < (copies + 3) / 4; ++n) SoundLoad("BENCH.WAV", 0, n, 4);
    for (int k = 0; k < copies; ++k) {
        SoundSetPan(k / 4, (k % 7) * 1000 - 3000, -1);
        SoundPlay(k / 4, 1);
    }
    for (auto _ : state) {
        headless::AudioClearCapture();
        headless::AudioRender(512);
        benchmark::DoNotOptimize(headless::AudioCapture().data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
    // Sound ends before the override is withdrawn, and the next argument starts afresh.
    SoundEnd();
    plat::ResourceOverride("WAVE", "BENCH.WAV", nullptr, 0);
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32);

void BM_JoyRead(benchmark::State& state) {
    headless::Reset();
    joyTables = JoyTables{};
    JoyState s;
    for (auto _ : state) benchmark::DoNotOptimize(JoyRead(0, &s));
}
BENCHMARK(BM_JoyRead);
}  // namespace
