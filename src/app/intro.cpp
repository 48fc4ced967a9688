#include "app/intro.h"

#include <algorithm>
#include <cmath>

#include "app/tank_app.h"
#include "gfx/pattern_table.h"
#include "gfx/vexel.h"
#include "sim/random.h"
#include "sim/sprite_ids.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "views/panel_frame.h"
#include "views/panel_widgets.h"

IntroState introState;

namespace {
constexpr int kAllCopies = -1;
constexpr int kLastFrame = 500;
constexpr int kRed = 249, kLightBlue = 83;
constexpr const char* kTitleText = "k e l v o r a";

void DrawWallpaper(VEXEL* v, PatternDraw& d) {
    d.pattern = rnd(50) >= 48 ? sprite::kPortrait : sprite::kFirstWallpaperTile + rnd(sprite::kWallpaperTileCount);
    d.flags = 0;
    for (d.x = 0; d.x <= 384; d.x += 32)
        for (d.y = 0; d.y <= 544; d.y += 32) DrawPattern(v, &d);
}

// The title text, jittered by a few pixels every frame (the y offset is
// drawn first).
void DrawTitleText(VEXEL* v, int left, int colour) {
    int dy = rnd(5);
    int dx = rnd(5);
    Label(v, left + dx, 300 + dy, 64, colour, "%s", kTitleText);
}

// A random note, murmur or splash now and then, at a random level and place;
// a sound still playing is left alone. The looping backgrounds are never
// picked: playing them once would cut their loops.
void ScatterSound() {
    int h = rnd(sounds::kNumberEnd);
    while (h == sounds::kStartUpCan || h == sounds::kStartUpDrone || h == sounds::kMuddy) h = rnd(sounds::kNumberEnd);
    int volume = -75 * rnd(100);
    int pan = 100 * rnd(200) - 10000;
    if (SoundIsPlaying(h, kAllCopies)) return;
    SoundSetVolume(h, volume, kAllCopies);
    SoundSetPan(h, pan, kAllCopies);
    SoundPlay(h, 0);
}

void PlaySounds(int n, bool ending) {
    if (n == 0) {
        SoundSetVolume(sounds::kStartUpDrone, -1000, kAllCopies);
        SoundPlay(sounds::kStartUpDrone, 1);
        SoundPlay(sounds::kMuddy, 1);
    }
    if (n == 50) {
        SoundSetVolume(sounds::kStartUpCan, -500, kAllCopies);
        SoundPlay(sounds::kStartUpCan, 1);
    }
    if (n < 400 && rnd(10) > 5) ScatterSound();
    if (n == 400 || ending) SoundStop(sounds::kStartUpDrone, kAllCopies);
    if (n == 425 || ending) {
        SoundSetVolume(sounds::kTheme, 0, kAllCopies);
        SoundSetPan(sounds::kTheme, 0, kAllCopies);
        SoundPlay(sounds::kTheme, 1);
    }
    if (n == 450 || ending) SoundStop(sounds::kMuddy, kAllCopies);
}

void DrawLastFrame(TankApp* app, DeviceContext dc, PatternDraw& d) {
    VEXEL* v = &app->screen;
    DrawWater(v, d);
    d.flags = 0;
    d.pattern = sprite::kTitle;
    d.x = 16;
    d.y = 150;
    DrawPattern(v, &d);
    DrawTitleText(v, 6, kLightBlue);
    Label(v, 70, 250, 18, kRed, "%s", "Now initiating all data. Please Wait.");
    VexelPresent(v, dc, 0, 0);
    SoundStop(sounds::kStartUpCan, kAllCopies);
    // The world's own sounds start from full level in the middle.
    for (int s = 1; s < sounds::kNumberEnd; ++s) {
        SoundSetVolume(s, 0, kAllCopies);
        SoundSetPan(s, 0, kAllCopies);
    }
    app->InitialiseAllData();
}

// The title sinks and rises a little and waves less as the sequence goes on.
void DrawWavingTitle(VEXEL* v, PatternDraw& d, int n) {
    const int dy = (int)std::floor(r() * ((n - 900) / 45.0) / 32768.0) - 10;
    d.flags = DrawWaveX;
    d.pattern = sprite::kTitle;
    d.x = 16;
    d.y = 150 + dy;
    d.waveAmplitude = (int)std::floor((n - 900) * 0.142);
    d.wavePhase = n % 256;
    d.wavePeriod = 1 + rnd(20);
    DrawPattern(v, &d);
}

// A checkerboard of two pieces that flickers in scale and spacing; at scale
// 0 it draws nothing, which it does until the first new scale is drawn.
void DrawGrid(VEXEL* v, PatternDraw& d) {
    d.flags = DrawScaledCopy;
    if (rnd(100) < 20) introState.gridScale = rnd(640);
    d.xScale = d.yScale = introState.gridScale;
    int step = introState.gridScale / 8;
    if (rnd(10) > 5) step += rnd(200);
    step = std::max(step, 1);
    for (int x = 36 + rnd(8); x <= 328; x += 2 * step) {
        for (int y = 186 + rnd(8); y <= 478; y += step) {
            d.pattern = sprite::kGridLeftPiece;
            d.x = x;
            d.y = y;
            DrawPattern(v, &d);
            d.pattern = sprite::kGridRightPiece;
            d.x = x + step;
            DrawPattern(v, &d);
        }
    }
}

struct Word {
    const char* text;
    int first;   // shown in the nine frames first .. first + 8
    int x, y, height;
};
constexpr Word kWords[] = {
    {"Don't", 201, 10, 20, 64},
    {"Be", 221, 330, 240, 36},
    {"Afraid", 241, 50, 160, 48},
    {"To Be.", 261, 60, 400, 120},
};

void DrawWords(VEXEL* v, int n) {
    for (const Word& w : kWords)
        if (w.first <= n && n <= w.first + 8) Label(v, w.x, w.y, w.height, kRed, "%s", w.text);
}
}  // namespace

void PlayIntro(TankApp* app, DeviceContext dc) {
    VEXEL* v = &app->screen;
    const int n = introState.introFrame;
    PatternDraw d{};
    if (rnd(10) < 5) DrawWater(v, d);   // the water shows through every other frame or so
    DrawWallpaper(v, d);
    if (r() * 100.0 / 32768 < 0.05) {
        d.flags = DrawScaledCopy;
        d.pattern = sprite::kPortrait;
        d.x = 40;
        d.y = 115;
        d.xScale = d.yScale = 2560;
        DrawPattern(v, &d);
    }
    const bool ending = app->dataReady;
    PlaySounds(n, ending);
    if (n >= kLastFrame || ending) {
        DrawLastFrame(app, dc, d);
        return;
    }
    DrawWavingTitle(v, d, n);
    if (250 < n && n < 350) DrawGrid(v, d);
    DrawWords(v, n);
    if (n > 350) DrawTitleText(v, 4, kRed);
    VexelPresent(v, dc, 0, 0);
    introState.introFrame += 1;
}
