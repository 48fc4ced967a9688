#include "sound/wave_parse.h"

#include <cstring>

namespace {
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t Read16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

void ReadFormat(const uint8_t* body, uint32_t size, WaveFormat* out) {
    uint8_t record[16] = {};
    std::memcpy(record, body, size < 16 ? size : 16);
    out->formatTag = Read16(record);
    out->channels = Read16(record + 2);
    out->samplesPerSec = Read32(record + 4);
    out->avgBytesPerSec = Read32(record + 8);
    out->blockAlign = Read16(record + 12);
    out->bitsPerSample = Read16(record + 14);
}
}  // namespace

int ParseWave(const uint8_t* data, size_t size, WaveFormat* format, const uint8_t** samples, uint32_t* length) {
    if (format) *format = WaveFormat{};
    if (samples) *samples = nullptr;
    if (length) *length = 0;
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return 0;
    // The header's own size may claim more than there is; the real end wins.
    size_t end = 8 + (size_t)Read32(data + 4);
    if (end > size) end = size;
    bool wantFormat = format != nullptr, wantData = samples != nullptr || length != nullptr;
    size_t at = 12;
    while (at + 8 <= end) {
        const uint8_t* chunk = data + at;
        uint32_t chunkSize = Read32(chunk + 4);
        // The body must be there; its pad byte may be missing, which only
        // the last chunk can lack, since a later chunk would need it.
        if (chunkSize > end - at - 8) return 0;
        size_t padded = (size_t)chunkSize + (chunkSize & 1);
        const uint8_t* body = chunk + 8;
        if (wantFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 14) return 0;
            ReadFormat(body, chunkSize, format);
            wantFormat = false;
        } else if (wantData && std::memcmp(chunk, "data", 4) == 0) {
            if (samples) *samples = body;
            if (length) *length = chunkSize;
            wantData = false;
        }
        if (!wantFormat && !wantData) return 1;
        at += 8 + padded;
    }
    return 0;
}
