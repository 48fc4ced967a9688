/*
 * Prints a name as one word, replacing blanks in a local copy: "Red Fin" becomes Red_Fin.
 */
#include "files/one_word.h"

#include <cstdio>

#include "platform/safe_file.h"

void PrintOneWord(plat::SafeFile& out, const char* name, const char* ifEmpty) {
    char word[256];
    std::snprintf(word, sizeof word, "%s", *name ? name : ifEmpty);
    for (char* c = word; *c; ++c)
        if (IsTextBlank(*c)) *c = '_';
    out.Print("%s\n", word);
}
