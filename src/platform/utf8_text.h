// Names and labels are UTF-8. Older files may hold Latin-1 bytes instead,
// which are no UTF-8: a byte that starts no well-formed character is taken as
// one character of its own, the Latin-1 letter of that value, so such a name
// still reads and shows as it was written.
#pragma once
#include <cstddef>
#include <string>

namespace plat {

// The bytes of the well-formed UTF-8 character at s (at most `available`
// bytes are looked at), or 0 when none starts there. Overlong forms,
// surrogates and code points above U+10FFFF are not well-formed.
size_t Utf8Length(const char* s, size_t available);

// The character at s (available > 0): its code point and its bytes, one byte
// taken as Latin-1 where no well-formed character starts.
size_t NextCharacter(const char* s, size_t available, char32_t* codePoint);

// The longest start of the `length` bytes of s that is at most `limit` bytes
// and ends between two characters.
size_t CutOnCharacter(const char* s, size_t length, size_t limit);

// The text in UTF-8 throughout: well-formed characters as they are, every
// other byte as its Latin-1 letter.
std::string Utf8FromLoose(const char* s, size_t length);

}  // namespace plat
