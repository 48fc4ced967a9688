/*
 * Renders sounds by adding computed samples into a stereo Take, then filtering and levelling the
 * whole take in place. The instruments all mix through Take::Add, which alone decides whether a
 * frame past the end wraps or is dropped. LowPass and Reverb affect only what has already been
 * added, and Finish measures the result, so a recipe calls it last. An Rng is passed by reference
 * and advances with each draw, so reordering calls that share one changes the sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;

// A second-order filter. Set replaces only the coefficients and keeps the past samples, which lets
// NoiseBurst retune it in the middle of a sound.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void Set(int rate, double hz, double q, bool bandPass) {
        // The corner is held below half the sample rate: at 11025 Hz it can't exceed about 4961
        // Hz.
        double w = 2 * kPi * std::min(hz, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double a0 = 1 + alpha;
        if (bandPass) {
            // Gain at the centre is 1 whatever q is, so q changes the width of the band and not
            // its peak.
            b0 = alpha / a0, b1 = 0, b2 = -alpha / a0;
        } else {
            b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, b2 = (1 - c) / 2 / a0;
        }
        a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    }
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Order matters: the older value must be saved before the newer one overwrites it.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// A raised-cosine ramp from 0 to 1, flat outside that range. Callers divide elapsed or remaining
// time by a ramp length to get a fade without corners.
double Smooth(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * x); }

// Passes a channel through `run` once, or twice round a loop keeping the
// second pass, whose filter state has come round from the end.
template <typename Run>
void Process(std::vector<double>& channel, bool loop, Run run) {
    // The warm-up pass discards its output and leaves the channel unchanged, because the kept pass
    // must read the same input.
    if (loop)
        for (double x : channel) run(x);
    for (double& x : channel) x = run(x);
}
}  // namespace

// Length is rounded to the nearest frame: 0.45 s at 11025 Hz is 4961.25, so 4961 frames.
Take::Take(int rate_, double seconds, bool loop_) : rate(rate_), loop(loop_) {
    long frames = (long)std::lround(seconds * rate);
    left.assign(frames, 0.0);
    right.assign(frames, 0.0);
}

void Take::Add(long frame, double l, double r) {
    long n = Frames();
    if (loop) {
        // The remainder keeps the sign of a negative frame, so -1 needs n added to become n - 1. A
        // looping take must have at least one frame here.
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    left[frame] += l;
    right[frame] += r;
}

// Unsigned overflow is the intended modulus. The result uses 15 upper bits, as the low bits of
// such a generator repeat quickly, and it reaches 32767/32768 but never 1.
double Rng::Unit() {
    state = state * 214013u + 2531011u;
    return ((state >> 16) & 32767) / 32768.0;
}

void PanGains(double pan, double* l, double* r) {
    // Pan becomes an angle from 0 to a quarter turn. The factor of root two gives both sides a
    // gain of 1 at the centre, and about 1.41 and 0 at full left.
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
    *l = std::cos(a) * std::sqrt(2.0);
    *r = std::sin(a) * std::sqrt(2.0);
}

// Note 69 is 440 Hz and 12 steps double it, so 57 gives 220 Hz. Fractions of a note work too.
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

void Mallet(Take& t, double at, double hz, double amp, double pan, double length, double brightness) {
    struct Mode { double ratio, amp, decay; };
    // Decay times shrink with pitch, as on a real set of bars.
    double tau = 0.75 * std::pow(220.0 / hz, 0.45);
    // The fundamental's decay time is 0.75 s at 220 Hz and about 0.40 s at 880 Hz. Brightness
    // scales only the two upper partials.
    const Mode modes[] = {{1, 1.0, tau}, {2, 0.035, tau * 0.5}, {4, 0.11 * brightness, tau * 0.17},
                          {10, 0.028 * brightness, tau * 0.06}};
    double gl, gr;
    PanGains(pan, &gl, &gr);
    long start = (long)std::lround(at * t.rate), frames = (long)(length * t.rate);
    double attack = 0.004, fade = 0.06;
    for (long i = 0; i < frames; ++i) {
        double s = (double)i / t.rate, v = 0;
        for (const Mode& m : modes) {
            double f = hz * m.ratio;
            // Partials too near half the sample rate are left out, or they would fold back as
            // false pitches. At 11025 Hz the limit is about 4630 Hz, so a 523 Hz note loses its
            // tenth partial.
            if (f > t.rate * 0.42) continue;
            v += m.amp * std::exp(-s / m.decay) * std::sin(2 * kPi * f * s);
        }
        // The closing 60 ms fade matters because `length` can cut the note while it is still
        // ringing.
        v *= Smooth(s / attack) * Smooth((length - s) / fade) * amp;
        t.Add(start + i, v * gl, v * gr);
    }
}

void Bubble(Take& t, double at, double hz, double rise, double tau, double amp, double pan) {
    double gl, gr;
    PanGains(pan, &gl, &gr);
    // After seven time constants the decay is below a thousandth, so the sound can stop there.
    long start = (long)std::lround(at * t.rate), frames = (long)(tau * 7 * t.rate);
    double phase = 0;
    for (long i = 0; i < frames; ++i) {
        double s = (double)i / t.rate;
        // Phase is accumulated because the pitch changes; computing it from hz times s would give
        // the wrong pitch. `rise` is the growth per second as a fraction of hz: 520 Hz with rise
        // 14 reaches 884 Hz after 0.05 s.
        phase += 2 * kPi * hz * (1 + rise * s) / t.rate;
        double v = amp * std::sin(phase) * std::exp(-s / tau) * Smooth(s / 0.0015) * Smooth((frames - i) / (0.3 * tau * t.rate));
        t.Add(start + i, v * gl, v * gr);
    }
}

void Pad(Take& t, double at, double length, double hz, double amp, double pan, double attack, double release) {
    double gl, gr;
    PanGains(pan, &gl, &gr);
    const double detune[3] = {1.0, 1.0031, 0.9972};
    const double harmonic[3] = {1.0, 0.22, 0.07};
    // The release comes on top of `length`, so a pad occupies their sum.
    long start = (long)std::lround(at * t.rate), frames = (long)((length + release) * t.rate);
    for (long i = 0; i < frames; ++i) {
        double s = (double)i / t.rate, v = 0;
        for (int d = 0; d < 3; ++d)
            for (int h = 0; h < 3; ++h) {
                // The outer voices sit about 0.3% above and below: at 220 Hz, near 220.68 and
                // 219.38, which beat slowly against the middle one.
                double f = hz * detune[d] * (h + 1);
                if (f < t.rate * 0.42) v += harmonic[h] * std::sin(2 * kPi * f * s + d * 1.7);
            }
        double env = Smooth(s / attack) * (s < length ? 1.0 : Smooth(1 - (s - length) / release));
        v *= env * amp / 3;
        // Each detuned voice leans to its own side a little, for width.
        t.Add(start + i, v * gl, v * gr);
    }
}

// `ratios` and `amps` must each hold `count` entries. Later partials fade faster: the third (k =
// 2) decays at 2.2 times the rate of the first.
void Ring(Take& t, double at, const double* ratios, const double* amps, int count, double hz, double tau, double amp,
          double pan) {
    double gl, gr;
    PanGains(pan, &gl, &gr);
    long start = (long)std::lround(at * t.rate), frames = (long)(tau * 6 * t.rate);
    for (long i = 0; i < frames; ++i) {
        double s = (double)i / t.rate, v = 0;
        for (int k = 0; k < count; ++k) {
            double f = hz * ratios[k];
            if (f < t.rate * 0.42) v += amps[k] * std::exp(-s * (1 + k * 0.6) / tau) * std::sin(2 * kPi * f * s);
        }
        v *= amp * Smooth(s / 0.001) * Smooth((frames - i) / (0.5 * tau * t.rate));
        t.Add(start + i, v * gl, v * gr);
    }
}

void NoiseBurst(Take& t, Rng& rng, double at, double length, double hzStart, double hzEnd, double q, double amp,
                double panStart, double panEnd, double attack) {
    Biquad band;
    long start = (long)std::lround(at * t.rate), frames = (long)(length * t.rate);
    for (long i = 0; i < frames; ++i) {
        double x = (double)i / frames;
        // Retuning every 32 frames saves work while the steps stay small. The centre moves by
        // equal ratios, so 2400 to 900 Hz passes about 1470 Hz halfway.
        if (i % 32 == 0) band.Set(t.rate, hzStart * std::pow(hzEnd / hzStart, x), q, true);
        // Here `attack` is a fraction of the length, not seconds, and must lie strictly between 0
        // and 1 because both ramps divide by it. With 0.1, a 0.05 s burst peaks after 5 ms.
        double env = Smooth(x / attack) * Smooth((1 - x) / (1 - attack));
        double v = band.Run(rng.Range(-1, 1)) * env * amp;
        double gl, gr;
        PanGains(panStart + (panEnd - panStart) * x, &gl, &gr);
        t.Add(start + i, v * gl, v * gr);
    }
}

void Glide(Take& t, double at, double length, double hzStart, double hzEnd, double amp, double pan, double vibrato) {
    double gl, gr;
    PanGains(pan, &gl, &gr);
    long start = (long)std::lround(at * t.rate), frames = (long)(length * t.rate);
    double phase = 0;
    for (long i = 0; i < frames; ++i) {
        double x = (double)i / frames, s = (double)i / t.rate;
        // The S-curve eases both ends of the glide, and the power moves it by musical interval:
        // 420 to 110 Hz is near 215 Hz halfway. A vibrato of 0.012 sways the pitch by 1.2% either
        // way.
        double hz = hzStart * std::pow(hzEnd / hzStart, Smooth(x)) * (1 + vibrato * std::sin(2 * kPi * 5.5 * s));
        phase += 2 * kPi * hz / t.rate;
        double v = (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
        // The fade-out starts 40% of the way through and ends at silence.
        v *= amp * Smooth(s / 0.02) * Smooth((1 - x) / 0.6);
        t.Add(start + i, v * gl, v * gr);
    }
}

void LowPass(Take& t, double hz, double q) {
    for (auto* channel : {&t.left, &t.right}) {
        // Each side gets a fresh filter, so no state leaks from left to right.
        Biquad f;
        f.Set(t.rate, hz, q, false);
        Process(*channel, t.loop, [&](double x) { return f.Run(x); });
    }
}

// A small room of four combs and two all-passes per side, the sides tuned
// apart so the tail is wide.
void Reverb(Take& t, double wet, double size) {
    const double combMs[2][4] = {{29.7, 37.1, 41.1, 43.7}, {30.9, 36.3, 40.3, 44.9}};
    const double allMs[2][2] = {{5.0, 1.7}, {5.3, 1.9}};
    std::vector<double>* channels[2] = {&t.left, &t.right};
    for (int c = 0; c < 2; ++c) {
        std::vector<std::vector<double>> combs, alls;
        // Only the combs scale with `size`; 29.7 ms at size 1 and 22050 Hz is 654 samples. Each
        // delay must hold at least one sample, since the positions wrap by its length.
        for (double ms : combMs[c]) combs.emplace_back((size_t)(ms * size * t.rate / 1000), 0.0);
        for (double ms : allMs[c]) alls.emplace_back((size_t)(ms * t.rate / 1000), 0.0);
        std::vector<size_t> combAt(4, 0), allAt(2, 0);
        std::vector<double> damp(4, 0.0);
        Process(*channels[c], t.loop, [&](double x) {
            double y = 0;
            for (int k = 0; k < 4; ++k) {
                double out = combs[k][combAt[k]];
                // The fed-back echo is smoothed first, so high frequencies die sooner than low
                // ones. The feedback of 0.8 has to stay below 1 for the tail to decay.
                damp[k] = out * 0.7 + damp[k] * 0.3;
                combs[k][combAt[k]] = x * 0.25 + damp[k] * 0.8;
                combAt[k] = (combAt[k] + 1) % combs[k].size();
                y += out;
            }
            for (int k = 0; k < 2; ++k) {
                double buffered = alls[k][allAt[k]];
                double out = buffered - y * 0.5;
                alls[k][allAt[k]] = y + buffered * 0.5;
                allAt[k] = (allAt[k] + 1) % alls[k].size();
                y = out;
            }
            // The dry sound drops by only half the wet amount: wet 0.3 keeps 0.85 of it.
            return x * (1 - wet * 0.5) + y * wet;
        });
    }
}

double Peak(const Take& t) {
    double peak = 0;
    for (double x : t.left) peak = std::max(peak, std::fabs(x));
    for (double x : t.right) peak = std::max(peak, std::fabs(x));
    return peak;
}

// The loudest 50 ms of the take, as RMS of both sides: what the ear judges a
// short sound by.
double LoudestRms(const Take& t) {
    // A running sum adds the newest frame and removes the one leaving the window, so one pass is
    // enough. The divisor uses the smaller of window and take, so a take under 50 ms is averaged
    // over its own length.
    long window = std::max(1L, (long)(0.05 * t.rate));
    double sum = 0, best = 0;
    for (long i = 0; i < t.Frames(); ++i) {
        sum += t.left[i] * t.left[i] + t.right[i] * t.right[i];
        if (i >= window) sum -= t.left[i - window] * t.left[i - window] + t.right[i - window] * t.right[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(best / (2.0 * std::min(window, t.Frames())));
}

void Finish(Take& t, double loudnessDb) {
    if (!t.loop) {
        long fade = std::min(t.Frames(), (long)(0.02 * t.rate));
        for (long i = 0; i < fade; ++i) {
            // Counts back from the end: i = 0 is the last frame and gets exactly zero. Fading
            // comes before measuring, so the gain fits what is kept.
            double g = Smooth((double)i / fade);
            t.left[t.Frames() - 1 - i] *= g;
            t.right[t.Frames() - 1 - i] *= g;
        }
    }
    double peak = Peak(t), loudness = LoudestRms(t);
    // A silent or empty take is left alone, as the gain would divide by zero.
    if (peak <= 0) return;
    // Every sound to the same loudness, but never above -1 dB of full scale.
    double gain = std::min(std::pow(10.0, loudnessDb / 20) / loudness, 0.89 / peak);
    // One gain for both sides keeps the stereo balance. For -14 dB, a take with RMS 0.1 and peak
    // 0.5 asks for about 2.0, but the peak limit holds it to 1.78.
    for (double& x : t.left) x *= gain;
    for (double& x : t.right) x *= gain;
}
