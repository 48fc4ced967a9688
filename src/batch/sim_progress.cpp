/*
 * Builds the progress line from frame counts and elapsed time, and redraws it on standard error.
 * Update is cheap enough to be called after each frame; Finish draws the last state and ends the
 * line.
 */
#include "batch/sim_progress.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kBarWidth = 30;

double Now() {
    using namespace std::chrono;
    // A steady clock, so that setting the system's time cannot upset the rate.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Clock(double seconds) {
    const long long s = (long long)std::llround(seconds);
    char text[32];
    // 3725 seconds gives "1:02:05"; the hours may grow past two digits.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}
}  // namespace

std::string ProgressLine(int64_t done, int64_t total, double seconds) {
    // Capped at 1 so that the count of dots below cannot go negative; a run of no frames counts as
    // complete.
    const double part = total > 0 ? std::fmin(1.0, (double)done / total) : 1.0;
    const int filled = (int)(part * kBarWidth);
    std::string line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "]";
    char text[96];
    const double rate = seconds > 0 ? done / seconds : 0;
    std::snprintf(text, sizeof text, " %5.1f%%  %.0f frames/s  ", 100 * part, rate);
    line += text;
    line += rate > 0 ? Clock((total - done) / rate) + " left" : std::string("-:--:-- left");
    return line;
}

ProgressBar::ProgressBar(int64_t frames) : total(frames), terminal(isatty(STDERR_FILENO)), started(Now()) {}

void ProgressBar::Update(int64_t done) {
    if (!terminal || (done & 1023) != 0) return;   // the clock is read once in 1024 frames
    if (Now() - lastShown >= 0.25) Show(done);
}

void ProgressBar::Finish(int64_t done) {
    if (!terminal) return;
    Show(done);
    std::fputc('\n', stderr);
}

void ProgressBar::Show(int64_t done) {
    lastShown = Now();
    // The carriage return goes back to the line's start, and the escape sequence erases what a
    // longer earlier line left behind.
    std::fprintf(stderr, "\r%s\033[K", ProgressLine(done, total, lastShown - started).c_str());
    std::fflush(stderr);
}
