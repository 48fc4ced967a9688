// The sounds the program carries, as the build made them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "sound/wave_parse.h"

namespace {
struct Row { const char* name; int rate, channels; bool loops; };
// The order matters: entries 1 to 13 are the notes from low A to high F, and the pitch test reads
// them by position. A row put in before or among them shifts its expected frequencies.
const Row kRows[] = {
    {"MAIN.WAV", 22050, 2, true},      {"AM.WAV", 22050, 1, false},      {"BM.WAV", 22050, 1, false},
    {"C.WAV", 22050, 1, false},        {"D.WAV", 22050, 1, false},       {"E.WAV", 22050, 1, false},
    {"F.WAV", 22050, 1, false},        {"G.WAV", 22050, 1, false},       {"A.WAV", 22050, 1, false},
    {"B.WAV", 22050, 1, false},        {"CP.WAV", 22050, 1, false},      {"DP.WAV", 22050, 1, false},
    {"EP.WAV", 22050, 1, false},       {"FP.WAV", 22050, 1, false},      {"MUDDY.WAV", 11025, 2, true},
    {"EATEN.WAV", 11025, 2, false},    {"BORN.WAV", 22050, 2, false},    {"DIE.WAV", 11025, 2, false},
    {"EAT.WAV", 22050, 1, false},      {"MAINVO.WAV", 11025, 2, false},  {"EDITMODE.WAV", 11025, 2, false},
    {"FEED.WAV", 11025, 2, false},     {"PICTOBOOK.WAV", 11025, 2, false}, {"NEXTTANK.WAV", 11025, 2, false},
    {"BRIO.WAV", 11025, 2, false},     {"UNTITLED01.WAV", 11025, 2, true}, {"CAN.WAV", 11025, 2, true},
    {"GM.WAV", 11025, 2, false},
};

struct Sound {
    WaveFormat format;
    std::vector<int> samples;  // interleaved
};

// Returns false when the resource is missing or does not parse. The samples are taken as 16-bit;
// the format test checks that separately.
bool Load(const char* name, Sound* out) {
    size_t size = 0;
    const uint8_t* data = plat::ResourceFind("WAVE", name, &size);
    const uint8_t* pcm;
    uint32_t length;
    if (!data || !ParseWave(data, size, &out->format, &pcm, &length)) return false;
    out->samples.resize(length / 2);
    // Low byte first, then the cast brings back the sign: 0x18, 0xFC joins to 0xFC18, which is
    // -1000.
    for (size_t i = 0; i < out->samples.size(); ++i) out->samples[i] = (int16_t)(pcm[2 * i] | pcm[2 * i + 1] << 8);
    return true;
}

// The shortest period whose normalised autocorrelation over the ringing part
// of the note comes near the strongest, between 150 and 1000 Hz (a period of
// twice the length correlates as well, so the shortest is the pitch).
double Pitch(const Sound& s) {
    // At 22,050 Hz the window is samples 441 to 5511, from 20 to 250 ms, and the lags run from 22
    // to 147. The furthest read is 5511 + 147 = 5658, so a note needs at least 5659 samples. Lags
    // count samples, so the sound has to be mono.
    int rate = (int)s.format.samplesPerSec, from = rate / 50, to = rate / 4;
    std::vector<double> score;
    int first = rate / 1000, last = rate / 150;
    for (int lag = first; lag <= last; ++lag) {
        double sum = 0, energy = 0;
        for (int i = from; i < to; ++i) {
            sum += (double)s.samples[i] * s.samples[i + lag];
            energy += (double)s.samples[i] * s.samples[i];
        }
        score.push_back(sum / energy);
    }
    double best = *std::max_element(score.begin(), score.end());
    // The two end lags are left out because a peak needs a neighbour on both sides. A 440 Hz note
    // has a period of 50.1 samples, so it peaks near lag 50 (k = 28), giving 22050 / 50 = 441; lag
    // 100 would match too, but comes later.
    for (size_t k = 1; k + 1 < score.size(); ++k)
        if (score[k] >= 0.9 * best && score[k] >= score[k - 1] && score[k] >= score[k + 1])
            return (double)rate / (first + (int)k);
    return 0;
}
}  // namespace

TEST(SoundSet, EverySoundHasItsFormatIsHeardAndDoesNotClip) {
    for (const Row& row : kRows) {
        Sound s;
        ASSERT_TRUE(Load(row.name, &s)) << row.name;
        EXPECT_EQ(s.format.formatTag, 1) << row.name;
        EXPECT_EQ(s.format.bitsPerSample, 16) << row.name;
        EXPECT_EQ(s.format.channels, row.channels) << row.name;
        EXPECT_EQ((int)s.format.samplesPerSec, row.rate) << row.name;
        EXPECT_EQ(s.format.blockAlign, 2 * row.channels) << row.name;
        int peak = 0;
        double energy = 0;
        for (int v : s.samples) peak = std::max(peak, std::abs(v)), energy += (double)v * v;
        double rms = std::sqrt(energy / s.samples.size());
        EXPECT_GT(peak, 8000) << row.name << " is too quiet";
        EXPECT_LT(peak, 30000) << row.name << " reaches full scale";
        EXPECT_GT(rms, 600) << row.name;
    }
}

TEST(SoundSet, NotesRiseFromLowAToHighF) {
    const double expected[13] = {220.00, 246.94, 261.63, 293.66, 329.63, 349.23, 392.00,
                                 440.00, 493.88, 523.25, 587.33, 659.26, 698.46};
    double previous = 0;
    for (int n = 0; n < 13; ++n) {
        Sound s;
        ASSERT_TRUE(Load(kRows[1 + n].name, &s));
        double pitch = Pitch(s);
        EXPECT_GT(pitch, previous) << kRows[1 + n].name;
        // Whole-sample lags make the pitch coarse at the top: 698.46 Hz has a period of 31.57
        // samples, and lag 32 gives 689.06, 1.3 percent low. Neighbouring semitones are about 6
        // percent apart, so a margin of 2 still tells the notes apart.
        EXPECT_NEAR(pitch, expected[n], expected[n] * 0.02) << kRows[1 + n].name;
        previous = pitch;
    }
}

// A loop without a click: across the seam from the last frame to the first
// the signal bends no more sharply than it does almost everywhere else.
TEST(SoundSet, LoopsMeetThemselvesWithoutAClick) {
    for (const Row& row : kRows) {
        if (!row.loops) continue;
        Sound s;
        ASSERT_TRUE(Load(row.name, &s));
        int ch = row.channels;
        size_t frames = s.samples.size() / ch;
        for (int c = 0; c < ch; ++c) {
            // Adding the frame count after the first remainder turns -1 into the last frame, so
            // the index may step over either end.
            auto at = [&](long f) { return s.samples[((f % (long)frames + frames) % frames) * ch + c]; };
            std::vector<int> bends;
            // The second difference is 0 on a straight line and grows at a kink: 100, 110, 120
            // gives 0, while 100, 110, 200 gives 80. The bends at the seam are kept out of this
            // list.
            for (size_t f = 1; f + 1 < frames; ++f) bends.push_back(std::abs(at(f + 1) - 2 * at(f) + at(f - 1)));
            std::sort(bends.begin(), bends.end());
            int typical = bends[bends.size() * 99 / 100];
            // Centred on the last frame (-1) and the first (0), these are the two bends that reach
            // across the seam.
            for (long f = -1; f <= 0; ++f)
                EXPECT_LE(std::abs(at(f + 1) - 2 * at(f) + at(f - 1)), typical) << row.name << " side " << c;
        }
    }
}

TEST(SoundSet, SomeSoundsCarryChunksAfterTheirData) {
    int withExtras = 0;
    for (const Row& row : kRows) {
        size_t size = 0;
        const uint8_t* data = plat::ResourceFind("WAVE", row.name, &size);
        const uint8_t* pcm;
        uint32_t length;
        ASSERT_TRUE(ParseWave(data, size, nullptr, &pcm, &length));
        // The pad byte after data of odd length belongs to that chunk and does not count as an
        // extra.
        if (pcm + length + (length & 1) < data + size) ++withExtras;
    }
    EXPECT_GE(withExtras, 4);
}
