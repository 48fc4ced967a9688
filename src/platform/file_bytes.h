// Reading a whole file the user named. Only a regular file is read: a FIFO, a
// device or a folder put in the place of a world file is refused at once
// instead of waiting for ever on a writer that never comes.
#pragma once
#include <cstddef>
#include <string>

namespace plat {
// No file the program writes comes near this; a larger one is refused unread.
constexpr size_t kLargestFile = 64u << 20;

// The file's bytes in *bytes; false when it cannot be read, is not a regular
// file or is larger than `limit`, with the reason a user understands in *why.
bool ReadRegularFile(const char* path, std::string* bytes, std::string* why, size_t limit = kLargestFile);
}  // namespace plat
