// The rename field from outside bytes (an old file's name it opens on, the
// clipboard pasted into it) and any keys: the field never holds more than
// it may, never a piece of a character, and its cursor and selection always
// stand between characters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/line_editor.h"
#include "platform/utf8_text.h"

namespace {
bool WellFormed(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n = plat::Utf8Length(text.data() + at, text.size() - at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}
bool Between(const std::string& text, size_t at) {
    return at <= text.size() && (at == text.size() || ((unsigned char)text[at] & 0xC0) != 0x80);
}
}  // namespace

// The first byte is the field's size, then the text it opens on up to a
// zero byte, then keys: a byte each, and a pasted text after 'v' up to the
// next zero byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t capacity = data[0];
    const std::string input((const char*)data + 1, size - 1);
    const size_t opened = input.find('\0');
    plat::LineEditor e(input.substr(0, opened).c_str(), capacity);
    for (size_t at = opened == std::string::npos ? input.size() : opened + 1; at < input.size(); ++at) {
        const bool extend = input[at] & 0x40, word = input[at] & 0x80;
        switch (input[at] & 0x0F) {
            case 0: e.Left(extend, word); break;
            case 1: e.Right(extend, word); break;
            case 2: e.Home(extend); break;
            case 3: e.End(extend); break;
            case 4: e.Backspace(word); break;
            case 5: e.Delete(word); break;
            case 6: e.SelectAll(); break;
            case 7: e.Cut(); break;
            case 8: e.Place((unsigned char)input[at] >> 4, extend); break;
            case 9: e.SelectWord((unsigned char)input[at] >> 4); break;
            default: {
                const size_t end = input.find('\0', at + 1);
                const std::string pasted = input.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
                e.Insert(pasted.c_str());
                at = end == std::string::npos ? input.size() : end;
            }
        }
        const std::string& text = e.Text();
        if (text.size() + 1 > (capacity ? capacity : 1) || !WellFormed(text)) __builtin_trap();
        if (!Between(text, e.Cursor()) || !Between(text, e.Anchor())) __builtin_trap();
    }
    return 0;
}
