// How every sound the program carries is made: its format and recipe. Row i
// makes the file of row i of sounds::kSoundFiles, which names it.
#pragma once
#include "sound/sound_ids.h"
#include "synth.h"
#include "wave_writer.h"

struct SoundRecipe {
    int rate, channels;
    WaveExtras extras;
    Take (*make)(int rate);
};
extern const SoundRecipe kSoundSet[sounds::kSoundFileCount];
