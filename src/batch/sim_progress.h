// The progress bar of a batch run on the terminal: how far, how fast, how
// long still to go.
#pragma once
#include <cstdint>
#include <string>

// "[#######.............]  35.0%  12345 frames/s  0:01:23 left" for `done`
// of `total` frames after `seconds` of running.
std::string ProgressLine(int64_t done, int64_t total, double seconds);

// Redraws the line on standard error in place, at most a few times a second;
// silent when standard error is not a terminal.
class ProgressBar {
public:
    explicit ProgressBar(int64_t total);
    void Update(int64_t done);
    void Finish(int64_t done);

private:
    void Show(int64_t done);
    int64_t total;
    bool terminal;
    double started, lastShown = -1;
};
