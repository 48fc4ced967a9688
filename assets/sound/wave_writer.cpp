/*
 * Builds a complete 16-bit PCM WAVE file in memory from a Take, then writes it to disk in one
 * call. Each chunk's body is assembled separately so its size is known when PutChunk writes the
 * header. The outer RIFF size is patched in once everything has been appended.
 */
#include "wave_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
// Low byte first, as RIFF requires, whatever the byte order of the machine.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((uint8_t)(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}
// Copies exactly four characters and no terminator, so short ids carry a trailing space, as in
// "fmt ".
void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
    PutId(out, id);
    Put32(out, (uint32_t)body.size());
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start on even offsets; the pad byte is not counted in the size.
    if (body.size() & 1) out.push_back(0);
}

int16_t ToPcm(double x) {
    // Full scale 1.0 maps to 32767, and anything beyond the 16-bit range is clamped instead of
    // wrapping.
    long v = std::lround(x * 32767.0);
    return (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}

void PutInfo(std::vector<uint8_t>& body, const char* id, const std::string& text) {
    PutId(body, id);
    // The size includes the closing zero but not the padding: "Feed" is stored as size 5, then
    // followed by one pad byte.
    Put32(body, (uint32_t)text.size() + 1);
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0);
    if ((text.size() + 1) & 1) body.push_back(0);
}
}  // namespace

bool WriteWave(const std::string& path, const Take& take, int channels, const WaveExtras& extras) {
    std::vector<uint8_t> fmt, data, out;
    Put16(fmt, 1);
    Put16(fmt, (uint16_t)channels);
    Put32(fmt, (uint32_t)take.rate);
    Put32(fmt, (uint32_t)(take.rate * channels * 2));
    Put16(fmt, (uint16_t)(channels * 2));
    Put16(fmt, 16);
    for (long i = 0; i < take.Frames(); ++i) {
        Put16(data, (uint16_t)ToPcm(take.left[i]));
        // With one channel, only the left side is written.
        if (channels == 2) Put16(data, (uint16_t)ToPcm(take.right[i]));
    }
    PutId(out, "RIFF");
    Put32(out, 0);  // filled in below
    PutId(out, "WAVE");
    PutChunk(out, "fmt ", fmt);
    PutChunk(out, "data", data);
    if (extras.cue) {
        std::vector<uint8_t> cue;
        Put32(cue, 1);        // one cue point:
        Put32(cue, 1);        // its id,
        Put32(cue, 0);        // play-order position,
        PutId(cue, "data");   // in the data chunk,
        Put32(cue, 0);
        Put32(cue, 0);
        Put32(cue, 0);        // at the first sample
        PutChunk(out, "cue ", cue);
    }
    if (!extras.listName.empty()) {
        std::vector<uint8_t> list;
        PutId(list, "INFO");
        PutInfo(list, "INAM", extras.listName);
        PutInfo(list, "ISFT", "kelvora soundgen");
        PutChunk(out, "LIST", list);
    }
    // The RIFF size leaves out its own id and size field, hence the 8; it goes into bytes 4 to 7.
    uint32_t riff = (uint32_t)out.size() - 8;
    for (int i = 0; i < 4; ++i) out[4 + i] = (uint8_t)(riff >> (8 * i));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first so the file is closed even after a short write, and because buffered
    // data may fail only at this point.
    return std::fclose(f) == 0 && ok;
}
