// A user at the program on the headless backend. The bytes of a sequence
// choose a seeded world and then the user's actions, each sent through the
// window's own click and key dispatch, with the boxes, the name dialogs and
// the file choosers answered from the same bytes; simulation frames and
// passing time come in between. Every save is checked as it lands: a fresh
// program (a child process that lays out a new world and loads the saved one)
// must take the world and every tank of it, and hold what the saver held. No
// save or load of the world's own files may be refused.
//
// The property test feeds it random bytes; the fuzz target of the same name
// feeds it the fuzzer's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Builds the program once per process (the application object and its
// window). Everything the run writes goes under the folder `root`: the seed
// worlds, the worlds of the sequence (emptied before each) and the files of
// every save being checked, kept where a check failed.
void StartWorldActions(const std::string& root);

struct WorldRun {
    std::string failure;   // empty when every promise held; else what broke, and the actions that led there
    int actions = 0;
    int savesChecked = 0;  // saves whose world a fresh program loaded and compared
    int loads = 0;         // worlds and creature files the program itself loaded
};
WorldRun RunWorldActions(const uint8_t* bytes, size_t size);
