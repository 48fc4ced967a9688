// The one-line edit field of the text dialogs, as any text field edits: UTF-8
// text that never holds more than capacity - 1 bytes and never a piece of a
// character, a cursor that moves by whole characters or words, and a
// selection between the cursor and an anchor that typing replaces.
#pragma once
#include <cstddef>
#include <string>

namespace plat {

class LineEditor {
public:
    // Starts with `text` (null = empty), its Latin-1 bytes as their letters
    // (see utf8_text.h), cut to what fits; all of it selected, the cursor at
    // its end, so that typing replaces the old text and an arrow keeps it.
    LineEditor(const char* text, size_t capacity);

    // Replaces the selection by the characters of `utf8`, in order, while they
    // fit; the first that does not fit ends the insertion. Control characters
    // and bytes that start no character are left out, and a text of nothing
    // else changes nothing. True when the text changed.
    bool Insert(const char* utf8);
    // The selection, or else the character (with `word`, the word) before or
    // after the cursor, is removed.
    void Backspace(bool word = false);
    void Delete(bool word = false);
    // Moves the cursor by a character or a word, or to either end; with
    // `extend` the selection follows it, otherwise a selection closes (an
    // arrow first goes to its side).
    void Left(bool extend = false, bool word = false);
    void Right(bool extend = false, bool word = false);
    void Home(bool extend = false);
    void End(bool extend = false);
    void SelectAll();
    // The cursor to the character boundary at or before byte `offset`.
    void Place(size_t offset, bool extend);
    // Selects the word (or the run of separators) around byte `offset`.
    void SelectWord(size_t offset);

    std::string Selected() const;
    // Removes the selection and returns it.
    std::string Cut();

    const std::string& Text() const { return text_; }
    size_t Cursor() const { return cursor_; }   // a byte offset, always between characters
    size_t Anchor() const { return anchor_; }   // the selection's other end; the cursor when none
    bool Edited() const { return text_ != opened_; }

private:
    size_t Limit() const { return capacity_ ? capacity_ - 1 : 0; }
    size_t SelectionStart() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    size_t SelectionEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    size_t Before(size_t at) const;   // the boundary a character before `at`
    size_t After(size_t at) const;
    size_t WordBefore(size_t at) const;
    size_t WordAfter(size_t at) const;
    bool Separator(size_t at) const;  // the character at `at` parts words
    void MoveTo(size_t at, bool extend);
    void EraseSelection();
    std::string text_, opened_;
    size_t cursor_ = 0, anchor_ = 0;
    size_t capacity_;
};

}  // namespace plat
