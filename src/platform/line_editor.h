// The one-line edit field of the text dialogs: UTF-8 text that never holds
// more than capacity - 1 bytes and never a piece of a character, with a
// cursor that moves by whole characters.
#pragma once
#include <cstddef>
#include <string>

namespace plat {

class LineEditor {
public:
    // Starts with `text` (null = empty), cut to what fits; the cursor at its end.
    LineEditor(const char* text, size_t capacity);

    // Inserts at the cursor, in order, every character of `utf8` while it fits;
    // the first that does not fit ends the insertion. Control characters and
    // bytes that start no character are left out. True when anything went in.
    bool Insert(const char* utf8);
    void Backspace();   // removes the character before the cursor
    void Delete();      // removes the character after the cursor
    void Left();
    void Right();
    void Home() { cursor_ = 0; }
    void End() { cursor_ = text_.size(); }

    const std::string& Text() const { return text_; }
    size_t Cursor() const { return cursor_; }   // a byte offset, always between characters

private:
    size_t Limit() const { return capacity_ ? capacity_ - 1 : 0; }
    std::string text_;
    size_t cursor_ = 0;
    size_t capacity_;
};

}  // namespace plat
