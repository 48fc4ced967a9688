// Everything the sound layer keeps between calls, in one record.
#pragma once

#include "sound/sound.h"
#include "sound/voice_mixer.h"

struct SoundState {
    SoundTables tables;     // the sound slots and the back-end in use
    VoiceMixer mixer;       // our own mixer's voices, read by the audio thread
};
extern SoundState sound;
