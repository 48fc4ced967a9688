// The range checks a loader makes before it takes a file in, written as one
// table of value, lowest and highest per record.
#pragma once
#include <initializer_list>

#include "files/text_reader.h"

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
