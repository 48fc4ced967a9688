// Where the window's bytes are, owner by owner, once a new world has run some
// frames of the tank view with its substances shown: the counters of this
// benchmark are kilobytes (the time is that of the frames). The process's
// resident size, with the libraries and the display, is scripts/memory.sh's.
#include <benchmark/benchmark.h>

#include <cstring>

#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "gfx/vexel.h"
#include "platform/headless/headless.h"
#include "platform/resource_table.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sound/sound.h"
#include "sound/sound_state.h"
#include "views/new_world.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
struct SlotBytes {
    size_t rows = 0, dibs = 0, headers = 0;
};

// What the pattern slots hold of their own: an archive slot's rows and
// header are the archive's bytes, counted with the resources.
SlotBytes PatternBytes() {
    SlotBytes b;
    const PatternTable& t = gfx.patterns;
    for (int n = 0; n < t.slotCount; ++n) {
        const PatternSlot& s = t.slots[n];
        if (!s.header) continue;
        if (s.dib) b.dibs += (size_t)((s.width + 3) & ~3) * s.bufferRows;
        if (t.sources[s.source].kind == SourceArchive) continue;
        b.rows += (size_t)s.pitch * s.bufferRows;
        b.headers += kHeaderBlockBytes;
    }
    return b;
}

size_t EmbeddedBytes(const char* type) {
    size_t bytes = 0;
    for (int i = 0; i < plat::kEmbeddedResourceCount; ++i)
        if (std::strcmp(plat::kEmbeddedResources[i].type, type) == 0) bytes += plat::kEmbeddedResources[i].size;
    return bytes;
}

size_t SoundCopies() {
    size_t bytes = 0;
    for (const SoundSlot& s : sound.tables.slots)
        if (s.image) bytes += s.dataSize;
    return bytes;
}

void BM_MemoryByOwner(benchmark::State& state) {
    headless::Reset();
    PatFreeFrom(0);
    DrawnAheadClear();
    ResetSimState();
    PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr);
    static VEXEL screen;
    VexelInitEx(&screen, 1);
    VexelSize(&screen, 400, 550, 0, nullptr);
    SoundInit(nullptr, 1);
    LoadSounds();
    SeedRandom(1234);
    BuildNewWorld();
    sim.substances.showSubstances = true;
    int64_t now = TankClockNow();
    for (auto _ : state) {
        TankStep(&screen, now += 10);
        benchmark::ClobberMemory();
    }
    const SlotBytes slots = PatternBytes();
    auto kB = [&](const char* name, size_t bytes) { state.counters[name] = (double)bytes / 1024; };
    kB("slot_rows", slots.rows);
    kB("slot_dibs", slots.dibs);
    kB("slot_headers", slots.headers);
    kB("drawn_ahead", gfx.drawnAhead.bytes);
    kB("drawn_ahead_table", gfx.drawnAhead.entries.capacity() * sizeof(DrawnAheadCache::Entry));
    kB("back_buffer", (size_t)400 * 550);
    kB("sim_creatures", sizeof sim.creatures);
    kB("sim_substances", sizeof sim.substances);
    kB("sim_sights", sizeof sim.sights);
    kB("sim_rest", sizeof sim - sizeof sim.creatures - sizeof sim.substances - sizeof sim.sights);
    kB("view_record", sizeof viewState);
    kB("gfx_record", sizeof gfx);
    kB("sound_copies", SoundCopies());
    kB("embedded_archive", EmbeddedBytes("DAR"));
    kB("embedded_font", EmbeddedBytes("FONT"));
    kB("embedded_sounds", EmbeddedBytes("WAVE"));
    SoundEnd();
}
}  // namespace

BENCHMARK(BM_MemoryByOwner)->Iterations(500 / KV_BENCH_FRAME_DIVISOR)->Unit(benchmark::kMicrosecond);
