// Names are one word in the world's files: the reader takes a run of
// non-blank characters, so the writer must never put a blank in a name nor
// leave a name empty (an empty line would make the next line the name).
#pragma once

class TextWriter;

// The blanks that end a word, as formatted input counts them.
inline bool IsTextBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Writes `name` and a line end, each blank as an underscore; an empty name
// is written as `ifEmpty`. At most 255 bytes are written, cut between two
// characters.
void WriteOneWord(TextWriter& out, const char* name, const char* ifEmpty);
