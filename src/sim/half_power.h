// pow(x, 0.5) to the last bit, mostly by a square root.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// x - s * s exactly, for s the rounded square root of x (that difference is
// always a double). Without a fused multiply-add, s * s is split into its
// rounded product and the product's error (Dekker's product, exact for the
// range HalfPower takes this path in); x less the rounded product is exact as
// the two lie so close, which leaves one subtraction of two exact terms whose
// result is a double.
inline double SquareResidual(double x, double s) {
#ifdef __FP_FAST_FMA
    return std::fma(-s, s, x);
#else
    constexpr double kSplitter = 0x1p27 + 1;   // cuts a double into two halves of 26 bits
    const double t = kSplitter * s;
    const double high = t - (t - s), low = s - high;
    const double product = s * s;
    const double error = ((high * high - product) + high * low + low * high) + low * low;
    return (x - product) - error;
#endif
}

// Exactly std::pow(x, 0.5) for every x. The steering has always measured its
// distances with pow, whose result differs from the correctly rounded square
// root for about one argument in a thousand, so the root is taken only when
// it cannot differ.
//
// sqrt is correctly rounded. The C library's pow is within 0.52 units in the
// last place of the exact power (its own error analysis; for |0.5 log x| this
// small the log term adds under 0.001 of a unit). So whenever the exact root
// lies within 0.475 units of the rounded root s, pow cannot return anything
// but s: both neighbours of s are at least 0.525 units away. The residual
// r = x - s * s is exact, and the exact root is s + r / 2s to far better than
// the margin. Elsewhere, about one root in twenty, pow itself decides. It is
// inline, as the steering asks it over a thousand times a frame.
inline double HalfPower(double x) {
    if (!(x >= 0x1p-500 && x <= 0x1p500)) return std::pow(x, 0.5);
    const double s = std::sqrt(x);
    const uint64_t bits = std::bit_cast<uint64_t>(s);
    // At a power of two the unit below is half the unit above: leave it to pow.
    if ((bits & 0x000fffffffffffffu) == 0) return std::pow(x, 0.5);
    const double unit = std::bit_cast<double>(bits & 0x7ff0000000000000u) * 0x1p-52;
    if (std::fabs(SquareResidual(x, s)) <= 0.95 * s * unit) return s;
    return std::pow(x, 0.5);
}
