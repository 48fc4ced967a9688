// The notes and the one-shot effects.
#include <cmath>

#include "sound_recipes.h"

// The scale of the creatures' touch notes: the white keys from A below
// middle C up to the F an octave and a half above.
Take MakeNote(int rate, int index) {
    const int midi[13] = {57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77};
    Take t(rate, 1.3, false);
    Mallet(t, 0, MidiHz(midi[index]), 1.0, 0, 1.3);
    Finish(t, -14);
    return t;
}

// Eaten: a hard bite, then the gulp falling away.
Take MakeEaten(int rate) {
    Take t(rate, 0.45, false);
    Rng rng(1818);
    NoiseBurst(t, rng, 0, 0.05, 2400, 900, 1.2, 1.2, -0.2, 0.2, 0.1);
    NoiseBurst(t, rng, 0.06, 0.04, 2000, 800, 1.2, 0.8, 0.2, -0.2, 0.1);
    Glide(t, 0.03, 0.3, 420, 110, 0.7, 0, 0.01);
    Reverb(t, 0.15, 0.8);
    Finish(t, -13);
    return t;
}

// Born: four bright notes rising across the stereo field, and a sparkle.
Take MakeBorn(int rate) {
    Take t(rate, 1.1, false);
    const int notes[4] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k) Mallet(t, k * 0.07, MidiHz(notes[k]), 0.5, -0.6 + 0.4 * k, 0.85, 1.2);
    Rng rng(1919);
    for (int k = 0; k < 6; ++k)
        Bubble(t, 0.25 + k * 0.06, rng.Range(2600, 3600), 4, 0.01, 0.08, rng.Range(-0.8, 0.8));
    Reverb(t, 0.3, 1.0);
    Finish(t, -13);
    return t;
}

// Die: a soft falling sigh with a tremble, fading into the water.
Take MakeDie(int rate) {
    Take t(rate, 1.0, false);
    Glide(t, 0, 0.9, 440, 196, 0.6, 0, 0.012);
    Glide(t, 0.02, 0.85, 523.25, 233, 0.25, 0.2, 0.015);
    Reverb(t, 0.3, 1.0);
    Finish(t, -13);
    return t;
}

// Eat: a quick little pop, short so that a feeding crowd stays light.
Take MakeEat(int rate) {
    Take t(rate, 0.14, false);
    Bubble(t, 0, 520, 14, 0.018, 1.0, 0);
    Bubble(t, 0.035, 780, 10, 0.012, 0.5, 0);
    Finish(t, -17);
    return t;
}

// The world is ready / back to the tank: a warm rising chime settling on C.
Take MakeMainVo(int rate) {
    Take t(rate, 1.5, false);
    const int notes[3] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) Mallet(t, k * 0.09, MidiHz(notes[k]), 0.5, -0.4 + 0.4 * k, 1.3, 0.8);
    Pad(t, 0.18, 0.6, MidiHz(60), 0.18, 0, 0.1, 0.6);
    Reverb(t, 0.3, 1.1);
    Finish(t, -13);
    return t;
}

// Edit mode: two wooden knocks, low then high, like a tool picked up.
Take MakeEditMode(int rate) {
    Take t(rate, 0.4, false);
    const double ratios[3] = {1, 2.76, 5.4};
    const double amps[3] = {1, 0.35, 0.12};
    Rng rng(2323);
    NoiseBurst(t, rng, 0, 0.012, 3000, 3000, 1.5, 0.25, -0.3, -0.3, 0.2);
    Ring(t, 0, ratios, amps, 3, 640, 0.06, 0.8, -0.3);
    NoiseBurst(t, rng, 0.12, 0.012, 3500, 3500, 1.5, 0.25, 0.3, 0.3, 0.2);
    Ring(t, 0.12, ratios, amps, 3, 960, 0.05, 0.8, 0.3);
    Reverb(t, 0.2, 0.8);
    Finish(t, -13);
    return t;
}

// Feed: pellets dropping into the water one after another.
Take MakeFeed(int rate) {
    Take t(rate, 0.8, false);
    Rng rng(2424);
    for (int k = 0; k < 5; ++k) {
        double at = k * 0.11 + rng.Range(0, 0.03), pan = rng.Range(-0.7, 0.7);
        NoiseBurst(t, rng, at, 0.03, 1800, 1200, 1.0, 0.5, pan, pan, 0.1);
        Bubble(t, at + 0.01, rng.Range(600, 900), 9, 0.025, 0.7, pan);
    }
    Reverb(t, 0.25, 1.0);
    Finish(t, -13);
    return t;
}

// The picture book: a page turned, a swish of paper and a soft tap.
Take MakePictoBook(int rate) {
    Take t(rate, 0.5, false);
    Rng rng(2525);
    NoiseBurst(t, rng, 0, 0.28, 900, 3200, 0.9, 1.0, 0.5, -0.5, 0.6);
    const double ratios[2] = {1, 2.3};
    const double amps[2] = {1, 0.3};
    Ring(t, 0.27, ratios, amps, 2, 330, 0.03, 0.4, -0.4);
    Reverb(t, 0.2, 0.9);
    Finish(t, -13);
    return t;
}

// Next tank: a whoosh through the door, left to right, with bubbles behind.
Take MakeNextTank(int rate) {
    Take t(rate, 1.1, false);
    Rng rng(2626);
    NoiseBurst(t, rng, 0, 0.8, 300, 2200, 1.4, 1.0, -0.9, 0.9, 0.45);
    for (int k = 0; k < 7; ++k)
        Bubble(t, 0.35 + k * 0.08 + rng.Range(0, 0.04), rng.Range(700, 1400), 6, 0.02, 0.35, rng.Range(0.2, 0.9));
    Reverb(t, 0.3, 1.2);
    Finish(t, -13);
    return t;
}

// Brio: a lively pentatonic run up to a bright chord.
Take MakeBrio(int rate) {
    Take t(rate, 1.3, false);
    const int run[7] = {69, 72, 74, 76, 79, 81, 84};
    for (int k = 0; k < 7; ++k) Mallet(t, k * 0.055, MidiHz(run[k]), 0.35, -0.7 + 0.23 * k, 0.5, 1.1);
    const int chord[3] = {76, 81, 88};
    for (int k = 0; k < 3; ++k) Mallet(t, 0.42, MidiHz(chord[k]), 0.4, -0.3 + 0.3 * k, 0.85, 1.0);
    Reverb(t, 0.3, 1.0);
    Finish(t, -13);
    return t;
}

// Carried but never played: a G minor chord.
Take MakeGm(int rate) {
    Take t(rate, 1.2, false);
    const int chord[3] = {67, 70, 74};
    for (int k = 0; k < 3; ++k) Mallet(t, k * 0.02, MidiHz(chord[k]), 0.5, -0.4 + 0.4 * k, 1.2);
    Reverb(t, 0.3, 1.0);
    Finish(t, -13);
    return t;
}
