/*
 * Turns a name into one line of a world file.
 */
#include "files/one_word.h"

#include <cstring>

#include "files/text_writer.h"
#include "platform/utf8_text.h"

void WriteOneWord(TextWriter& out, const char* name, const char* ifEmpty) {
    const char* word = *name ? name : ifEmpty;
    // Scanning to 256, one past the limit, still shows the cut an overlong name.
    const size_t length = plat::CutOnCharacter(word, strnlen(word, 256), 255);
    for (size_t k = 0; k < length; ++k) out.Char(IsTextBlank(word[k]) ? '_' : word[k]);
    out.Char('\n');
}
