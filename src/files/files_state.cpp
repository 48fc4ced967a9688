/*
 * Holds the shared path record; StorePath checks no length, so FitsPath must come first.
 */
#include "files/files_state.h"

#include <cstring>

FilesState filesState;

bool FitsPath(const char* path) { return path && *path && std::strlen(path) < (size_t)kPathCapacity; }

void StorePath(char (&to)[kPathCapacity], const char* path) { std::memmove(to, path, std::strlen(path) + 1); }
