// floor for the floats of positions, without the library call: the tank
// floors every coordinate it compares, thousands of times a frame.
#pragma once
#include <cmath>

// The same float as std::floor(v) for every v, the sign of zero included.
inline float FloorFloat(float v) {
    if (!(std::fabs(v) < 0x1p23f)) return std::floor(v);   // already whole, or not a number
    float t = (float)(int)v;                                 // toward zero, exact below 2^23
    if (t > v) t -= 1;
    return std::copysign(t, v);
}
