// Writes a take as a 16-bit PCM RIFF WAVE file, with the extra chunks real
// files carry after their samples.
#pragma once
#include <string>

#include "synth.h"

struct WaveExtras {
    bool cue = false;           // a "cue " chunk marking the loop start
    std::string listName;       // a "LIST" INFO chunk with this name, when not empty
};

// channels 1 takes the left side only. False when the file cannot be written.
bool WriteWave(const std::string& path, const Take& take, int channels, const WaveExtras& extras);
