#include "sim/sim_sound.h"

#include "sound/sound.h"

void PlayPlacedEffect(int number, int volume, int pan) {
    // Notes run 1 to 14; the sound layer takes numbers 0 to 31 only.
    if (number < 0 || number >= SoundSlotCount || SoundIsPlaying(number, -1)) return;
    SoundSetVolume(number, volume, -1);
    SoundSetPan(number, pan, -1);
    SoundPlay(number, 0);
}
