// Creature files from outside bytes: whatever passes the checks must be safe
// to take in, which rebuilds every tank creature's sprite in its slot.
#include <cstddef>
#include <cstdint>

#include "files/dna_file.h"
#include "files/text_reader.h"
#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/sim_state.h"

namespace {
// The 50 creature slots of the world; the seed corpus uses the same ones.
constexpr int kFirstCreatureSlot = 700;

// Stand-ins for the archive's blobs, which bodies are drawn from: a grey
// palette in slot 0 and a filled square for every blob pattern.
void InstallBlobs() {
    RgbQuad grey[256];
    for (int i = 0; i < 256; ++i) grey[i] = {(uint8_t)i, (uint8_t)i, (uint8_t)i, 0};
    DrawTarget t;
    PatAlloc2(&t, 0, 4, 4, grey, 1, 0);
    PatFinish(&t, 0);
    for (int c = 24; c < 24 + 2 * 216; ++c) {
        PatAlloc2(&t, c, 16, 16, grey, c % 250 + 1, 0);
        PatFinish(&t, c);
    }
}

bool SetUpWorld() {
    headless::Reset();
    InstallBlobs();
    ResetSimState();
    CreatureTables& t = sim.creatures;
    for (int k = 0; k < kMaxCreatures; ++k) {
        CreateRandomCreature(t.creatures[k], 2, kFirstCreatureSlot + k, 400, 350);
        t.creatureSlots[k] = kFirstCreatureSlot + k;
    }
    t.creatureCount = kMaxCreatures;
    t.freeSlotTop = 0;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpWorld();
    (void)ready;
    TextReader in;
    in.Use(data, size);
    if (auto stage = ParseDna(in)) CommitDna(*stage);
    return 0;
}
