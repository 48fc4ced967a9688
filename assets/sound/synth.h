// The few instruments and effects the sound set is made of, rendered in double
// precision into a stereo take. A looping take wraps everything it is given
// around its end, so what rings past the last frame sounds again at the start
// and the loop has no seam.
#pragma once
#include <cstdint>
#include <vector>

struct Take {
    int rate = 22050;
    bool loop = false;
    std::vector<double> left, right;
    Take(int rate, double seconds, bool loop);
    long Frames() const { return (long)left.size(); }
    void Add(long frame, double l, double r);   // outside a one-shot take: dropped
};

// The same numbers on every build: a plain linear congruential generator.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed) {}
    double Unit();                   // 0 to 1
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
};

// Equal-power pan: -1 left, 0 centre, 1 right.
void PanGains(double pan, double* l, double* r);
double MidiHz(double note);

// A soft mallet on a tuned bar: the fundamental with the bar's 4th and 10th
// partials, each dying faster than the one below it.
void Mallet(Take& t, double at, double hz, double amp, double pan, double length = 1.3, double brightness = 1.0);
// A rising-pitch bubble: a damped sine whose pitch climbs as it rises.
void Bubble(Take& t, double at, double hz, double rise, double tau, double amp, double pan);
// A held tone of a few slightly detuned sines with soft harmonics.
void Pad(Take& t, double at, double length, double hz, double amp, double pan, double attack, double release);
// A damped inharmonic ring (a struck can or block).
void Ring(Take& t, double at, const double* ratios, const double* amps, int count, double hz, double tau, double amp,
          double pan);
// Filtered noise shaped by an envelope; the band-pass centre glides from
// hzStart to hzEnd over the length.
void NoiseBurst(Take& t, Rng& rng, double at, double length, double hzStart, double hzEnd, double q, double amp,
                double panStart, double panEnd, double attack);
// A tone gliding between two pitches with vibrato.
void Glide(Take& t, double at, double length, double hzStart, double hzEnd, double amp, double pan, double vibrato);

// Filters over a whole take (twice round a loop, so its state meets itself).
void LowPass(Take& t, double hz, double q);
void Reverb(Take& t, double wet, double size);
// Brings the loudest 50 ms of the take to `loudnessDb` (RMS, dB of full
// scale), keeping the peak below -1 dB, and fades the last milliseconds of a
// one-shot take to silence.
void Finish(Take& t, double loudnessDb);
double Peak(const Take& t);
double LoudestRms(const Take& t);
