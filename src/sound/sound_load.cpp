// Loading sounds into numbered slots, from the program's WAVE resources or
// from files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "platform/vexel_error.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "sound/sound_state.h"
#include "sound/voice_mixer.h"

namespace {
// Reads the whole file, at its real size, into the slot's image; every
// failure is reported and leaves the slot without data.
bool ReadSoundFile(const char* path, SoundSlot& slot) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        char context[512];
        std::snprintf(context, sizeof context, "%s -> %ld", path, (long)errno);
        VexelError(-4, context);
        return false;
    }
    // Stays -1 if the seek fails, so one test below catches a failed seek and a failed ftell
    // alike.
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        VexelError(-4, path);
        return false;
    }
    // An empty file still gets one byte; nothrow turns lack of memory into a null that can be
    // reported.
    std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[size > 0 ? size : 1]);
    if (!image) {
        std::fclose(f);
        VexelError(-3, path);
        return false;
    }
    size_t got = std::fread(image.get(), 1, (size_t)size, f);
    std::fclose(f);
    if (got != (size_t)size) {
        VexelError(-4, path);
        return false;
    }
    // The slot is touched only after a complete read; data points into the image the slot now
    // owns.
    slot.image = std::move(image);
    slot.data = slot.image.get();
    slot.dataSize = (size_t)size;
    return true;
}

// Mixing library: the library gets its own copy of the image, kept with the slot.
void LoadForMixer(SoundSlot& slot, int instances) {
    // The count later limits how many channels may hold this sound at once; 8, the number of
    // channels, means no limit.
    if (instances < 1 || instances > 8) instances = 8;
    // A file's image already belongs to the slot, so only an embedded WAVE is copied.
    if (!slot.fromFile && slot.data) {
        std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[slot.dataSize]);
        if (!copy) return;
        std::memcpy(copy.get(), slot.data, slot.dataSize);
        slot.image = std::move(copy);
        slot.data = slot.image.get();
    }
    WaveFormat format;
    const uint8_t* samples;
    uint32_t length;
    // Format tag 1 is plain PCM. Leaving here keeps instances at 0, and the play functions treat
    // such a slot as not loaded.
    if (!slot.data || !ParseWave(slot.data, slot.dataSize, &format, &samples, &length) || format.formatTag != 1 ||
        !WaveRatePlayable(format.samplesPerSec))
        return;
    slot.wave = plat::MixerLoadWave(samples, length, (int)format.samplesPerSec, format.channels, format.bitsPerSample);
    if (slot.wave >= 0) slot.instances = instances;
}

// Voice mixer: the copies share the samples of the slot's image.
int LoadForVoices(SoundSlot& slot, int number, int instances) {
    if (!slot.data) return 0;
    // More than four copies would run into the next slot's voices: SoundVoice(2, 4) is 12, the
    // same as SoundVoice(3, 0).
    if (instances < 1 || instances > SoundBuffersPerSlot) instances = SoundBuffersPerSlot;
    WaveFormat format;
    const uint8_t* samples;
    uint32_t length;
    if (!ParseWave(slot.data, slot.dataSize, &format, &samples, &length)) return 0;
    SoundBuffer& buffer = slot.buffer;
    buffer.format = format;
    // A WAVE without samples counts as handled, but the slot keeps no copies and so never plays.
    if (length == 0) return 1;
    buffer.pcm = samples;
    buffer.size = length;
    VoiceSource source = VoiceSourceFor(format, buffer.pcm, buffer.size);
    if (!VoiceAttach(SoundVoice(number, 0), source)) return 1;
    slot.instances = 1;
    for (int i = 1; i < instances; ++i)
        if (VoiceAttach(SoundVoice(number, i), source)) ++slot.instances;
    return 1;
}
}  // namespace

int SoundLoad(const char* name, int fromFile, int number, int instances) {
    SoundTables& t = sound.tables;
    if (t.soundState == 0 || t.soundState == -1 || number < 0 || number >= SoundSlotCount || !name) return 0;
    SoundSlot& slot = t.slots[number];
    // A loaded slot is not replaced; VexelWaveFreeAll has to empty it first.
    if (slot.instances != 0) return 0;
    // Clears what an earlier failed load may have left, such as a resource pointer or an image.
    slot = SoundSlot{};
    slot.fromFile = fromFile ? 1 : 0;
    if (fromFile) {
        // In states 1 and 2 a failed read goes on with null data, which the steps below check, so
        // the slot stays empty.
        if (!ReadSoundFile(name, slot) && t.soundState == 3) return 0;
    } else {
        size_t size = 0;
        slot.resource = plat::ResourceFind("WAVE", name, &size);
        if (!slot.resource) {
            VexelError(-1, name);
            return 0;
        }
        slot.data = slot.resource;
        slot.dataSize = size;
    }
    // The single-sound player parses the image at each play, so having data is enough here.
    if (t.soundState == 1 && slot.data) slot.instances = 1;
    if (t.soundState == 2) LoadForMixer(slot, instances);
    if (t.soundState == 3 && !LoadForVoices(slot, number, instances)) return 0;
    // SoundEnd frees the slots only when this is set.
    t.soundsLoaded = 1;
    return 1;
}

void LoadSounds() {
    for (const sounds::SoundFile& s : sounds::kSoundFiles)
        if (s.number != sounds::kNotLoaded) SoundLoad(s.resource, 0, s.number, 4);
    SetSoundsAside();
}

void SetSoundsAside() {
    const SoundTables& t = sound.tables;
    for (int n = 0; n < SoundSlotCount; ++n) {
        const SoundSlot& s = t.slots[n];
        // Slots loaded from a file have no resource to set aside. Instance -1 asks whether any
        // copy is playing, since a voice may still be reading its samples there.
        if (s.instances != 0 && s.resource && !SoundIsPlaying(n, -1)) plat::ResourceSetAside(s.resource, s.dataSize);
    }
}
