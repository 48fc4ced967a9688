#include "sim/half_power.h"

#include <bit>
#include <cmath>
#include <cstdint>

// sqrt is correctly rounded. The C library's pow is within 0.52 units in the
// last place of the exact power (its own error analysis; for |0.5 log x| this
// small the log term adds under 0.001 of a unit). So whenever the exact root
// lies within 0.46 units of the rounded root s, pow cannot return anything but
// s: both neighbours of s are more than 0.52 units away. The residual
// x - s * s is exact with one fused multiply-add, and the exact root is
// s + r / 2s to far better than the margin. Elsewhere pow itself decides.
// Where the processor has a fused multiply-add the residual takes one
// instruction instead of a call into the C library: the steering asks this
// over a thousand times a frame.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("fma", "default")]]
#endif
double HalfPower(double x) {
    if (!(x >= 0x1p-500 && x <= 0x1p500)) return std::pow(x, 0.5);
    const double s = std::sqrt(x);
    const uint64_t bits = std::bit_cast<uint64_t>(s);
    // At a power of two the unit below is half the unit above: leave it to pow.
    if ((bits & 0x000fffffffffffffu) == 0) return std::pow(x, 0.5);
    const double unit = std::bit_cast<double>(bits & 0x7ff0000000000000u) * 0x1p-52;
    const double r = std::fma(-s, s, x);
    if (std::fabs(r) <= 0.9 * s * unit) return s;
    return std::pow(x, 0.5);
}
