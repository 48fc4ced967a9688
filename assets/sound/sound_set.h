// Every sound the program carries: its resource name, format and recipe.
#pragma once
#include "synth.h"
#include "wave_writer.h"

struct SoundRecipe {
    const char* name;
    int rate, channels;
    WaveExtras extras;
    Take (*make)(int rate);
};
extern const SoundRecipe kSoundSet[];
extern const int kSoundSetCount;
