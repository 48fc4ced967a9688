// Reading the RIFF WAVE images the sounds are kept in.
#pragma once
#include <cstddef>
#include <cstdint>

// The fmt chunk as stored. A chunk shorter than the whole record leaves the
// fields it does not reach at 0.
struct WaveFormat {
    uint16_t formatTag = 0;       // 1 = PCM
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// Finds the first fmt and the first data chunk of the image of `size` bytes.
// Any output may be null when the caller does not need it; the result is 1 as
// soon as everything asked for is found. Chunks are walked only as far as both
// the RIFF size and the real size allow; a chunk that runs past the end (the
// pad byte of the last one may be missing), or a fmt chunk shorter than 14
// bytes, fails the parse (0).
int ParseWave(const uint8_t* data, size_t size, WaveFormat* format, const uint8_t** samples, uint32_t* length);

// The sample rates every sound back-end plays. Far below the device's rate a
// sound would be stretched to gigabytes, far above it is not a sound effect.
constexpr uint32_t kWaveMinRate = 1000, kWaveMaxRate = 192000;
constexpr bool WaveRatePlayable(uint32_t samplesPerSec) {
    return samplesPerSec >= kWaveMinRate && samplesPerSec <= kWaveMaxRate;
}
