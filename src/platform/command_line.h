// What both programs answer on the command line: the version text, and
// writing an answer so that one that did not arrive fails the program.
#pragma once
#include <string>

// "NAME VERSION" and the copyright and licence lines.
std::string VersionText(const char* program);

// Writes `text` to standard output and returns the exit code: 0, or 1 with a
// message on standard error when it did not all get there (a full disk).
int PrintAnswer(const char* program, const std::string& text);
