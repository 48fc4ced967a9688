// Helper programs of the desktop (the clipboard tool, the file chooser),
// started directly from an argument vector, never through a shell.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Is an executable of this name in one of the folders of PATH.
bool OnPath(const char* program);

enum { HelperInputRefused = -3, HelperNotStarted = -2, HelperTimedOut = -1 };

// Runs args[0], looked up on PATH, in a process group of its own. `input`
// goes to its standard input (which is empty when there is none); when
// `output` is given it receives the helper's standard output, at most
// outputLimit + 1 bytes of it, so that a caller can tell when more came.
// Returns the exit status (128 for a helper ended by a signal),
// HelperNotStarted, HelperInputRefused when it ended well without taking all
// of its input, or HelperTimedOut when it had not ended after `seconds` or
// the program was told to end (EndRequested) meanwhile: then the helper is
// ended together with every process it started.
int RunHelper(const std::vector<std::string>& args, const std::vector<uint8_t>& input, std::string* output,
              size_t outputLimit, int seconds);

}  // namespace plat
