/*
 * Defines the single sound record the other sound code shares.
 */
#include "sound/sound_state.h"

SoundState sound;
