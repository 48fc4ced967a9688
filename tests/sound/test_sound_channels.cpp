// The mixing-library back-end: eight channels, the rotating cursor, the
// per-sound instance limit and the rule that looping channels are kept.
#include "sound_fixture.h"
#include "sound/sound_state.h"

using namespace fixture;

namespace {
class ChannelSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_EQ(SoundInit(nullptr, 0), 2);
        Provide("SHORT.WAV", ConstantWave(1000, 1000));
        Provide("LOOP.WAV", ConstantWave(1000, 10));
        ASSERT_EQ(SoundLoad("SHORT.WAV", 0, 1, 4), 1);
        ASSERT_EQ(SoundLoad("LOOP.WAV", 0, 2, 8), 1);
    }
    std::vector<int> Holders(int number) {
        std::vector<int> held;
        for (int c = 0; c < SoundChannelCount; ++c)
            if (sound.tables.channels[c].number == number) held.push_back(c);
        return held;
    }
};
}  // namespace

TEST_F(ChannelSoundTest, AFifthOverlappingPlayCutsTheOldestOfFour) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(SoundPlay(1, 0), k);
    EXPECT_EQ(Render(10).left, 4000);
    EXPECT_EQ(SoundPlay(1, 0), 4);
    EXPECT_EQ(Holders(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(plat::MixerPlaying(0)) << "the oldest copy was flushed";
    EXPECT_EQ(Render(10).left, 4000);
    // Round the wheel: the cursor reaches the channels again and again.
    for (int k = 0; k < 6; ++k) SoundPlay(1, 0);
    EXPECT_EQ(Holders(1).size(), 4u);
    EXPECT_EQ(Holders(1), (std::vector<int>{0, 1, 2, 7}));
}

TEST_F(ChannelSoundTest, LoopingChannelsAreReusedOnlyWhenAllLoop) {
    for (int k = 0; k < 7; ++k) EXPECT_EQ(SoundPlay(2, 1), k);
    EXPECT_EQ(SoundPlay(1, 0), 7);
    // From the cursor (0) every channel but 7 loops: 7 is taken again.
    EXPECT_EQ(SoundPlay(1, 0), 7);
    EXPECT_EQ(Holders(2).size(), 7u);
    EXPECT_EQ(sound.tables.cursor, 0);
    EXPECT_EQ(SoundPlay(2, 1), 7);
    // Now all eight loop: the channel at the cursor gives way.
    EXPECT_EQ(SoundPlay(1, 0), 0);
    EXPECT_EQ(Holders(1), (std::vector<int>{0}));
    EXPECT_EQ(sound.tables.cursor, 1);
}

TEST_F(ChannelSoundTest, PlayingAndStopping) {
    int loopChannel = SoundPlay(2, 1);
    int shortChannel = SoundPlay(1, 0);
    EXPECT_EQ(SoundIsPlaying(2, -1), 1);
    EXPECT_EQ(SoundIsPlaying(1, -1), 1);
    Render(2000);  // the short sound is over, the loop goes on
    EXPECT_EQ(SoundIsPlaying(1, -1), 0);
    EXPECT_EQ(SoundIsPlaying(2, -1), 1);
    EXPECT_EQ(Render(1).left, 10);
    SoundStop(2, shortChannel);
    EXPECT_EQ(SoundIsPlaying(2, -1), 1) << "that channel does not hold the sound";
    SoundStop(2, loopChannel);
    EXPECT_EQ(SoundIsPlaying(2, -1), 0);
    EXPECT_EQ(Render(1).left, 0);
    EXPECT_EQ(SoundSetVolume(2, -100, -1), 0) << "only the voice mixer shapes sounds";
    EXPECT_EQ(SoundSetPan(2, -100, -1), 0);
    SoundPlay(1, 0);
    SoundPlay(1, 0);
    SoundStop(1, -1);
    EXPECT_TRUE(Holders(1).empty());
    EXPECT_EQ(Render(1).left, 0);
}

TEST_F(ChannelSoundTest, FreeAllEmptiesSlotsAndChannels) {
    SoundPlay(2, 1);
    VexelWaveFreeAll();
    EXPECT_TRUE(Holders(2).empty());
    EXPECT_EQ(sound.tables.slots[2].wave, -1);
    EXPECT_EQ(SoundPlay(2, 0), -1);
    EXPECT_EQ(Render(1).left, 0);
    EXPECT_TRUE(headless::Boxes().empty());
    // Freeing once the library has gone reports the failing calls.
    ASSERT_EQ(SoundLoad("SHORT.WAV", 0, 1, 4), 1);
    plat::MixerClose();
    VexelWaveFreeAll();
    ASSERT_EQ(headless::Boxes().size(), 2u);
    EXPECT_EQ(headless::Boxes()[0].text.rfind("VexelWaveFreeAll - WaveMixCloseChannel: ", 0), 0u);
    EXPECT_EQ(headless::Boxes()[1].text.rfind("VexelWaveFreeAll - WaveMixFreeWave: ", 0), 0u);
}
