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

    static std::vector<unsigned char> Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        return {b, b + n};
    }
    static StateSnapshot Take() {
        StateSnapshot s;
        s.simBytes = Bytes(&sim, sizeof sim);
        s.filesBytes = Bytes(&filesState, sizeof filesState);
        s.slotBytes = Bytes(&gfx.patterns, sizeof gfx.patterns);
        for (int i = 0; i < gfx.patterns.slotCount; ++i) {
            const PatternSlot& slot = gfx.patterns.slots[i];
            const size_t size = slot.dib ? (size_t)((slot.width + 3) & ~3) * slot.height : 0;
            s.pixels.push_back(Bytes(slot.dib, size));
        }
        return s;
    }
    bool operator==(const StateSnapshot& o) const {
        return simBytes == o.simBytes && filesBytes == o.filesBytes && slotBytes == o.slotBytes && pixels == o.pixels;
    }
};
