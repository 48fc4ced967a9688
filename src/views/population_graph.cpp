/*
 * Checks that the sample table has the needed columns and at least one row, then paints two
 * stacked charts straight into the buffer's pixels: population, counts and muddiness above, gene
 * means below. Both share one time scale, with the first sample at the left edge and the last at
 * the right. In each panel the frame must come first because its fill wipes the plot area; the
 * series follow from back to front, then the legend. Nothing here passes through DrawPattern or
 * Label, so a draw watcher does not see this picture.
 */
#include "views/population_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"
#include "views/panel_frame.h"

namespace {
constexpr int kLeft = 34, kRightMargin = 10;
// 100 frames a second for 3600 seconds.
constexpr double kFramesPerHour = 360000;   // 10 ms frames

struct Panel {
    int top, bottom;   // inclusive pixel rows of the plot area
};
constexpr Panel kUpper = {30, 236};
constexpr Panel kLower = {300, 496};

struct Series {
    const char* column;
    const char* legend;
    int red, green, blue;
};
const Series kCounts[] = {
    {"births", "births", 60, 230, 60},
    {"deaths", "deaths", 240, 60, 50},
    {"eaten", "eaten", 250, 150, 0},
};
// Each column must be a gene group's name followed by _mean: the lower panel finds the value range
// through that match, so a new entry needs a group of that name.
const Series kGenes[] = {
    {"growth_mean", "growth", 250, 250, 0},      {"meat_eating_mean", "meat eating", 250, 0, 250},
    {"fertility_mean", "fertility", 0, 250, 250}, {"litter_mean", "litter", 250, 150, 50},
    {"adaptability_mean", "adaptability", 100, 250, 100}, {"taste_mean", "taste", 250, 100, 100},
    {"max_size_mean", "max size", 150, 150, 250}, {"swim_frequency_mean", "swim freq.", 200, 200, 200},
};

struct Canvas {
    VEXEL* v;
    void Plot(int x, int y, int colour) {
        if (x < 0 || y < 0 || x >= v->width || y >= v->height) return;
        // Rows lie rowStep apart starting from row0Offset, so the address must not be worked out
        // from the width.
        v->pixels[v->row0Offset + y * v->rowStep + x] = (uint8_t)colour;
    }
    void Fill(int x0, int y0, int x1, int y1, int colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Plot(x, y, colour);
    }
    // Bresenham's line, both ends included, in any direction. err weighs the two axes, and a pass
    // may step in x, in y or in both: (0,0) to (3,1) plots (0,0), (1,0), (2,1) and (3,1).
    void Line(int x0, int y0, int x1, int y1, int colour) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Plot(x0, y0, colour);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // The format must take exactly one double; the result is cut to 63 characters.
    void Text(int x, int y, int height, int colour, const char* format, double value) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        DrawTextLabel(v, x, y, text, height, colour);
    }
};

int Colour(const Series& s) { return CubeColour(s.red, s.green, s.blue); }

// Draws one column of samples, scaled so that `low` to `high` fills the panel.
void DrawSeries(Canvas& c, const std::vector<float>& frames, const std::vector<float>& values, const Panel& p,
                double low, double high, int colour) {
    // The span is at least 1, so a single sample does not divide by zero. front() needs a row,
    // which DrawPopulationGraph has checked.
    const double first = frames.front(), span = std::max(1.0, (double)frames.back() - first);
    const int width = c.v->width - kLeft - kRightMargin;
    const double range = high > low ? high - low : 1;
    int lastX = 0, lastY = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        // In a buffer 400 wide the plot has 356 columns, so x runs from 34 to 389, the last column
        // DrawFrame fills.
        const int x = kLeft + (int)std::lround((frames[k] - first) / span * (width - 1));
        const double t = std::clamp((values[k] - low) / range, 0.0, 1.0);
        const int y = p.bottom - (int)std::lround(t * (p.bottom - p.top));
        if (k == 0) c.Plot(x, y, colour);
        else c.Line(lastX, lastY, x, y, colour);
        lastX = x;
        lastY = y;
    }
}

void DrawFrame(Canvas& c, const Panel& p, int background) {
    const int right = c.v->width - kRightMargin;
    c.Fill(kLeft, p.top, right - 1, p.bottom, background);
    // The axes lie one pixel outside the plot area, so the series cannot cover them.
    c.Line(kLeft - 1, p.top, kLeft - 1, p.bottom + 1, kPanelCaption);
    c.Line(kLeft - 1, p.bottom + 1, right - 1, p.bottom + 1, kPanelCaption);
}

void DrawTimeAxis(Canvas& c, const Panel& p, const std::vector<float>& frames) {
    const double first = frames.front(), last = frames.back();
    const int width = c.v->width - kLeft - kRightMargin;
    for (int k = 0; k <= 4; ++k) {
        // Multiplying before dividing puts the last tick exactly on the last column: a width of
        // 356 gives offsets 0, 88, 177, 266 and 355.
        const int x = kLeft + k * (width - 1) / 4;
        c.Line(x, p.bottom + 1, x, p.bottom + 3, kPanelCaption);
        const double hours = (first + (last - first) * k / 4) / kFramesPerHour;
        c.Text(x - (k == 4 ? 34 : 10), p.bottom + 1, 10, kPanelCaption, hours < 10 ? "%.2f h" : "%.1f h", hours);
    }
}

double MaxOf(const std::vector<float>& v) {
    double m = 0;
    for (float x : v) m = std::max(m, (double)x);
    return m;
}

// The legend of a panel: coloured names side by side, wrapping at the edge.
struct Legend {
    Canvas& c;
    // The place of the next name. After the last Add, y is still the row of the last name, and the
    // notes under the upper legend are placed by it.
    int x = kLeft, y;
    void Add(const char* name, int colour) {
        int w = 0, h = 0;
        // When the text cannot be measured, 7 pixels a character are assumed.
        if (!TextExtent(TextSizeFor(11), name, (int)std::strlen(name), &w, &h)) w = 7 * (int)std::strlen(name);
        if (x + w > c.v->width - kRightMargin) {
            x = kLeft;
            y += 12;
        }
        DrawTextLabel(c.v, x, y, name, 11, colour);
        x += w + 12;
    }
};
}  // namespace

bool DrawPopulationGraph(VEXEL* v, const StatsColumns& samples, const char* title, std::string* error) {
    const char* needed[] = {"frame", "population", "muddiness"};
    // The checks all come before the first pixel, so a failure leaves the picture as it was, and
    // the lookups further down can be dereferenced directly. The comma stores the message and then
    // returns false.
    for (const char* name : needed)
        if (!samples.Column(name)) return *error = std::string("no column named ") + name, false;
    for (const Series& s : kCounts)
        if (!samples.Column(s.column)) return *error = std::string("no column named ") + s.column, false;
    for (const Series& s : kGenes)
        if (!samples.Column(s.column)) return *error = std::string("no column named ") + s.column, false;
    if (samples.Rows() == 0) return *error = "no samples", false;

    Canvas c{v};
    const int background = CubeColour(0, 0, 50), plotArea = CubeColour(0, 0, 0);
    const std::vector<float>& frames = *samples.Column("frame");
    c.Fill(0, 0, v->width - 1, v->height - 1, background);
    DrawTextLabel(v, 8, 2, title, 16, kPanelText);

    // Upper panel: the population on a fixed 0-50 scale, the counts of each
    // sample on their own scale, the muddiness on its own.
    DrawFrame(c, kUpper, plotArea);
    DrawTimeAxis(c, kUpper, frames);
    const std::vector<float>& population = *samples.Column("population");
    // 50 is only the least top: a population peaking at 20 is drawn against 50, one peaking at 80
    // against 80.
    const double populationTop = std::max(50.0, MaxOf(population));
    double countTop = 1;
    // The three counts share one top, so their heights can be compared; starting from 1 keeps it
    // above zero when nothing happened.
    for (const Series& s : kCounts) countTop = std::max(countTop, MaxOf(*samples.Column(s.column)));
    const std::vector<float>& mud = *samples.Column("muddiness");
    const double mudTop = MaxOf(mud);
    c.Text(4, kUpper.top - 4, 10, kPanelText, "%.0f", populationTop);
    c.Text(4, kUpper.bottom - 12, 10, kPanelText, "%.0f", 0);
    // The muddiness swings with every cleaning: it goes behind the rest.
    const int mudColour = CubeColour(100, 50, 0);
    if (mudTop > 0) DrawSeries(c, frames, mud, kUpper, 0, mudTop, mudColour);
    for (const Series& s : kCounts) DrawSeries(c, frames, *samples.Column(s.column), kUpper, 0, countTop, Colour(s));
    DrawSeries(c, frames, population, kUpper, 0, populationTop, CubeColour(250, 250, 250));
    Legend upper{c, kLeft, kUpper.bottom + 14};
    upper.Add("population", CubeColour(250, 250, 250));
    for (const Series& s : kCounts) upper.Add(s.legend, Colour(s));
    upper.Add("muddiness", mudColour);
    c.Text(kLeft, upper.y + 12, 10, kPanelCaption, "counts per sample, top = %.0f", countTop);
    c.Text(kLeft + 170, upper.y + 12, 10, kPanelCaption, "muddiness top = %.3g", mudTop);

    // Lower panel: each gene group's mean, from the lowest value random
    // creation gives (bottom) to the highest (top).
    DrawFrame(c, kLower, plotArea);
    DrawTimeAxis(c, kLower, frames);
    DrawTextLabel(v, 8, kLower.top - 18, "Gene means (the range of a random creature, low to high)", 11, kPanelText);
    for (const Series& s : kGenes) {
        const GeneGroupInfo* info = nullptr;
        for (int g = 0; g < kGeneGroups; ++g)
            if (std::string(GeneGroupOf(g).name) + "_mean" == s.column) info = &GeneGroupOf(g);
        // A mean outside the range of random creation is clamped and runs along the panel's top or
        // bottom edge.
        DrawSeries(c, frames, *samples.Column(s.column), kLower, info->low, info->high, Colour(s));
    }
    Legend lower{c, kLeft, kLower.bottom + 14};
    for (const Series& s : kGenes) lower.Add(s.legend, Colour(s));
    return true;
}
