/*
 * Draws patterns, labels, boxes and gauges into the buffer and turns pointer places into buffer
 * places. Pattern draws pass through DrawPattern and labels through Show, which report to the
 * watcher, if one is set, before drawing; FillBox writes pixels directly and reports nothing. The
 * software pointer is drawn at the point ClickPointAt gives, so its tip and the click point stay
 * together.
 */
#include "views/panel_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdarg>
#include <cstdio>

#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "gfx/held_pixels.h"
#include "gfx/vexel.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_scenery.h"
#include "views/layout.h"

namespace {
DrawWatcher watcher = nullptr;
}  // namespace

void WatchViewDraws(DrawWatcher w) { watcher = w; }

void DrawPattern(VEXEL* v, const PatternDraw* d) {
    if (watcher) watcher(ViewDraw{d->pattern, d->flags, d->x, d->y, d->xScale, d->yScale, nullptr, 0, 0});
    VexelPatDraw(v, d);
}

void DrawScaled(VEXEL* v, int pattern, int x, int y, int scale) {
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.pattern = pattern;
    d.x = x;
    d.y = y;
    d.xScale = d.yScale = scale;
    DrawPattern(v, &d);
}

namespace {
struct LabelFit {
    int height;   // drawn at
    int lower;    // rows below the place asked for
    int right;    // nothing drawn from this column on
};

// The watcher sees the place and height the view asks for; the label may be
// drawn smaller and lower to fit.
void Show(VEXEL* v, int x, int y, int height, const LabelFit& fit, int colour, const char* text) {
    if (watcher) watcher(ViewDraw{-1, 0, x, y, 0, 0, text, height, colour});
    DrawTextLabel(v, x, y + fit.lower, text, fit.height, colour, fit.right);
}
}  // namespace

void Label(VEXEL* v, int x, int y, int height, int colour, const char* format, ...) {
    char text[300];   // room for a creature's whole name
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Show(v, x, y, height, LabelFit{height, 0, kNoRightEdge}, colour, text);
}

void LabelIn(VEXEL* v, int x, int y, int height, int width, int colour, const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A smaller height keeps the text on the baseline of the height asked for.
    const int fitted = TextHeightToFit(text, height, width);
    // The smaller font has the smaller ascent, so its top moves down by the difference: with
    // ascents of 12 and 9 the text starts 3 rows lower.
    const int lower = TextAscent(TextSizeFor(height)) - TextAscent(TextSizeFor(fitted));
    Show(v, x, y, height, LabelFit{fitted, lower, x + width}, colour, text);
}

int LabelWidth(int height, const char* text) {
    int cx = 0, cy = 0;
    if (!TextExtent(TextSizeFor(height), text, (int)std::strlen(text), &cx, &cy)) return 0;
    return cx;
}

void FillBox(VEXEL* v, int x, int y, int width, int height, int colour) {
    const int left = std::max(x, 0), right = std::min(x + width, (int)v->width);
    const int top = std::max(y, 0), bottom = std::min(y + height, (int)v->height);
    // A negative width would turn into a huge size_t in the memset below; a box without rows
    // merely skips the loop.
    if (left >= right) return;
    const HeldPixels pixels(v);
    if (!pixels) return;
    for (int row = top; row < bottom; ++row) std::memset(pixels.Row(row) + left, colour, (size_t)(right - left));
}

namespace {
// The panel's shades, as the art draws its recesses.
constexpr int kPanelInk = 20, kPanelShadow = 21, kPanelRim = 240;
}  // namespace

void DrawLabelWell(VEXEL* v, int x, int y, int width, int height) {
    FillBox(v, x, y, width, height, kPanelShadow);
    FillBox(v, x, y, width, 1, kPanelInk);
    FillBox(v, x, y + height - 1, width, 1, kPanelRim);
}

void DrawPlacedSprite(const PlacedSprite* s, VEXEL* v, PatternDraw* scratch) {
    // Only the flags are put back; pattern, place and scales stay in the caller's record as this
    // sprite set them.
    uint32_t flags = scratch->flags;
    scratch->flags = DrawScaledCopy;
    scratch->pattern = s->pattern;
    scratch->x = s->x;
    scratch->y = s->y;
    scratch->xScale = s->ScaleX();
    scratch->yScale = s->ScaleY();
    DrawPattern(v, scratch);
    scratch->flags = flags;
}

// Draws blobs one pixel apart, about five for each unit of value: a value of 2 runs t from 0 to
// about 0.9, ten blobs. Shifting by half the drawn width centres the first on x. A value of 0
// fails the loop's test at once and draws nothing. Negative values grow leftwards unless growth is
// Rightwards.
void DrawGauge(VEXEL* v, int x, int y, int scale, float value, GaugeGrowth growth) {
    const int pattern = value > 0 ? kGaugePositive : kGaugeNegative;
    const int direction = value > 0 || growth == GaugeGrowth::Rightwards ? 1 : -1;
    PatternDraw d{};
    d.flags = DrawScaledCopyUpsideDown;
    d.pattern = pattern;
    d.xScale = d.yScale = scale;
    d.y = y - (int)std::floor(PatternHeight(pattern) / 2.0 * scale / 256);
    const double halfWidth = PatternWidth(pattern) / 2.0 * scale / 256;
    for (float t = 0; std::fabs(value) * 0.5f > t; t += 0.1f) {
        d.x = x + (int)std::floor(direction * t * 10 - halfWidth);
        DrawPattern(v, &d);
    }
}

void DrawGaugeUpTo(VEXEL* v, int x, int y, int scale, float value, int right) {
    // Five pixels a unit, and half a blob beyond the last step.
    const int pattern = value > 0 ? kGaugePositive : kGaugeNegative;
    // The pattern has to be chosen as DrawGauge chooses it for this half width to fit. With right
    // - x at 60 and a half width of 10, most is 10, so a value of 14 is cut to 10. Without room,
    // the max with 0 keeps the clamp's bounds in order and nothing is drawn.
    const double halfWidth = PatternWidth(pattern) / 2.0 * scale / 256;
    const float most = (float)std::max(0.0, (right - x - halfWidth) / 5);
    DrawGauge(v, x, y, scale, std::clamp(value, -most, most), GaugeGrowth::Rightwards);
}

void WindowToBuffer(const VEXEL* v, Point* p) {
    // At scale 0 one client pixel spans two buffer pixels, so 101 becomes 202. At scale 2 the
    // divisor is 4 and 101 becomes 50, the fraction dropped.
    int divisor = v->scale == 0 ? 1 : 2 * v->scale;
    p->x = p->x * 2 / divisor;
    p->y = p->y * 2 / divisor;
}

Point PointerInBuffer(const VEXEL* v) {
    Point p{};
    plat::PointerPos(&p.x, &p.y);
    WindowToBuffer(v, &p);
    return p;
}

Point ClickPointAt(const VEXEL* v, int clientX, int clientY) {
    Point p{clientX, clientY};
    WindowToBuffer(v, &p);
    p.x += 4;
    p.y += 7;
    return p;
}

Point ClickPointerPos(const VEXEL* v) {
    Point p{};
    plat::PointerPos(&p.x, &p.y);
    return ClickPointAt(v, p.x, p.y);
}

// The offset of ClickPointAt in client pixels: at scale 2 it is (8, 14), which WindowToBuffer
// turns back into (4, 7).
Point SystemArrowTip(int bufferScale) {
    if (bufferScale <= 0) return {2, 3};   // a halved buffer: the nearest client pixel
    return {4 * bufferScale, 7 * bufferScale};
}

// The arrow's tip is its top-left pixel: drawn at the click point, the tip is
// where a click acts.
void DrawSoftwarePointer(VEXEL* v, bool systemCursorHidden) {
    if (!systemCursorHidden) return;
    Point p = ClickPointerPos(v);
    PatternDraw d{};
    d.flags = 0;
    d.pattern = sprite::kPointer;
    d.x = p.x;
    d.y = p.y;
    DrawPattern(v, &d);
}

// Treats the stone nearest on the floor as a dome of radius r and returns its height at the point.
// With r = 50 and a distance of 30 the root is 40, and a stone at y 380 adds 20, giving 60. The
// result is 0 without stones, beyond r, or when dz is 20 or more either way.
int StoneTopAt(int x, int z) {
    const TankScenery& t = sim.scenery;
    if (t.stoneCount <= 0) return 0;
    int nearest = 0;
    float best = 0;
    for (int i = 0; i < t.stoneCount; ++i) {
        float dx = (float)(x - t.stones[i].x), dz = (float)(z - t.stones[i].z);
        float d = std::sqrt(dx * dx + dz * dz);
        if (i == 0 || d < best) {
            best = d;
            nearest = i;
        }
    }
    const Stone& s = t.stones[nearest];
    float r = PatternHeight(s.pattern) * s.scale * 0.4f / 256;
    int dz = z - s.z;
    if (r < best || dz * dz >= 400) return 0;
    return (int)std::floor(std::sqrt(r * r - best * best)) + 400 - s.y;
}
