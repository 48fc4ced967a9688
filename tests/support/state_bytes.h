// A byte copy of every state record a load may touch, to show that a refused
// file changed nothing at all: the simulation, the files' record, the pattern
// table and every slot's pixels. Free of the test framework, so that the fuzz
// targets use it too.
#pragma once
#include <cstring>
#include <vector>

#include "files/files_state.h"
#include "gfx/gfx_state.h"
#include "sim/sim_state.h"

struct StateSnapshot {
    std::vector<unsigned char> simBytes, filesBytes, slotBytes;
    std::vector<std::vector<unsigned char>> pixels;   // every slot's DIB, in order

    static void Fill(std::vector<unsigned char>& v, const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        v.assign(b, b + n);
    }
    // Takes the records again into the same buffers.
    void Refill() {
        Fill(simBytes, &sim, sizeof sim);
        Fill(filesBytes, &filesState, sizeof filesState);
        Fill(slotBytes, &gfx.patterns, sizeof gfx.patterns);
        pixels.resize((size_t)gfx.patterns.slotCount);
        for (int i = 0; i < gfx.patterns.slotCount; ++i) {
            const PatternSlot& slot = gfx.patterns.slots[i];
            const size_t size = slot.dib ? (size_t)((slot.width + 3) & ~3) * slot.height : 0;
            Fill(pixels[(size_t)i], slot.dib, size);
        }
    }
    static StateSnapshot Take() {
        StateSnapshot s;
        s.Refill();
        return s;
    }
    bool operator==(const StateSnapshot& o) const {
        return simBytes == o.simBytes && filesBytes == o.filesBytes && slotBytes == o.slotBytes && pixels == o.pixels;
    }
};
