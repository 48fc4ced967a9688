// What the file tests do with text: a file's lines, and lines put back
// together (with either line end); the file's bytes are support/file_bytes.h.
#pragma once
#include <string>
#include <vector>

#include "support/file_bytes.h"

// Every line ended by a line feed; a last line without one is not counted.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    return lines;
}

// The first `count` lines, each ended by `end`.
inline std::string Joined(const std::vector<std::string>& lines, size_t count = std::string::npos, const char* end = "\n") {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + end;
    return text;
}

inline std::string WithCrlf(const std::string& text) { return Joined(Lines(text), std::string::npos, "\r\n"); }
