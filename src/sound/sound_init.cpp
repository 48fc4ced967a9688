// Choosing the back-end, and letting go of everything again.
#include "platform/platform.h"
#include "platform/vexel_error.h"
#include "sound/sound.h"
#include "sound/sound_state.h"
#include "sound/voice_mixer.h"


int SoundInit(void* module, int window) {
    SoundTables& t = sound.tables;
    if (t.soundState != 0) return t.soundState;
    if (!t.resourceModule && module) t.resourceModule = module;
    t.channels[0] = SoundChannel{};
    t.soundState = 1;
    // Per-copy volume and pan need our own mixer on the device; it is tried
    // only for a program that has a window to make sounds for.
    bool noDevice = false;
    if (window) {
        if (VoiceMixerOpen())
            t.soundState = 3;
        else
            noDevice = true;
    }
    // The device is asked once: the mixing library and the single voice open
    // the very device our own mixer was refused, and on a machine without a
    // sound card every open may wait a tenth of a second before it fails.
    if (t.soundState == 1) {
        if (!noDevice && plat::MixerOpen())
            t.soundState = 2;
        else if (noDevice || !VoiceMixerOpen())
            t.soundState = -1;  // not even one voice: there is no device at all
    }
    if (t.soundState == 2)
        for (SoundChannel& c : t.channels) c = SoundChannel{};
    for (SoundSlot& s : t.slots) s = SoundSlot{};
    t.cursor = 0;
    t.activated = 0;
    return t.soundState;
}

void VexelWaveFreeAll() {
    SoundTables& t = sound.tables;
    if (t.soundState == 1) {
        VoiceStop(0);
        VoiceRelease(0);
        t.channels[0] = SoundChannel{};
    }
    if (t.soundState == 2) {
        if (!plat::MixerHalt(-1)) VexelError(-6, "VexelWaveFreeAll - WaveMixCloseChannel");
        for (SoundChannel& c : t.channels) c = SoundChannel{};
    }
    for (int n = 0; n < SoundSlotCount; ++n) {
        SoundSlot& s = t.slots[n];
        if (t.soundState == 2 && s.wave >= 0 && !plat::MixerFreeWave(s.wave))
            VexelError(-6, "VexelWaveFreeAll - WaveMixFreeWave");
        if (t.soundState == 3)
            for (int i = 0; i < s.instances; ++i) VoiceRelease(SoundVoice(n, i));
        s = SoundSlot{};
    }
    t.soundsLoaded = 0;
}

void SoundEnd() {
    SoundTables& t = sound.tables;
    if (t.soundsLoaded) VexelWaveFreeAll();
    if (t.soundState == 2) plat::MixerClose();
    if (t.soundState == 1 || t.soundState == 3 || t.soundState == -1) VoiceMixerClose();
    t.soundState = 0;
}
