// The shortcuts the simulation takes for floor and pow must give the very
// bits of the library calls they stand for.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "sim/float_floor.h"
#include "sim/half_power.h"

namespace {
uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

TEST(ExactArithmetic, FloorFloatIsTheLibraryFloor) {
    const float inf = std::numeric_limits<float>::infinity();
    const float edges[] = {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1e-45f, -1e-45f, 367.99997f, -32.00001f,
                           0x1p23f - 0.5f, -0x1p23f + 0.5f, 0x1p23f, -0x1p23f, 0x1p31f, -0x1p31f, 3e38f, -3e38f,
                           inf, -inf};
    for (float v : edges) EXPECT_EQ(Bits(FloorFloat(v)), Bits(std::floor(v))) << v;
    EXPECT_TRUE(std::isnan(FloorFloat(std::numeric_limits<float>::quiet_NaN())));
    // Every float from 16 to 1024 of either sign, where the tank's
    // coordinates live, and a sample of every range of bit patterns.
    for (float sign : {1.0f, -1.0f})
        for (float v = 16.0f; v <= 1024.0f; v = std::nextafter(v, 2048.0f))
            ASSERT_EQ(Bits(FloorFloat(sign * v)), Bits(std::floor(sign * v))) << sign * v;
    for (uint64_t b = 0; b <= 0xffffffffu; b += 4093) {
        const float v = std::bit_cast<float>((uint32_t)b);
        if (std::isnan(v)) continue;
        ASSERT_EQ(Bits(FloorFloat(v)), Bits(std::floor(v))) << v;
    }
}

TEST(ExactArithmetic, TheSquareResidualIsExact) {
    // The fused multiply-add rounds x - s * s once, and the residual is a
    // double: it gives the exact residual, which the split product must match
    // over the whole range HalfPower takes it in.
    std::mt19937_64 g(78);
    for (int k = 0; k < 1000000; ++k) {
        const double x = k % 2 ? std::ldexp(std::uniform_real_distribution<double>(1, 2)(g), (int)(g() % 1000) - 500)
                               : std::uniform_real_distribution<double>(0, 500000)(g);
        const double s = std::sqrt(x);
        ASSERT_EQ(Bits(SquareResidual(x, s)), Bits(std::fma(-s, s, x))) << std::hexfloat << x;
    }
    for (double x : {0x1p-500, 0x1p500, 0x1.fffffffffffffp499, 2.0, 3.0, 1e300})
        EXPECT_EQ(Bits(SquareResidual(x, std::sqrt(x))), Bits(std::fma(-std::sqrt(x), std::sqrt(x), x))) << x;
}

TEST(ExactArithmetic, HalfPowerIsPowOfAHalf) {
    auto same = [](double x) {
        const double want = std::pow(x, 0.5), got = HalfPower(x);
        return Bits(want) == Bits(got) || (std::isnan(want) && std::isnan(got));
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0, -0.0, 100.0, 4.0, 2.0, 1e-310, 0x1p-500, 0x1p500, 1e300, -1.0, inf, -inf,
                            std::numeric_limits<double>::quiet_NaN()};
    for (double x : edges) EXPECT_TRUE(same(x)) << x;
    std::mt19937_64 g(77);
    int differFromRoot = 0;
    for (int k = 0; k < 2000000; ++k) {
        // Squared distances as the steering forms them: whole targets less
        // float positions, over the tank and a little beyond.
        double sum = 0;
        for (int a = 0; a < 3; ++a) {
            const double d = (double)(int)(g() % 420) - (double)std::uniform_real_distribution<float>(0, 420)(g);
            sum += d * d;
        }
        ASSERT_TRUE(same(sum)) << std::hexfloat << sum;
        differFromRoot += Bits(std::pow(sum, 0.5)) != Bits(std::sqrt(sum));
        // Arguments whose root lies next to a halfway point between two
        // doubles, where pow and the rounded root part most often.
        const double s = std::uniform_real_distribution<double>(10, 700)(g);
        const double halfway = s + (std::nextafter(s, 1e9) - s) / 2;
        const double near = halfway * halfway;
        for (double x : {near, std::nextafter(near, 0.0), std::nextafter(near, 1e12)})
            ASSERT_TRUE(same(x)) << std::hexfloat << x;
        // And roots 0.45 to 0.5 units from a double, around the widest
        // distance the shortcut still takes the root at.
        const double off = std::uniform_real_distribution<double>(0.45, 0.5)(g) * (g() % 2 ? 1 : -1);
        const double banded = std::fma(s, s, 2 * s * off * (std::nextafter(s, 1e9) - s));
        ASSERT_TRUE(same(banded)) << std::hexfloat << banded;
    }
    // The shortcut matters: a plain square root would have parted from pow.
    EXPECT_GT(differFromRoot, 100);
}
}  // namespace
