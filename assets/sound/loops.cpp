// The four looping sounds: the theme, the murk of dirty water and the two
// backgrounds of the start-up sequence. Each is rendered round its own loop.
#include <cmath>

#include "sound_recipes.h"

namespace {
const double kPi = 3.14159265358979323846;
}

// A calm theme in A minor at 80 beats a minute, eight bars: pad chords, a
// soft bass, a mallet arpeggio above and the odd bubble, in a small room.
Take MakeMain(int rate) {
    const double beat = 0.75, bar = 4 * beat;
    Take t(rate, 8 * bar, true);
    struct Chord { int bass; int notes[3]; };
    const Chord chords[8] = {
        {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
        {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {56, 59, 64}},
    };
    // Arpeggio order over the chord an octave up; the last step reaches the
    // octave of the lowest note.
    const int pattern[8] = {0, 1, 2, 1, 3, 2, 1, 2};
    Rng rng(20011);
    for (int b = 0; b < 8; ++b) {
        const Chord& c = chords[b];
        double at = b * bar;
        for (int k = 0; k < 3; ++k) Pad(t, at, bar - 0.2, MidiHz(c.notes[k]), 0.055, -0.5 + 0.5 * k, 0.5, 1.0);
        Pad(t, at, bar * 0.9, MidiHz(c.bass), 0.12, 0, 0.05, 0.8);
        Pad(t, at + 2 * beat, bar * 0.4, MidiHz(c.bass + 7), 0.05, 0.1, 0.05, 0.6);
        for (int s = 0; s < 8; ++s) {
            int step = pattern[s];
            double note = step == 3 ? c.notes[0] + 24 : c.notes[step] + 12;
            double velocity = (s == 0 ? 0.38 : 0.26) * rng.Range(0.85, 1.1);
            Mallet(t, at + s * beat / 2, MidiHz(note), velocity, s % 2 ? 0.35 : -0.35, 1.4, 0.8);
        }
        // A slow answer in the upper voice every other bar.
        if (b % 2 == 1) Mallet(t, at + 3.5 * beat, MidiHz(c.notes[2] + 24), 0.12, 0.6, 1.6, 0.6);
    }
    for (int k = 0; k < 18; ++k)
        Bubble(t, rng.Range(0, 8 * bar), rng.Range(900, 2200), rng.Range(3, 8), rng.Range(0.006, 0.018),
               rng.Range(0.02, 0.05), rng.Range(-0.9, 0.9));
    Reverb(t, 0.35, 1.2);
    Finish(t, -18);
    return t;
}

// Dirty water: a slow low rumble of noise swelling twice round the loop,
// with deep gurgling bubbles.
Take MakeMuddy(int rate) {
    const double length = 6.0;
    Take t(rate, length, true);
    Rng rng(1717);
    for (long i = 0; i < t.Frames(); ++i) {
        double s = (double)i / rate;
        double swell = 0.65 + 0.35 * std::sin(2 * kPi * 2 * s / length);
        t.left[i] = rng.Range(-1, 1) * swell;
        t.right[i] = rng.Range(-1, 1) * swell;
    }
    LowPass(t, 260, 0.8);
    LowPass(t, 400, 0.7);
    for (int k = 0; k < 20; ++k)
        Bubble(t, rng.Range(0, length), rng.Range(140, 380), rng.Range(1.5, 4), rng.Range(0.03, 0.07),
               rng.Range(0.03, 0.07), rng.Range(-0.7, 0.7));
    Reverb(t, 0.3, 1.4);
    Finish(t, -20);
    return t;
}

// The first background of the start-up: a dark drone on A whose detuned
// pairs beat slowly, a distant shimmer and a slow double heartbeat.
Take MakeUntitled(int rate) {
    const double length = 8.0;
    Take t(rate, length, true);
    // Every frequency is a whole number of cycles per loop, so the drone
    // meets itself exactly.
    auto cycles = [&](double hz) { return std::round(hz * length) / length; };
    struct Tone { double hz, amp, pan; };
    const Tone tones[] = {{110, 0.30, -0.2}, {110.25, 0.30, 0.2}, {164.875, 0.16, -0.5},
                          {165.125, 0.16, 0.5}, {220, 0.10, 0}, {880, 0.015, 0.7}, {1318.5, 0.01, -0.7}};
    for (long i = 0; i < t.Frames(); ++i) {
        double s = (double)i / rate;
        double shimmer = 0.5 + 0.5 * std::sin(2 * kPi * s / length * 3);
        for (const Tone& tone : tones) {
            double v = tone.amp * std::sin(2 * kPi * cycles(tone.hz) * s) * (tone.hz > 500 ? shimmer : 1.0);
            double gl, gr;
            PanGains(tone.pan, &gl, &gr);
            t.left[i] += v * gl;
            t.right[i] += v * gr;
        }
    }
    for (int beat = 0; beat < 4; ++beat) {
        double at = beat * 2.0;
        Glide(t, at, 0.22, 70, 48, 0.5, 0, 0);
        Glide(t, at + 0.28, 0.2, 64, 45, 0.35, 0, 0);
    }
    LowPass(t, 1800, 0.7);
    Reverb(t, 0.4, 1.5);
    Finish(t, -17);
    return t;
}

// The second background: a tin-can rhythm at 120 beats a minute, two bars of
// sixteenths, a high can, a low can and a soft thud.
Take MakeCan(int rate) {
    const double sixteenth = 0.125;
    Take t(rate, 32 * sixteenth, true);
    const double ratios[5] = {1, 1.47, 2.09, 2.56, 3.14};
    const double amps[5] = {1, 0.6, 0.45, 0.3, 0.2};
    const char* high = "x..x..x.x.x..x..x..x..x.x.x.x.x.";
    const char* low = "....x.......x.......x.......x..x";
    const char* thud = "x.......x.......x.......x...x...";
    Rng rng(2929);
    for (int s = 0; s < 32; ++s) {
        double at = s * sixteenth;
        if (high[s] == 'x') Ring(t, at, ratios, amps, 5, 1150, 0.05, 0.30 * rng.Range(0.8, 1.1), 0.4);
        if (low[s] == 'x') Ring(t, at, ratios, amps, 5, 620, 0.08, 0.36, -0.4);
        if (thud[s] == 'x') Glide(t, at, 0.16, 140, 70, 0.5, 0, 0);
    }
    Reverb(t, 0.3, 1.0);
    Finish(t, -16);
    return t;
}
