// Where the named locks between instances live: files in a folder only this
// user can write, $XDG_RUNTIME_DIR or a private folder of ours under $TMPDIR
// (or /tmp).
#pragma once
#include <string>

namespace plat::sdl {
// The lock file for a name, or empty when no folder passes the checks: a real
// directory (not a symbolic link), owned by us, writable by nobody else.
std::string NamedLockPath(const char* name);
}  // namespace plat::sdl
