#include "sim/creature_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/creature.h"
#include "sim/float_floor.h"
#include "sim/full_turn.h"
#include "sim/half_power.h"
#include "sim/sim_state.h"
#include "sim/tank_scenery.h"

namespace {
constexpr double K = 40.74369984626;   // 256 / kFullTurn: radians to table steps

struct SineTable {
    double value[256];
    SineTable() {
        for (int m = 0; m < 256; ++m) value[m] = std::sin(2 * std::numbers::pi * m / 256);
    }
};
const SineTable sineTable;

float SizeFactor(const Creature& c) { return (float)GrownSize(c) / 256.0f; }

bool Overlaps(const ObstacleBox& o, int l, int r, int t, int b) {
    return o.right >= l && o.left <= r && o.top <= b && o.bottom >= t;
}

bool Between(int d, int a, int b) { return a <= b ? a <= d && d <= b : b <= d && d <= a; }

// f is the creature's size factor, the same for all its pulls of a frame.
void Steer(Creature& c, float f, double tx, double ty, double tz, int n, double w) {
    double delta[3] = {tx - c.pos[0], ty - c.pos[1], tz - c.pos[2]};
    const double d = std::max(HalfPower(delta[0] * delta[0] + delta[1] * delta[1] + delta[2] * delta[2]), 10.0);
    for (int a = 0; a < 3; ++a) c.pos[a] += f * (delta[a] / d * SteeringSpeed(c) * w * 10 / n);
}
}  // namespace

double TableSine(double v) {
    double m = std::floor(v);
    m -= 256 * std::floor(m / 256);
    return sineTable.value[(int)m & 255];
}

void SteerToward(Creature& c, double tx, double ty, double tz, int n, double w) {
    Steer(c, SizeFactor(c), tx, ty, tz, n, w);
}

void SwimStep(Creature& c, float clock, int W, int H) {
    const float* M = c.swimGene;
    float f = SizeFactor(c);
    double t = (int)std::floor(clock) % 1000 / 1000.0 * kFullTurn;
    double reach = c.radius * f;
    int l0 = (int)std::floor(c.prevPos[0] - reach), r0 = (int)std::floor(c.prevPos[0] + reach);
    int t0 = (int)std::floor(c.prevPos[1] - reach), b0 = (int)std::floor(c.prevPos[1] + reach);

    for (int h = 1; h <= 2; ++h) {
        double u1 = TableSine(M[13] * h * K + M[7] * t * 10) + TableSine(M[12] * h * K + M[6] * t * 10);
        double u2 = TableSine(M[15] * h * K + M[9] * t * 10) + TableSine(M[14] * h * K + M[8] * t * 10);
        double u3 = TableSine(M[17] * h * K + M[11] * t * 10) + TableSine(M[16] * h * K + M[10] * t * 10);
        c.pos[0] += std::floor(TableSine(M[6 + h] * u1 * t + M[12 + h] * K) * (M[h] * c.swimSign[0] * f) + 0.5);
        c.pos[1] += std::floor(TableSine(M[8 + h] * u2 * t + M[14 + h] * K) * (M[2 + h] * c.swimSign[1] * f) + 0.5);
        c.pos[2] += std::floor(TableSine(M[10 + h] * u3 * t + M[16 + h] * K) * (M[4 + h] * c.swimSign[2] * f) + 0.5);
    }
    if (c.impulseFrames > 0) {
        for (int a = 0; a < 3; ++a) {
            c.pos[a] += c.impulse[a];
            c.impulse[a] *= 0.8f;
        }
    }
    const int far[3] = {W - kSwimMargin, H - kSwimMargin, H - kSwimMargin};
    for (int a = 0; a < 3; ++a) {
        if (c.pos[a] < kSwimMargin) {
            c.pos[a] = kSwimMargin;
            c.swimSign[a] = -c.swimSign[a];
        }
        if (c.pos[a] > far[a]) {
            c.pos[a] = (float)far[a];
            c.swimSign[a] = -c.swimSign[a];
        }
    }
    int l = (int)std::floor(c.pos[0] - reach), r = (int)std::floor(c.pos[0] + reach);
    int top = (int)std::floor(c.pos[1] - reach), b = (int)std::floor(c.pos[1] + reach);

    // A creature cannot cross the depth of an obstacle it overlaps: it keeps
    // its depth and slides along it.
    auto block = [&](int depth, const ObstacleBox& box) {
        if (!Between(depth, (int)std::floor(c.prevPos[2]), (int)std::floor(c.pos[2]))) return;
        if (Overlaps(box, l, r, top, b) || Overlaps(box, l0, r0, t0, b0)) c.pos[2] = c.prevPos[2];
    };
    const TankScenery& s = sim.scenery;
    for (int k = 0; k < s.stoneCount; ++k) block(s.stones[k].z, s.stones[k].box);
    for (int k = 0; k < s.plantCount; ++k) block(s.plants[k].z, s.plants[k].box);
}

void MotionPass(SwimBounds bounds) {
    CreatureTables& t = sim.creatures;
    const int n = t.creatureCount;
    const int k = n / 10;
    for (int i = 0; i < n; ++i) {
        Creature& c = t.creatures[i];
        if (c.state != kCreatureActive) continue;
        for (int a = 0; a < 3; ++a) c.prevPos[a] = c.pos[a];
        const double p0x = std::floor(c.pos[0]), p0y = std::floor(c.pos[1]);
        c.swimClock = (float)(c.age % 1000);
        if (c.swimClock > 10000) c.swimClock = 0;
        const int g = GrownSize(c);
        c.size = (int)std::floor(g + g * 0.1 * std::sin(c.swimClock * 500.0 + c.patternSlot));
        const float f = SizeFactor(c);
        auto steer = [&](int s, double w) {
            int target = s % n;
            if (target == i) return;
            const float* p = t.creatures[target].pos;
            Steer(c, f, FloorFloat(p[0]), FloorFloat(p[1]), FloorFloat(p[2]), n, w);
        };
        for (int s = i + 1; s <= i + k; ++s) steer(s, 1.0);
        for (int s = i + k + 1; s <= 2 * (i + k) + 1; ++s) steer(s, -0.1);
        SwimStep(c, c.swimClock, bounds.width, bounds.height);
        // 6.28318 falls a little short of a full turn, so half a turn either
        // way comes out as 256 or -1: both are taken round into 0 to 255.
        c.heading = (int)std::floor(std::atan2(c.pos[1] - p0y, c.pos[0] - p0x) / kFullTurn * 256 + 128) & 255;
    }
}
