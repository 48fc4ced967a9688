/*
 * Turns the program's global tables into plain text, with a line or a few per record, and finds
 * the first line where two such texts part. One view holds what the tanks share (grid, name
 * counter, food recipes), the other the tank now in memory with its creatures, migrants,
 * substances and scenery. Both read the tables as they stand at the call, so a load has to come
 * before its view. Records go out in index order, which lets equal tables give equal text.
 */
#include "support/world_view.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

#include "files/files_state.h"
#include "sim/sim_state.h"

namespace {
struct Writer {
    std::string text;
    // The attribute counts the hidden this pointer as argument 1, so the format is 2 and the
    // values start at 3.
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char line[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        text += line;
        text += '\n';
    }
    // Six decimals decide what counts as equal: 0.1f becomes 0.100000, and a smaller change than
    // the last digit shows is not a difference. A NaN becomes text too, so it can match itself,
    // which a float comparison would not allow.
    void Reals(const char* label, const float* v, int n) {
        std::string line = label;
        char number[64];
        for (int i = 0; i < n; ++i) {
            std::snprintf(number, sizeof number, " %f", (double)v[i]);
            line += number;
        }
        // The built text goes in as data, so a percent sign in it is never read as a format.
        Line("%s", line.c_str());
    }
    template <typename Int>
    void Ints(const char* label, const Int* v, int n) {
        std::string line = label;
        for (int i = 0; i < n; ++i) line += " " + std::to_string(v[i]);
        Line("%s", line.c_str());
    }
};

// Every field of the creature block; spareFlag is not kept.
void CreatureLines(Writer& w, const char* where, const Creature& c) {
    w.Line("%s name %s", where, c.name);
    const float clocks[3] = {c.swimClock, c.spare, c.growthRate};
    w.Reals("  clocks", clocks, 3);
    // Widened to one type so that a single Ints call takes them all; the order has to stay that of
    // the words in the label below.
    const long long ints[] = {c.birthTime, c.age, c.heading, c.size, c.patternSlot, c.radius, c.maxSize, c.state,
                        c.impulseFrames, c.spareGene, c.litterSize};
    w.Ints("  birth age heading size slot radius maxSize state impulseFrames spareGene litter", ints,
           (int)(sizeof ints / sizeof *ints));
    w.Ints("  stomach", c.stomach, kSubstanceCount);
    w.Reals("  vitality", &c.vitality, 1);
    w.Reals("  pos", c.pos, 3);
    w.Reals("  impulse", c.impulse, 3);
    w.Reals("  prevPos", c.prevPos, 3);
    w.Reals("  swimSign", c.swimSign, 3);
    // A bare pointer carries no length, so the 19 here and the 36 below have to follow the arrays
    // if those change size.
    w.Reals("  swimGene", c.swimGene, 19);
    w.Reals("  driftGene", &c.driftGene, 1);
    w.Reals("  bodyGene", c.bodyGene, 36);
    w.Ints("  colour", c.colour, 3);
    const float eating[2] = {c.meatEating, c.fertility};
    w.Reals("  meatEating fertility", eating, 2);
    w.Reals("  adaptability", c.adaptability, kSubstanceCount);
    w.Reals("  taste", c.taste, kSubstanceCount);
}

void PlantLines(Writer& w, int i, const Plant& p) {
    const long long ints[] = {p.patternSlot, p.x, p.y, p.z, p.plantColour[0], p.plantColour[1], p.plantColour[2],
                        p.branches, p.plantMaxSize, p.plantTime};
    char label[64];
    std::snprintf(label, sizeof label, "plant %d slot x y z colour branches maxSize time", i);
    w.Ints(label, ints, (int)(sizeof ints / sizeof *ints));
    const float reals[] = {p.plantGrowth, p.branchScale, p.plantSize};
    w.Reals("  growth branchScale size", reals, 3);
    // Passes the address of the first element so that the three-dimensional array is read as 18
    // floats in a row.
    w.Reals("  tint", &p.tint[0][0][0], 18);
    w.Reals("  wiggle", p.wiggle, 15);
}

// The last two numbers depend on the caller: holder and sprite for a particle, recipe and active
// for a pellet.
void PointLines(Writer& w, const char* label, const BouncePoint& p, int a, int b) {
    w.Line("%s %d %d %d  %d %d %d  %d %d", label, p.x, p.y, p.z, p.vx, p.vy, p.vz, a, b);
}
}  // namespace

std::string IndexView() {
    Writer w;
    const TankGrid& g = sim.grid;
    w.Line("reserved %d credit %d cell %d %d %d names %lld", filesState.reserved, g.newTankCredit, g.tankX, g.tankY,
           g.tankZ, (long long)sim.creatures.nameCounter);
    // A cell with all three values zero gets no line, so a cell set on one side only shows up as a
    // line the other text lacks.
    for (int cell = 0; cell < kGridCells; ++cell)
        if (g.tankExists[cell] || g.tankPopulation[cell] || g.arrivals[cell])
            w.Line("cell %d exists %d population %d arrivals %d", cell, g.tankExists[cell], g.tankPopulation[cell],
                   g.arrivals[cell]);
    const SubstanceTables& t = sim.substances;
    w.Line("mixes %d", t.mixCount);
    for (int m = 0; m < t.mixCount; ++m) {
        char label[32];
        std::snprintf(label, sizeof label, "mix %d", m);
        w.Ints(label, t.foodRecipe[m], kSubstanceCount);
    }
    return w.text;
}

std::string TankView() {
    Writer w;
    const CreatureTables& c = sim.creatures;
    w.Line("creatures %d", c.creatureCount);
    char where[64];
    for (int i = 0; i < c.creatureCount; ++i) {
        std::snprintf(where, sizeof where, "creature %d", i);
        CreatureLines(w, where, c.creatures[i]);
    }
    // Only the entries below freeSlotTop count, and their order matters as well as their values.
    w.Ints("free slots", c.freeSlots, c.freeSlotTop);
    for (int d = 0; d < kWalls; ++d) {
        w.Line("wall %d migrants %d", d, c.migrantCount[d]);
        for (int k = 0; k < c.migrantCount[d]; ++k) {
            std::snprintf(where, sizeof where, "migrant %d of wall %d", k, d);
            CreatureLines(w, where, c.migrants[d][k]);
        }
    }
    w.Line("saved clock %lld world start %lld", (long long)sim.clock.savedClock, (long long)sim.clock.worldStart);
    const SubstanceTables& t = sim.substances;
    for (int s = 0; s < kSubstanceCount; ++s) {
        w.Line("substance %d particles %d", s, t.particleCount[s]);
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const Particle& p = t.particles[s][j];
            PointLines(w, "  particle", p, p.holder, p.sprite);
        }
    }
    w.Line("pellets %d", t.pelletCount);
    for (int j = 0; j < t.pelletCount; ++j) PointLines(w, "  pellet", t.pellets[j], t.pellets[j].recipe, t.pellets[j].active);
    const TankScenery& s = sim.scenery;
    w.Line("tank name %s", s.tankName);
    w.Line("plants %d stones %d floor seed %d colour %d %d %d", s.plantCount, s.stoneCount, s.floorSeed,
           s.floorColour[0], s.floorColour[1], s.floorColour[2]);
    for (int i = 0; i < s.plantCount; ++i) PlantLines(w, i, s.plants[i]);
    // Unlike the plants, stones are written up to kMaxStones whatever stoneCount says, so values
    // left in an unused slot are compared too.
    for (int i = 0; i < kMaxStones; ++i) {
        const Stone& st = s.stones[i];
        w.Line("stone %d scale %d at %d %d %d pattern %d angle %d", i, st.scale, st.x, st.y, st.z, st.pattern, st.angle);
    }
    for (int x = 0; x < kFloorCells; ++x) {
        char label[32];
        std::snprintf(label, sizeof label, "terrain column %d", x);
        w.Ints(label, s.terrain[x], kFloorCells);
    }
    return w.text;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    std::istringstream a(expected), b(actual);
    std::string la, lb, context;
    for (int line = 1;; ++line) {
        const bool moreA = (bool)std::getline(a, la), moreB = (bool)std::getline(b, lb);
        // Reached when one text merely lacks the final newline, since getline drops it.
        if (!moreA && !moreB) return "the views differ only in their line endings";
        if (!moreA || !moreB || la != lb) {
            std::ostringstream out;
            out << "line " << line << (context.empty() ? "" : " (after \"" + context + "\")") << ":\n  saved:  "
                << (moreA ? la : "<end>") << "\n  loaded: " << (moreB ? lb : "<end>");
            return out.str();
        }
        // Detail lines start with two blanks, so the context stays at the last heading above them.
        if (la.rfind("  ", 0) != 0) context = la;
    }
}
