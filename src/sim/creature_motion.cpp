#include "sim/creature_motion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// Uses the grown size rather than c.size, so the pulse does not alter speed or reach.
float SizeFactor(const Creature& c) { return (float)GrownSize(c) / 256.0f; }

bool Overlaps(const ObstacleBox& o, int l, int r, int t, int b) {
    return o.right >= l && o.left <= r && o.top <= b && o.bottom >= t;
}

// Accepts the ends in either order, since a creature may move toward or away from the viewer; both
// ends count as between.
bool Between(int d, int a, int b) { return a <= b ? a <= d && d <= b : b <= d && d <= a; }

// Pulls the position pos toward (w > 0) or pushes it away from (w < 0) the
// point target among n creatures; f is the creature's size factor. Inline in
// the motion pass, which does little else a thousand times a frame.
[[gnu::always_inline]] inline void Steer(float pos[3], float f, double speed, const double target[3], double n,
                                         double w) {
    const double delta[3] = {target[0] - pos[0], target[1] - pos[1], target[2] - pos[2]};
    const double d = std::max(HalfPower(delta[0] * delta[0] + delta[1] * delta[1] + delta[2] * delta[2]), 10.0);
    pos[0] += f * (delta[0] / d * speed * w * 10 / n);
    pos[1] += f * (delta[1] / d * speed * w * 10 / n);
    pos[2] += f * (delta[2] / d * speed * w * 10 / n);
}
}  // namespace

double TableSine(double v) {
    double m = std::floor(v);
    // Brings negative steps into range too: -1 becomes 255, and 300 becomes 44.
    m -= 256 * std::floor(m / 256);
    return sineTable.value[(int)m & 255];
}

void SteerToward(Creature& c, double tx, double ty, double tz, int n, double w) {
    const double target[3] = {tx, ty, tz};
    Steer(c.pos, SizeFactor(c), SteeringSpeed(c), target, n, w);
}

namespace {
// SwimStep with the size factor f already worked out.
void Swim(Creature& c, float clock, float f, int W, int H) {
    const float* M = c.swimGene;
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

// One creature's turn of the motion pass. Its plan pulls it toward the tank
// mates at places s = self + 1 to self + k and pushes it from those up to
// 2 (self + k) + 1, each place s meaning the mate at s % n. Its position is
// held here while the pulls move it.
struct Turn {
    int self;                   // -1: no turn
    int next, lastPull, last;   // places of the plan
    int mate;                   // next % n
    double p0x, p0y;            // where the turn began, floored
    float f;                    // size factor
    double speed;               // steering speed
    float pos[3];
};

// The sine that swells a creature's size in its swimming. Its argument moves
// on once a second of the creature's age, every hundred frames, so each place
// keeps the last argument it saw, to the bit, and that argument's sine.
double SwellSine(int place, double v) {
    static struct Memo {
        uint64_t argument[kMaxCreatures];
        double sine[kMaxCreatures];
        Memo() {
            for (int i = 0; i < kMaxCreatures; ++i) sine[i] = std::sin(std::bit_cast<double>(argument[i] = 0));
        }
    } memo;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    if (memo.argument[place] != bits) {
        memo.argument[place] = bits;
        memo.sine[place] = std::sin(v);
    }
    return memo.sine[place];
}

void BeginTurn(Turn& u, Creature& c, int self, int n, int k) {
    for (int a = 0; a < 3; ++a) c.prevPos[a] = c.pos[a];
    u.self = self;
    u.next = self + 1;
    u.lastPull = self + k;
    u.last = 2 * (self + k) + 1;
    u.mate = u.next % n;
    u.p0x = std::floor(c.pos[0]);
    u.p0y = std::floor(c.pos[1]);
    c.swimClock = (float)(c.age % 1000);
    if (c.swimClock > 10000) c.swimClock = 0;
    const int g = GrownSize(c);
    c.size = (int)std::floor(g + g * 0.1 * SwellSine(self, c.swimClock * 500.0 + c.patternSlot));
    u.f = (float)g / 256.0f;
    u.speed = SteeringSpeed(c);
    for (int a = 0; a < 3; ++a) u.pos[a] = c.pos[a];
}

void EndTurn(const Turn& u, Creature& c, SwimBounds bounds) {
    for (int a = 0; a < 3; ++a) c.pos[a] = u.pos[a];
    Swim(c, c.swimClock, u.f, bounds.width, bounds.height);
    // 6.28318 falls a little short of a full turn, so half a turn either
    // way comes out as 256 or -1: both are taken round into 0 to 255.
    c.heading = (int)std::floor(std::atan2(c.pos[1] - u.p0y, c.pos[0] - u.p0x) / kFullTurn * 256 + 128) & 255;
}

void Floored(const float* pos, double* out) {
    for (int a = 0; a < 3; ++a) out[a] = FloorFloat(pos[a]);
}

}  // namespace

void SwimStep(Creature& c, float clock, int W, int H) { Swim(c, clock, SizeFactor(c), W, H); }

// The creatures take their turns in place order: a creature's pulls find the
// mates below it where their turns left them and those above it where they
// were. A pull reads only the puller and that one mate, so several turns run
// at once, each keeping its own order of pulls, and a pull toward a mate
// below whose turn is not over waits for it. Each pull is a chain of a root
// and divisions that waits on the pull before it: one turn alone leaves most
// of the processor idle, and turns side by side fill it.
//
// With everything it calls inline, the pass has a copy for processors with
// AVX: its floors are one rounding instruction each and its arithmetic the
// same operations in the same order. AVX brings no fused multiply-add, so
// the compiler cannot contract a product and a sum there into one rounding.
// (GCC's copies only: clang, which builds the fuzz targets, links no callers
// in other files to a function with copies.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("avx", "default"), gnu::flatten]]
#endif
void MotionPass(SwimBounds bounds, int turnsAtOnce) {
    CreatureTables& t = sim.creatures;
    const int n = t.creatureCount;
    const int k = n / 10;
    // Every creature's floored place before any turn, as the mates below it
    // see it, and after its turn, as those above it do.
    double seenBefore[kMaxCreatures][3], seenAfter[kMaxCreatures][3];
    bool moved[kMaxCreatures];   // its turn is over, or it has none
    for (int j = 0; j < n; ++j) {
        Floored(t.creatures[j].pos, seenBefore[j]);
        moved[j] = t.creatures[j].state != kCreatureActive;
        if (moved[j]) std::copy(seenBefore[j], seenBefore[j] + 3, seenAfter[j]);
    }
    int waiting = 0;   // the first place whose turn has not begun
    int running = 0;
    auto beginNext = [&](Turn& u) {
        while (waiting < n && moved[waiting]) ++waiting;
        u.self = -1;
        if (waiting == n) return;
        BeginTurn(u, t.creatures[waiting], waiting, n, k);
        ++waiting;
        ++running;
    };
    Turn turns[kMaxTurnsAtOnce];
    const int slots = std::clamp(turnsAtOnce, 1, kMaxTurnsAtOnce);
    for (int g = 0; g < slots; ++g) beginNext(turns[g]);
    while (running > 0) {
        for (int g = 0; g < slots; ++g) {
            Turn& u = turns[g];
            if (u.self < 0) continue;
            if (u.mate != u.self) {
                const bool below = u.mate < u.self;
                if (below && !moved[u.mate]) continue;
                const double* target = below ? seenAfter[u.mate] : seenBefore[u.mate];
                Steer(u.pos, u.f, u.speed, target, n, u.next <= u.lastPull ? 1.0 : -0.1);
            }
            ++u.next;
            if (++u.mate == n) u.mate = 0;
            if (u.next <= u.last) continue;
            Creature& c = t.creatures[u.self];
            EndTurn(u, c, bounds);
            Floored(c.pos, seenAfter[u.self]);
            moved[u.self] = true;
            --running;
            beginNext(u);
        }
    }
}
