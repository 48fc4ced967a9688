// Playing, stopping, testing and shaping loaded sounds by number.
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_state.h"
#include "sound/voice_mixer.h"

namespace {
bool Loaded(int number) {
    return number >= 0 && number < SoundSlotCount && sound.tables.slots[number].instances != 0;
}

// A copy's index for the operations that take one: -1 means all, anything
// else must name an existing copy.
bool InstanceValid(const SoundSlot& slot, int instance) { return instance >= -1 && instance < slot.instances; }

// The library's single-sound player: voice 0 of our mixer, re-armed with
// each new sound, so a new play cuts the old one.
void PlaySingle(const SoundSlot& slot, bool loop) {
    VoiceStop(0);
    WaveFormat format;
    const uint8_t* samples;
    uint32_t length;
    if (!ParseWave(slot.data, slot.dataSize, &format, &samples, &length)) return;
    if (VoiceAttach(0, VoiceSourceFor(format, samples, length))) VoicePlay(0, loop);
}

void FlushChannel(int channel) {
    plat::MixerHalt(channel);
    sound.tables.channels[channel] = SoundChannel{};
}

int PlayOnChannel(int number, bool loop) {
    SoundTables& t = sound.tables;
    // The first channel from the cursor that is free or not looping; a
    // looping channel is taken only when all of them loop.
    int chosen = t.cursor;
    for (int k = 0; k < SoundChannelCount; ++k) {
        int c = (t.cursor + k) % SoundChannelCount;
        if (t.channels[c].number == -1 || !t.channels[c].looping) {
            chosen = c;
            break;
        }
    }
    t.cursor = (chosen + 1) % SoundChannelCount;
    FlushChannel(chosen);
    // Keep at most `instances` channels on this sound: going back from the
    // chosen channel (newest first), the instances-th other holder is cut.
    int limit = t.slots[number].instances;
    if (limit < SoundChannelCount) {
        int held = 0;
        for (int k = 1; k < SoundChannelCount; ++k) {
            int c = (chosen - k + SoundChannelCount) % SoundChannelCount;
            if (t.channels[c].number == number && ++held == limit) {
                FlushChannel(c);
                break;
            }
        }
    }
    plat::MixerPlay(chosen, t.slots[number].wave, loop);
    t.channels[chosen] = {number, loop ? 1 : 0};
    return chosen;
}

int PlayOnVoices(int number, bool loop) {
    SoundSlot& slot = sound.tables.slots[number];
    if (slot.nextInstance >= slot.instances) slot.nextInstance = 0;
    int instance = slot.nextInstance++;
    int voice = SoundVoice(number, instance);
    VoiceStop(voice);
    VoiceSetPan(voice, slot.pan);
    VoiceSetVolume(voice, slot.volume);
    VoicePlay(voice, loop);
    return instance;
}
}  // namespace

int SoundPlay(int number, int flags) {
    SoundTables& t = sound.tables;
    t.activated = 1;  // the mixing library's channels need no opening of their own
    if (!Loaded(number)) return -1;
    bool loop = flags & 1;
    if (t.soundState == 1) {
        PlaySingle(t.slots[number], loop);
        t.channels[0] = {number, loop ? 1 : 0};
        return 0;
    }
    if (t.soundState == 2) return PlayOnChannel(number, loop);
    if (t.soundState == 3) return PlayOnVoices(number, loop);
    return -1;
}

void SoundStop(int number, int instance) {
    SoundTables& t = sound.tables;
    if (!Loaded(number)) return;
    if (t.soundState == 1 && t.channels[0].number == number) {
        t.channels[0] = SoundChannel{};
        VoiceStop(0);
    }
    if (t.soundState == 2) {
        for (int c = 0; c < SoundChannelCount; ++c) {
            if (t.channels[c].number == number && (instance == -1 || instance == c)) FlushChannel(c);
        }
    }
    if (t.soundState == 3 && InstanceValid(t.slots[number], instance)) {
        for (int i = 0; i < t.slots[number].instances; ++i)
            if (instance == -1 || instance == i) VoiceStop(SoundVoice(number, i));
    }
}

int SoundSetVolume(int number, int volume, int instance) {
    SoundTables& t = sound.tables;
    if (!Loaded(number) || !InstanceValid(t.slots[number], instance) || t.soundState != 3) return 0;
    SoundSlot& slot = t.slots[number];
    if (instance == -1) {
        slot.volume = volume;
        for (int i = 0; i < slot.instances; ++i) VoiceSetVolume(SoundVoice(number, i), volume);
    } else {
        VoiceSetVolume(SoundVoice(number, instance), volume);
    }
    return 1;
}

int SoundSetPan(int number, int pan, int instance) {
    SoundTables& t = sound.tables;
    if (!Loaded(number) || !InstanceValid(t.slots[number], instance) || t.soundState != 3) return 0;
    // All copies: only the default changes, so a copy already playing keeps
    // its place until it is played again.
    if (instance == -1)
        t.slots[number].pan = pan;
    else
        VoiceSetPan(SoundVoice(number, instance), pan);
    return 1;
}

int SoundIsPlaying(int number, int instance) {
    SoundTables& t = sound.tables;
    if (number < 0 || number >= SoundSlotCount) return 0;
    if (t.soundState == 1) {
        const SoundChannel& c = t.channels[0];
        return c.number == number && (c.looping || VoicePlaying(0)) ? 1 : 0;
    }
    if (t.soundState == 2) {
        for (int c = 0; c < SoundChannelCount; ++c)
            if (t.channels[c].number == number) return t.channels[c].looping || plat::MixerPlaying(c) ? 1 : 0;
        return 0;
    }
    if (t.soundState != 3 || !Loaded(number)) return 0;
    const SoundSlot& slot = t.slots[number];
    if (instance == -1) {
        for (int k = 1; k <= slot.instances; ++k) {
            int i = ((slot.nextInstance - k) % slot.instances + slot.instances) % slot.instances;
            if (VoicePlaying(SoundVoice(number, i))) return 1;
        }
        return 0;
    }
    return instance >= 0 && instance < slot.instances && VoicePlaying(SoundVoice(number, instance)) ? 1 : 0;
}
