// Why the last load was refused, in words a user understands: the file and
// the reason, for the box that tells them and for the terminal.
#pragma once

// Notes and prints the refusal of the file at `path` (`what` names the kind
// of file: "creature file", "world index"...); returns 0, what a load that
// refuses returns.
int RefuseLoad(const char* what, const char* path, const char* why);
// The last refusal as one sentence; empty when none was noted yet.
const char* LastLoadRefusal();

// The reasons every loader shares.
constexpr const char* kEndsEarly = "it ends early or holds text where a number belongs";
constexpr const char* kLeftOver = "it goes on past the end its counts give";
constexpr const char* kNoMemory = "there is not enough memory to load it";
