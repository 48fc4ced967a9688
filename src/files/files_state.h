// What the persistence layer keeps between calls, in one record: the world's
// name and the file names of the current tank.
#pragma once

constexpr int kPathCapacity = 260;

struct FilesState {
    // The world's base path: the all-data file's path without ".qvr". The
    // document name is what later saves reuse; both hold the same value.
    char basePath[kPathCapacity] = "";
    char documentName[kPathCapacity] = "";
    // The current tank's files, formed from the base path and its cell.
    char dnaPath[kPathCapacity] = "";
    char environmentPath[kPathCapacity] = "";
    char tankPath[kPathCapacity] = "";
    // Receives the name picked in a file dialog.
    char dialogPath[kPathCapacity] = "";
    // An integer of the all-data file that nothing else reads or writes; it
    // is kept so that a loaded world saves back the same.
    int reserved = 0;
};
extern FilesState filesState;

// A path the file names can hold: given, not empty, and short enough. A
// longer one is refused rather than cut, so a name remembered is always the
// file that was used.
bool FitsPath(const char* path);
// Copies a path that fits into one of the path fields; the path may be that
// field itself (callers pass the current names back in).
void StorePath(char (&to)[kPathCapacity], const char* path);
