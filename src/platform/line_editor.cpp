#include "platform/line_editor.h"

#include <cstring>

namespace plat {
namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the character whose first byte is at s[0] (s is bounded by
// end), or 0 when no well-formed character starts there.
size_t CharLength(const char* s, const char* end) {
    const unsigned char c = (unsigned char)s[0];
    size_t n = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (n == 0 || (size_t)(end - s) < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!Continuation((unsigned char)s[i])) return 0;
    return n;
}

bool Control(const char* s, size_t length) {
    const unsigned char c = (unsigned char)s[0];
    // C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F).
    return length == 1 ? (c < 0x20 || c == 0x7F) : (c == 0xC2 && (unsigned char)s[1] < 0xA0);
}
}  // namespace

LineEditor::LineEditor(const char* text, size_t capacity) : capacity_(capacity) {
    if (text) {
        // A prefilled text that is too long is cut where a character starts.
        size_t length = std::strlen(text);
        if (length > Limit()) {
            length = Limit();
            while (length > 0 && Continuation((unsigned char)text[length])) --length;
        }
        text_.assign(text, length);
    }
    cursor_ = text_.size();
}

bool LineEditor::Insert(const char* utf8) {
    if (!utf8) return false;
    const char* end = utf8 + std::strlen(utf8);
    bool inserted = false;
    for (const char* s = utf8; s < end;) {
        const size_t n = CharLength(s, end);
        if (n == 0) {   // a byte that starts no character is passed over
            ++s;
            continue;
        }
        if (!Control(s, n)) {
            if (text_.size() + n > Limit()) break;
            text_.insert(cursor_, s, n);
            cursor_ += n;
            inserted = true;
        }
        s += n;
    }
    return inserted;
}

void LineEditor::Left() {
    while (cursor_ > 0) {
        --cursor_;
        if (!Continuation((unsigned char)text_[cursor_])) break;
    }
}

void LineEditor::Right() {
    if (cursor_ >= text_.size()) return;
    ++cursor_;
    while (cursor_ < text_.size() && Continuation((unsigned char)text_[cursor_])) ++cursor_;
}

void LineEditor::Backspace() {
    const size_t at = cursor_;
    Left();
    text_.erase(cursor_, at - cursor_);
}

void LineEditor::Delete() {
    const size_t at = cursor_;
    Right();
    text_.erase(at, cursor_ - at);
    cursor_ = at;
}

}  // namespace plat
