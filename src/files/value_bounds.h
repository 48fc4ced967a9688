// The range checks a loader makes before it takes a file in, written as one
// table of value, lowest and highest per record.
#pragma once
#include <initializer_list>

#include "files/text_reader.h"

// What the tank loader takes and so what the editor keeps to: a plant's
// largest size (each move gives it a new one, 0.8 to 1.2 times the old), and
// the floor's colour levels, which the editor steps by 50 up to 300 (drawn as
// 250, the cube's last level).
constexpr int kLargestPlantSize = 1000;
constexpr int kHighestFloorLevel = 300;

struct Bound {
    long long value, lowest, highest;
};

inline bool AllWithin(std::initializer_list<Bound> bounds) {
    for (const Bound& b : bounds)
        if (b.value < b.lowest || b.value > b.highest) return false;
    return true;
}

// An integer that must lie within [lowest, highest].
inline bool ReadBounded(TextReader& in, int* out, int lowest, int highest) {
    return in.Int(out) && AllWithin({{*out, lowest, highest}});
}
