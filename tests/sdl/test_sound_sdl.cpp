// The sound layer on SDL's real audio path: the disk driver writes what the
// device was given to a file we can measure, the dummy driver runs the mixing
// library in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/resource_table.h"
#include "sound/sound.h"
#include "../sound/wave_fixture.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

namespace {
using namespace std::chrono_literals;

void WaitUntil(bool (*done)(), std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
}

class SdlSoundTest : public ::testing::Test {
protected:
    void TearDown() override {
        SoundEnd();
        plat::ResourceOverride("WAVE", "SDLTONE.WAV", nullptr, 0);
    }
    std::vector<uint8_t> tone = fixture::ConstantWave(11025, 3000);  // half a second
};
}  // namespace

TEST_F(SdlSoundTest, FourCopiesOverlapOnTheRealDevice) {
    const std::string out = TestTempBase() + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    plat::ResourceOverride("WAVE", "SDLTONE.WAV", tone.data(), tone.size());
    ASSERT_EQ(SoundInit(nullptr, 1), 3);
    ASSERT_EQ(SoundLoad("SDLTONE.WAV", 0, 5, 4), 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(SoundPlay(5, 0), k);
    EXPECT_EQ(SoundPlay(5, 0), 0) << "the fifth play takes the first copy again";
    EXPECT_EQ(SoundIsPlaying(5, -1), 1);
    WaitUntil([] { return SoundIsPlaying(5, -1) == 0; }, 3000ms);
    EXPECT_EQ(SoundIsPlaying(5, -1), 0) << "the device consumed the sound";
    SoundEnd();

    const std::string played = ReadFile(out);
    ASSERT_FALSE(played.empty());
    std::vector<int16_t> samples(played.size() / 2);
    std::memcpy(samples.data(), played.data(), samples.size() * 2);
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, (int)v);
    // The plays come within a millisecond or so: the four copies overlap,
    // and no fifth one ever joins them.
    EXPECT_EQ(peak, 4 * 3000);
}

TEST_F(SdlSoundTest, TheMixingLibraryPlaysThroughItsChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::ResourceOverride("WAVE", "SDLTONE.WAV", tone.data(), tone.size());
    ASSERT_EQ(SoundInit(nullptr, 0), 2);
    ASSERT_EQ(SoundLoad("SDLTONE.WAV", 0, 6, 4), 1);
    EXPECT_EQ(SoundPlay(6, 0), 0);
    EXPECT_EQ(SoundPlay(6, 1), 1);
    EXPECT_TRUE(plat::MixerPlaying(0));
    WaitUntil([] { return !plat::MixerPlaying(0); }, 3000ms);
    EXPECT_FALSE(plat::MixerPlaying(0)) << "the once-only copy ended";
    EXPECT_TRUE(plat::MixerPlaying(1)) << "the looping copy goes on";
    EXPECT_EQ(SoundIsPlaying(6, -1), 0) << "the first channel holding the sound has ended";
    SoundStop(6, -1);
    EXPECT_FALSE(plat::MixerPlaying(1));
}

// A wave claiming a rate of 1 Hz would be stretched 22,050 times by the
// converter: past its int sizes at 6,200 bytes, to 700 MB at 4,096. Such a
// wave is refused before converting; an ordinary one still loads.
TEST_F(SdlSoundTest, TheMixingLibraryRefusesWavesThatConvertToGigabytes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(plat::MixerOpen());
    std::vector<uint8_t> pcm(6200, 128);
    EXPECT_EQ(plat::MixerLoadWave(pcm.data(), 6200, 1, 1, 8), -1);
    EXPECT_EQ(plat::MixerLoadWave(pcm.data(), 4096, 1, 1, 8), -1);
    int wave = plat::MixerLoadWave(pcm.data(), pcm.size(), 11025, 1, 8);
    EXPECT_GE(wave, 0);
    EXPECT_TRUE(plat::MixerFreeWave(wave));
    plat::MixerClose();
}

// A driver that comes up but cannot open its device (the disk driver with a
// file it cannot write), then a driver that can: the refused start leaves no
// sound at all, and lets go of the driver when the sound ends, so the next
// start gets the new one.
TEST_F(SdlSoundTest, ARefusedDeviceLeavesNoSoundAndLetsTheDriverGo) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/kelvora.raw", 1);
    plat::ResourceOverride("WAVE", "SDLTONE.WAV", tone.data(), tone.size());
    EXPECT_EQ(SoundInit(nullptr, 1), -1);
    EXPECT_EQ(SoundLoad("SDLTONE.WAV", 0, 5, 4), 0);
    EXPECT_EQ(SoundPlay(5, 0), -1);
    SoundEnd();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(SoundInit(nullptr, 1), 3);
    EXPECT_EQ(SoundLoad("SDLTONE.WAV", 0, 5, 4), 1);
    EXPECT_EQ(SoundPlay(5, 0), 0);
}
