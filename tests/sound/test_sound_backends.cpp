// Choosing the back-end, and the single-sound player that is the last one.
#include "sound/sound_state.h"
#include "sound_fixture.h"

using namespace fixture;

// SoundInit's second argument and the two availability flags decide the state it returns. Without
// a device it is -1 whatever the rest. With one, a non-zero window gives 3 whether or not the
// mixer is there, and window 0 gives 2 with the mixer and 1 without it.
TEST_F(SoundTest, InitPrefersVoicesThenTheMixerThenOneSound) {
    struct Case { int window; bool audio, mixer; int state; };
    const Case cases[] = {
        {1, true, true, 3},   {1, true, false, 3}, {0, true, true, 2},
        {0, true, false, 1},  {1, false, true, -1}, {0, false, false, -1},
    };
    for (const Case& c : cases) {
        // Ending first matters: a SoundInit on top of a running one keeps the earlier state, so
        // the next row would see the back-end of the row before.
        SoundEnd();
        headless::Reset();
        headless::SetAudioAvailable(c.audio);
        headless::SetMixerAvailable(c.mixer);
        EXPECT_EQ(SoundInit(nullptr, c.window), c.state)
            << "window " << c.window << " audio " << c.audio << " mixer " << c.mixer;
        // The window argument is flipped, so a choice made afresh would show: the first row,
        // called again with 0, would give 2 instead of the 3 it must keep.
        EXPECT_EQ(SoundInit(nullptr, c.window == 0), c.state) << "a second init changes nothing";
    }
}

TEST_F(SoundTest, WithoutADeviceLoadsFailAndPlaysReturnMinusOne) {
    headless::SetAudioAvailable(false);
    ASSERT_EQ(SoundInit(nullptr, 1), -1);
    Provide("TONE.WAV", ConstantWave(100, 100));
    EXPECT_EQ(SoundLoad("TONE.WAV", 0, 3, 4), 0);
    EXPECT_EQ(SoundPlay(3, 0), -1);
    EXPECT_EQ(SoundIsPlaying(3, -1), 0);
    LoadSounds();
    EXPECT_EQ(SoundPlay(0, 1), -1);
    EXPECT_TRUE(headless::Boxes().empty());
}

TEST_F(SoundTest, TheSingleSoundPlayerCutsTheOldSoundForTheNew) {
    headless::SetMixerAvailable(false);
    ASSERT_EQ(SoundInit(nullptr, 0), 1);
    Provide("LOW.WAV", ConstantWave(1000, 300));
    Provide("HIGH.WAV", ConstantWave(1000, 5000));
    ASSERT_EQ(SoundLoad("LOW.WAV", 0, 3, 4), 1);
    ASSERT_EQ(SoundLoad("HIGH.WAV", 0, 4, 4), 1);
    // Four copies were asked for, but this player records one, as a new sound replaces the old.
    EXPECT_EQ(sound.tables.slots[3].instances, 1);
    EXPECT_EQ(SoundPlay(3, 1), 0);
    EXPECT_EQ(Render(10).left, 300);
    EXPECT_EQ(SoundIsPlaying(3, -1), 1);
    EXPECT_EQ(SoundPlay(4, 0), 0);
    // The levels tell the two apart: a mix would give 300 + 5000 = 5300.
    EXPECT_EQ(Render(10).left, 5000) << "only the new sound";
    EXPECT_EQ(SoundIsPlaying(3, -1), 0);
    EXPECT_EQ(SoundIsPlaying(4, -1), 1);
    // Ten of the 1000 frames have been rendered, so 1000 more run past the end.
    Render(1000);
    EXPECT_EQ(SoundIsPlaying(4, -1), 0) << "over by itself";
    SoundPlay(3, 1);
    SoundStop(4, -1);
    EXPECT_EQ(SoundIsPlaying(3, -1), 1) << "stopping another sound leaves it";
    SoundStop(3, -1);
    EXPECT_EQ(SoundIsPlaying(3, -1), 0);
    EXPECT_EQ(Render(1).left, 0);
    EXPECT_EQ(SoundSetVolume(3, -100, -1), 0);
}

TEST_F(SoundTest, LoadSoundsFillsTheProgramsSlots) {
    ASSERT_EQ(SoundInit(nullptr, 1), 3);
    LoadSounds();
    for (int n = 0; n < SoundSlotCount; ++n) {
        bool empty = n == 14 || n == 15 || n == 16 || n == 30 || n == 31;
        EXPECT_EQ(sound.tables.slots[n].instances, empty ? 0 : 4) << "sound " << n;
    }
    EXPECT_TRUE(headless::Boxes().empty());
    SoundSetVolume(0, 0, -1);
    EXPECT_EQ(SoundPlay(0, 1), 0);
    headless::AudioRender(22050);
    int peak = 0;
    for (int16_t v : headless::AudioCapture()) peak = std::max(peak, std::abs((int)v));
    EXPECT_GT(peak, 1000) << "the theme is heard";
}

// Both mixing back-ends take the same range of rates: a wave far below it
// would be stretched to gigabytes on its way to the device.
TEST_F(SoundTest, TheMixingBackEndsShareOneRangeOfRates) {
    struct Case { int rate; bool plays; };
    const Case cases[] = {{1, false}, {999, false}, {1000, true}, {192000, true}, {192001, false}};
    for (int window : {1, 0}) {
        for (const Case& c : cases) {
            SoundEnd();
            headless::Reset();
            ASSERT_EQ(SoundInit(nullptr, window), window ? 3 : 2);
            Provide("RATE.WAV", ConstantWave(4096, 1000, c.rate));
            // The load succeeds even for a rate outside 1000 to 192000; the refusal shows when
            // SoundPlay returns a negative number.
            EXPECT_EQ(SoundLoad("RATE.WAV", 0, 7, 4), 1);
            EXPECT_EQ(SoundPlay(7, 0) >= 0, c.plays) << "state " << sound.tables.soundState << " rate " << c.rate;
        }
    }
}
