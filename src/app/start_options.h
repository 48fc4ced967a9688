// What the command line asks of the aquarium: an answer (--help,
// --version), or a start with a world to open instead of a new one.
#pragma once
#include <string>
#include <vector>

struct StartOptions {
    enum Answer { Start, Help, Version };
    Answer answer = Start;
    bool continueLast = false;   // --continue: the world open when the program last closed
    std::string world;           // a world file named on the command line
    std::vector<std::string> ignored;   // arguments not understood, passed over
};

// A file manager hands over one file; "--" ends the options. A named file
// wins over --continue; anything else not understood is passed over, so a
// launcher's extra argument never stops the start.
StartOptions ParseStartOptions(int argc, const char* const* argv);

// The base path (no ".qvr") of the world to open at the start, from the
// root; empty for a new world. Says on stderr what is passed over, and when
// --continue finds no world recorded.
std::string StartWorld(const StartOptions& options);
