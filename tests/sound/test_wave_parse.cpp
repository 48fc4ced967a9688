/*
 * Feeds the parser byte images built in memory and checks what it finds. A table pairs well-formed
 * and broken images with the expected result of 1 or 0, and one loop checks that result, two
 * format fields and that the samples lie within the image. A separate test pins down which of two
 * data chunks is taken, where its samples start, and that outputs passed as null are not required.
 */
#include <gtest/gtest.h>

#include "sound/wave_parse.h"
#include "wave_fixture.h"

using namespace fixture;

namespace {
struct ParseCase {
    const char* what;
    std::vector<uint8_t> image;
    int result;
};

// Shortens the image but leaves the sizes in its headers, so the last chunk claims more than is
// there. The drop must not exceed the image size.
std::vector<uint8_t> Cut(std::vector<uint8_t> image, size_t drop) {
    image.resize(image.size() - drop);
    return image;
}

std::vector<ParseCase> Cases() {
    std::vector<uint8_t> samples = ConstantSamples(10, 100);
    std::vector<uint8_t> odd = {1, 2, 3};
    std::vector<uint8_t> fmt13 = FmtBody(22050, 1);
    fmt13.resize(13);
    std::vector<uint8_t> fmt14 = FmtBody(22050, 1);
    // Fourteen bytes reach through the block align and leave out the bits per sample. The table
    // accepts this length, and one byte less fails.
    fmt14.resize(14);
    auto wave = [&](std::vector<Chunk> chunks) { return Riff(chunks); };
    // With odd data the image is 12 + 24 + 8 + 3 + 1 = 48 bytes: cutting one loses the pad and
    // still parses, cutting two loses a sample byte and fails. The RIFF size of 4 + 24 covers WAVE
    // and the format chunk, so the data chunk lies beyond it though its bytes are there.
    return {
        {"plain", wave({{"fmt ", FmtBody(22050, 1)}, {"data", samples}}), 1},
        {"cue, LIST and inst after the data",
         wave({{"fmt ", FmtBody(22050, 1)}, {"data", samples}, {"cue ", std::vector<uint8_t>(28)},
               {"LIST", odd}, {"inst", std::vector<uint8_t>(7)}}),
         1},
        {"an odd chunk before fmt, padded", wave({{"junk", odd}, {"fmt ", FmtBody(22050, 1)}, {"data", samples}}), 1},
        {"fmt after data", wave({{"data", samples}, {"fmt ", FmtBody(22050, 1)}}), 1},
        {"fmt of 14 bytes", wave({{"fmt ", fmt14}, {"data", samples}}), 1},
        {"fmt of 13 bytes", wave({{"fmt ", fmt13}, {"data", samples}}), 0},
        {"no data chunk", wave({{"fmt ", FmtBody(22050, 1)}, {"LIST", odd}}), 0},
        {"not RIFF", [] { auto w = ConstantWave(4, 1); w[0] = 'X'; return w; }(), 0},
        {"not WAVE", [] { auto w = ConstantWave(4, 1); w[8] = 'X'; return w; }(), 0},
        {"data running past the end", Cut(wave({{"fmt ", FmtBody(22050, 1)}, {"data", samples}}), 2), 0},
        {"odd data at the very end without its pad byte",
         Cut(wave({{"fmt ", FmtBody(22050, 1)}, {"data", odd}}), 1), 1},
        {"odd data missing a byte besides its pad", Cut(wave({{"fmt ", FmtBody(22050, 1)}, {"data", odd}}), 2), 0},
        {"odd fmt at the very end without its pad byte",
         Cut(wave({{"data", samples}, {"fmt ", [] { auto f = FmtBody(22050, 1); f.push_back(0); return f; }()}}), 1),
         1},
        {"RIFF size claiming more than there is",
         Cut(Riff({{"fmt ", FmtBody(22050, 1)}, {"data", samples}}, 100000), 0), 1},
        {"RIFF size ending before the data", Riff({{"fmt ", FmtBody(22050, 1)}, {"data", samples}}, 4 + 24), 0},
        {"header only", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, 0},
    };
}
}  // namespace

TEST(ParseWave, WalksChunksWithinTheData) {
    for (const ParseCase& c : Cases()) {
        WaveFormat format;
        const uint8_t* samples = nullptr;
        uint32_t length = 0;
        EXPECT_EQ(ParseWave(c.image.data(), c.image.size(), &format, &samples, &length), c.result) << c.what;
        if (c.result) {
            EXPECT_EQ(format.samplesPerSec, 22050u) << c.what;
            EXPECT_EQ(format.channels, 1) << c.what;
            ASSERT_NE(samples, nullptr) << c.what;
            EXPECT_GE(samples, c.image.data()) << c.what;
            EXPECT_LE(samples + length, c.image.data() + c.image.size()) << c.what;
        } else {
            EXPECT_EQ(samples, nullptr) << c.what;
            EXPECT_EQ(length, 0u) << c.what;
        }
    }
}

TEST(ParseWave, FindsTheFirstChunksAndStopsOnceEverythingAskedIsFound) {
    std::vector<uint8_t> first = ConstantSamples(3, 7), second = ConstantSamples(5, 9);
    std::vector<uint8_t> image = Riff({{"fmt ", FmtBody(11025, 2)}, {"data", first}, {"data", second}});
    // A broken chunk after the data does not matter: the walk has stopped.
    image.insert(image.end(), {'b', 'a', 'd', ' ', 0xFF, 0xFF, 0xFF, 0x7F});
    WaveFormat format;
    const uint8_t* samples;
    uint32_t length;
    ASSERT_EQ(ParseWave(image.data(), image.size(), &format, &samples, &length), 1);
    // The first data chunk has 6 bytes and the second 10, so the length tells which was taken.
    EXPECT_EQ(length, first.size());
    // RIFF header 12, chunk header 8, format 16 and the data's own header 8 put the samples at
    // byte 44.
    EXPECT_EQ(samples, image.data() + 12 + 8 + 16 + 8);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.bitsPerSample, 16);
    // Asked for the format only, a missing data chunk is no failure.
    std::vector<uint8_t> fmtOnly = Riff({{"fmt ", FmtBody(11025, 2)}});
    EXPECT_EQ(ParseWave(fmtOnly.data(), fmtOnly.size(), &format, nullptr, nullptr), 1);
}
