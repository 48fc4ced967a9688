// Small WAVE images made to measure: a constant level is easy to find again
// in the captured output, whatever copy or channel played it.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

struct Chunk {
    std::string id;
    std::vector<uint8_t> body;
};

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((uint8_t)(v >> (8 * i)));
}
inline void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}

inline std::vector<uint8_t> FmtBody(int rate, int channels, int bits = 16) {
    std::vector<uint8_t> b;
    Put16(b, 1);
    Put16(b, (uint16_t)channels);
    Put32(b, (uint32_t)rate);
    Put32(b, (uint32_t)(rate * channels * bits / 8));
    Put16(b, (uint16_t)(channels * bits / 8));
    Put16(b, (uint16_t)bits);
    return b;
}

// Mono 16-bit samples all at `level`.
inline std::vector<uint8_t> ConstantSamples(int frames, int16_t level) {
    std::vector<uint8_t> b;
    for (int i = 0; i < frames; ++i) Put16(b, (uint16_t)level);
    return b;
}

// A RIFF image of the chunks in order, padded as the format wants; the RIFF
// size is the real one unless `riffSize` says otherwise.
inline std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, int64_t riffSize = -1) {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        out.insert(out.end(), c.id.begin(), c.id.end());
        Put32(out, (uint32_t)c.body.size());
        out.insert(out.end(), c.body.begin(), c.body.end());
        if (c.body.size() & 1) out.push_back(0);
    }
    uint32_t size = riffSize >= 0 ? (uint32_t)riffSize : (uint32_t)out.size() - 8;
    for (int i = 0; i < 4; ++i) out[4 + i] = (uint8_t)(size >> (8 * i));
    return out;
}

inline std::vector<uint8_t> ConstantWave(int frames, int16_t level, int rate = 22050) {
    return Riff({{"fmt ", FmtBody(rate, 1)}, {"data", ConstantSamples(frames, level)}});
}

}  // namespace fixture
