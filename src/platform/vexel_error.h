// How every part of the graphics and sound library reports a failure: a modal
// box naming the operation, a message for the code and, for the faults a user
// cannot fix, a request to pass the text on to the author.
#pragma once

// Codes of 0 and above show nothing.
void VexelError(int code, const char* context);

// The text VexelError shows for a code, as it would appear in the box (at most
// 383 bytes); empty for codes of 0 and above.
void VexelErrorText(int code, const char* context, char* out, int capacity);
