// The voice mixer back-end: copies that overlap, each with its own volume
// and pan, measured in what the device received.
#include <cerrno>
#include <cstdio>

#include "sound_fixture.h"
#include "sound/sound_state.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

using namespace fixture;

namespace {
// Plays sounds through the voice mixer and judges them by the sample levels the headless device
// captured. Slot 5 holds a constant tone in every test, so the level tells how many copies sound
// and how far each is turned down. Time moves only as frames are rendered, which makes the start
// and end of each copy exact to the frame.
const int kLength = 2000;    // frames of the test sound, at the device's rate
// Four copies add up to 16000, well inside 16 bits, so no clipping hides a copy; a thousandth is
// still 4, enough to measure.
const int16_t kLevel = 4000;

class VoiceSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // mixer or its tone.
        ASSERT_EQ(SoundInit(nullptr, 1), 3);
        Provide("TONE.WAV", ConstantWave(kLength, kLevel));
        ASSERT_EQ(SoundLoad("TONE.WAV", 0, 5, 4), 1);
    }
};
}  // namespace

TEST_F(VoiceSoundTest, FourQuickPlaysOverlapAndTheFifthRestartsTheFirst) {
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(SoundPlay(5, 0), k);
        EXPECT_EQ(Render(100).left, kLevel * (k + 1)) << "copy " << k;
    }
    // The copies began at frames 0, 100, 200 and 300. This play comes at frame 400 and starts copy
    // 0 again, which now ends at 2400 instead of 2000.
    EXPECT_EQ(SoundPlay(5, 0), 0);
    EXPECT_EQ(Render(100).left, 4 * kLevel) << "a fifth play adds no fifth copy";
    // Copies 1 to 3 end 100, 200 and 300 frames after the first would have;
    // the restarted first copy runs on past all of them.
    Render(kLength - 500 + 50);
    // This is frame 2051: an unrestarted copy 0 would have ended at 2000, while copy 1 lasts until
    // 2100.
    EXPECT_EQ(Render(1).right, 4 * kLevel) << "the first copy was restarted, not left to end";
    Render(100);
    // Frame 2152: copy 1 is over, and copies 2 and 3 last until 2200 and 2300.
    EXPECT_EQ(Render(1).left, 3 * kLevel);
    Render(200);
    EXPECT_EQ(Render(1).left, kLevel) << "only the restarted copy is left";
    EXPECT_EQ(SoundIsPlaying(5, 0), 1);
    EXPECT_EQ(SoundIsPlaying(5, 1), 0);
    EXPECT_EQ(SoundIsPlaying(5, -1), 1);
    Render(kLength);
    EXPECT_EQ(SoundIsPlaying(5, -1), 0);
    EXPECT_EQ(Render(1).left, 0);
}

TEST_F(VoiceSoundTest, PanForAllLeavesAPlayingCopyButVolumeForAllChangesIt) {
    SoundPlay(5, 1);
    Level centre = Render(64);
    EXPECT_EQ(centre.left, kLevel);
    EXPECT_EQ(centre.right, kLevel);

    EXPECT_EQ(SoundSetPan(5, -2000, -1), 1);
    Level afterPan = Render(64);
    EXPECT_EQ(afterPan.left, kLevel);
    EXPECT_EQ(afterPan.right, kLevel) << "the playing copy keeps its pan";

    EXPECT_EQ(SoundSetVolume(5, -2000, -1), 1);
    Level afterVolume = Render(64);
    // Volumes count in hundredths of a decibel: -2000 is -20 dB, a tenth of the amplitude, so 4000
    // becomes 400.
    EXPECT_NEAR(afterVolume.left, kLevel / 10, 1) << "-20 dB, at once";
    EXPECT_NEAR(afterVolume.right, kLevel / 10, 1);

    // The next copy takes both defaults: 20 dB down, and the right side 20 dB
    // further for a pan of 2000 to the left.
    SoundStop(5, -1);
    // The stopped play had copy 0 and this one gets copy 1, as stopping does not turn the rotation
    // back. The single-copy pan below therefore names copy 1.
    SoundPlay(5, 0);
    Level next = Render(64);
    EXPECT_NEAR(next.left, kLevel / 10, 1);
    EXPECT_NEAR(next.right, kLevel / 100, 1);

    // One copy alone: its pan changes now, the default stays.
    EXPECT_EQ(SoundSetPan(5, 4000, 1), 1);
    Level right = Render(64);
    // The pan takes 40 dB off the left on top of the 20 dB of volume: 60 dB in all, 4000 down to
    // 4. The right loses only the volume's 20 dB.
    EXPECT_NEAR(right.left, kLevel / 1000, 1);
    EXPECT_NEAR(right.right, kLevel / 10, 1);
    EXPECT_EQ(sound.tables.slots[5].pan, -2000);
}

TEST_F(VoiceSoundTest, OperationsCheckTheirSlotAndCopy) {
    EXPECT_EQ(SoundPlay(14, 0), -1) << "an empty slot plays nothing";
    EXPECT_EQ(Render(16).left, 0);
    EXPECT_EQ(SoundPlay(32, 0), -1);
    EXPECT_EQ(SoundPlay(-1, 0), -1);
    EXPECT_EQ(SoundIsPlaying(40, -1), 0);
    EXPECT_EQ(SoundSetVolume(5, -100, 4), 0) << "only four copies";
    EXPECT_EQ(SoundSetVolume(14, -100, -1), 0);
    // Only -1 stands for all copies; other negative numbers such as -2 are refused.
    EXPECT_EQ(SoundSetPan(5, 100, -2), 0);
    EXPECT_EQ(SoundSetPan(33, 100, -1), 0);
    EXPECT_EQ(SoundLoad("TONE.WAV", 0, 5, 4), 0) << "the slot is taken";
    EXPECT_EQ(SoundLoad("TONE.WAV", 0, 32, 4), 0);
    // SoundStop gives no result to check: with a slot or a copy out of range it only has to
    // return.
    SoundStop(99, -1);
    SoundStop(5, 7);
}

TEST_F(VoiceSoundTest, InstanceCountsOutsideTheRangeBecomeFour) {
    Provide("ONE.WAV", ConstantWave(100, 1));
    ASSERT_EQ(SoundLoad("ONE.WAV", 0, 6, 1), 1);
    ASSERT_EQ(SoundLoad("ONE.WAV", 0, 7, 9), 1);
    EXPECT_EQ(sound.tables.slots[6].instances, 1);
    EXPECT_EQ(sound.tables.slots[7].instances, 4);
    EXPECT_EQ(SoundPlay(6, 0), 0);
    EXPECT_EQ(SoundPlay(6, 0), 0) << "one copy: every play restarts it";
}

TEST_F(VoiceSoundTest, LoadFailuresReportTheirCodes) {
    std::vector<uint8_t> shortFormat = FmtBody(22050, 1);
    // The format body is 16 bytes; cutting it to 12 drops the block size and the bits per sample.
    shortFormat.resize(12);
    Provide("SHORTFMT.WAV", Riff({{"fmt ", shortFormat}, {"data", ConstantSamples(10, 1)}}));
    EXPECT_EQ(SoundLoad("SHORTFMT.WAV", 0, 8, 4), 0);
    EXPECT_EQ(sound.tables.slots[8].instances, 0);
    EXPECT_TRUE(headless::Boxes().empty()) << "a bad image is no error of the library";

    EXPECT_EQ(SoundLoad("NOSUCH.WAV", 0, 9, 4), 0);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].caption, "Vexel Error");
    // Finding the text at position 0 checks only how the message begins, so the wording of the
    // reason after it is left open.
    EXPECT_EQ(headless::Boxes()[0].text.rfind("NOSUCH.WAV: ", 0), 0u);

    const char* path = "/nonexistent-kelvora/tone.wav";
    EXPECT_EQ(SoundLoad(path, 1, 10, 4), 0);
    ASSERT_EQ(headless::Boxes().size(), 2u);
    std::string expected = std::string(path) + " -> " + std::to_string(ENOENT) + ": ";
    EXPECT_EQ(headless::Boxes()[1].text.rfind(expected, 0), 0u) << headless::Boxes()[1].text;

    // A format the mixer cannot play leaves the slot empty, without a report.
    std::vector<uint8_t> adpcm = FmtBody(22050, 1);
    // The low byte of the format tag: 1, plain PCM, becomes 2, ADPCM.
    adpcm[0] = 2;
    Provide("ADPCM.WAV", Riff({{"fmt ", adpcm}, {"data", ConstantSamples(10, 1)}}));
    // The load still returns 1 here, so that result alone does not mean the slot can play; the
    // instance count of 0 does show it.
    EXPECT_EQ(SoundLoad("ADPCM.WAV", 0, 11, 4), 1);
    EXPECT_EQ(sound.tables.slots[11].instances, 0);
    EXPECT_EQ(SoundPlay(11, 0), -1);
    EXPECT_EQ(headless::Boxes().size(), 2u);
}

TEST_F(VoiceSoundTest, AFileIsReadWholeAndExtraChunksLoad) {
    // The five-byte LIST body is odd, so Riff adds a padding byte after it, and the loader meets
    // chunks it does not need behind the samples.
    std::vector<uint8_t> image = Riff({{"fmt ", FmtBody(22050, 1)}, {"data", ConstantSamples(300, 1234)},
                                       {"cue ", std::vector<uint8_t>(28)}, {"LIST", {'I', 'N', 'F', 'O', 'x'}}});
    const std::string path = TestTempBase() + ".wav";
    ASSERT_TRUE(WriteFile(path, image));
    ASSERT_EQ(SoundLoad(path.c_str(), 1, 12, 2), 1);
    EXPECT_EQ(sound.tables.slots[12].fromFile, 1);
    // The size is that of the whole image, headers and extra chunks included, not the 600 bytes of
    // samples.
    EXPECT_EQ(sound.tables.slots[12].dataSize, image.size());
    EXPECT_EQ(sound.tables.slots[12].instances, 2);
    SoundPlay(12, 0);
    EXPECT_EQ(Render(10).left, 1234);
}

TEST_F(VoiceSoundTest, FreeAllStopsEverythingAndEmptiesEverySlot) {
    SoundPlay(5, 1);
    EXPECT_NE(Render(10).left, 0);
    VexelWaveFreeAll();
    EXPECT_EQ(Render(10).left, 0);
    EXPECT_EQ(sound.tables.slots[5].instances, 0);
    EXPECT_EQ(sound.tables.soundsLoaded, 0);
    EXPECT_EQ(SoundPlay(5, 0), -1);
    ASSERT_EQ(SoundLoad("TONE.WAV", 0, 5, 4), 1) << "an emptied slot loads again";
    SoundEnd();
    EXPECT_EQ(sound.tables.soundState, 0);
    EXPECT_FALSE(headless::AudioIsOpen());
}

TEST_F(VoiceSoundTest, SoundsOfOtherRatesAndLayoutsPlayAtTheirPitch) {
    // 11,025 Hz stereo, left and right different: each output frame is
    // half a source frame on, so a 2-frame step pattern stretches to 4.
    std::vector<uint8_t> samples;
    for (int i = 0; i < 100; ++i) {
        Put16(samples, (uint16_t)(i % 2 ? 2000 : 0));
        Put16(samples, (uint16_t)-3000);
    }
    Provide("STEREO.WAV", Riff({{"fmt ", FmtBody(11025, 2)}, {"data", samples}}));
    ASSERT_EQ(SoundLoad("STEREO.WAV", 0, 13, 1), 1);
    SoundPlay(13, 0);
    // Clearing the capture makes index 0 the first frame of this sound; even indexes are then the
    // left side and odd ones the right.
    headless::AudioClearCapture();
    headless::AudioRender(4);
    const std::vector<int16_t>& c = headless::AudioCapture();
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[2], 1000);   // half-way between the first two frames
    EXPECT_EQ(c[4], 2000);
    // Output frame 3 lies at source position 1.5, half-way down from 2000 to the next 0.
    EXPECT_EQ(c[6], 1000);
    EXPECT_EQ(c[1], -3000);
    // With the 4 frames above this makes 204, just past the sound's end at 200.
    Render(200);
    EXPECT_EQ(SoundIsPlaying(13, -1), 0) << "100 source frames last 200 device frames";
}
