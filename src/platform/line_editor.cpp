/*
 * Edits one line of UTF-8 text held as a string with two byte offsets, the cursor and the anchor;
 * the selection is whatever lies between them. Movements go through MoveTo, which drags the anchor
 * along unless the selection is to be extended. Removals first make sure there is a selection and
 * then call EraseSelection. Offsets come from Before, After and Place, which stop only at the
 * first byte of a character or at the text's end.
 */
#include "platform/line_editor.h"

#include <cstring>

#include "platform/utf8_text.h"

namespace plat {
namespace {
// Bytes of the form 10xxxxxx continue a character: in C3 A9 the second matches and the first does
// not.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Needs a length of at least 1; the second byte is looked at only when the character has one.
bool Control(const char* s, size_t length) {
    const unsigned char c = (unsigned char)s[0];
    // C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F).
    return length == 1 ? (c < 0x20 || c == 0x7F) : (c == 0xC2 && (unsigned char)s[1] < 0xA0);
}
}  // namespace

LineEditor::LineEditor(const char* text, size_t capacity) : capacity_(capacity) {
    if (text) {
        const std::string whole = Utf8FromLoose(text, std::strlen(text));
        text_.assign(whole, 0, CutOnCharacter(whole.data(), whole.size(), Limit()));
    }
    // Taken after the conversion and the cut, so neither of them makes Edited() true.
    opened_ = text_;
    SelectAll();
}

bool LineEditor::Insert(const char* utf8) {
    if (!utf8) return false;
    const char* end = utf8 + std::strlen(utf8);
    std::string typed;
    for (const char* s = utf8; s < end;) {
        const size_t n = Utf8Length(s, (size_t)(end - s));
        if (n == 0) {   // a byte that starts no character is passed over
            ++s;
            continue;
        }
        if (!Control(s, n)) typed.append(s, n);
        s += n;
    }
    // Leaves before the erasure, so input of nothing but controls keeps the selection.
    if (typed.empty()) return false;
    const bool selected = cursor_ != anchor_;
    EraseSelection();
    // Measured after the erasure, so the replaced bytes count as room. With capacity 8 and "cd"
    // selected in "abcdef", 4 bytes remain and 3 are free.
    const size_t room = Limit() > text_.size() ? Limit() - text_.size() : 0;
    const size_t fits = CutOnCharacter(typed.data(), typed.size(), room);
    text_.insert(cursor_, typed, 0, fits);
    cursor_ += fits;
    anchor_ = cursor_;
    return selected || fits > 0;
}

// Steps down one byte at a time until it meets a lead byte: in "a" followed by C3 A9, 3 goes to 1.
// At 0 it stays there.
size_t LineEditor::Before(size_t at) const {
    while (at > 0 && Continuation((unsigned char)text_[--at])) {
    }
    return at;
}

size_t LineEditor::After(size_t at) const {
    if (at >= text_.size()) return text_.size();
    ++at;
    while (at < text_.size() && Continuation((unsigned char)text_[at])) ++at;
    return at;
}

// Words are parted by blanks, underscores (a name's blanks become
// underscores) and the other signs of ASCII; letters of other scripts belong
// to words.
bool LineEditor::Separator(size_t at) const {
    // Needs an offset below the text's size.
    const unsigned char c = (unsigned char)text_[at];
    return c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// As text fields go: back over the separators, then over the word.
size_t LineEditor::WordBefore(size_t at) const {
    while (at > 0 && Separator(Before(at))) at = Before(at);
    while (at > 0 && !Separator(Before(at))) at = Before(at);
    return at;
}

// Skips separators first, so the result is the end of a word: in "foo_bar baz" 0 goes to 3, and 3
// goes to 7.
size_t LineEditor::WordAfter(size_t at) const {
    while (at < text_.size() && Separator(at)) at = After(at);
    while (at < text_.size() && !Separator(at)) at = After(at);
    return at;
}

void LineEditor::MoveTo(size_t at, bool extend) {
    cursor_ = at;
    if (!extend) anchor_ = cursor_;
}

void LineEditor::EraseSelection() {
    const size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    // Both offsets are reset, because the one at the far end could now lie beyond the text.
    cursor_ = anchor_ = start;
}

void LineEditor::Left(bool extend, bool word) {
    // Closing a selection uses up the key press: with 2 to 5 selected the cursor lands on 2,
    // whichever end it was at. A word move starts from the cursor instead.
    if (!extend && cursor_ != anchor_ && !word) return MoveTo(SelectionStart(), false);
    MoveTo(word ? WordBefore(cursor_) : Before(cursor_), extend);
}

void LineEditor::Right(bool extend, bool word) {
    if (!extend && cursor_ != anchor_ && !word) return MoveTo(SelectionEnd(), false);
    MoveTo(word ? WordAfter(cursor_) : After(cursor_), extend);
}

void LineEditor::Home(bool extend) { MoveTo(0, extend); }
void LineEditor::End(bool extend) { MoveTo(text_.size(), extend); }

void LineEditor::SelectAll() {
    anchor_ = 0;
    cursor_ = text_.size();
}

void LineEditor::Place(size_t offset, bool extend) {
    if (offset > text_.size()) offset = text_.size();
    while (offset > 0 && offset < text_.size() && Continuation((unsigned char)text_[offset])) --offset;
    MoveTo(offset, extend);
}

void LineEditor::SelectWord(size_t offset) {
    Place(offset, false);
    // An offset at the end has no character of its own, so the last one is taken.
    if (cursor_ >= text_.size()) cursor_ = Before(cursor_);
    if (text_.empty()) return;
    const bool separators = Separator(cursor_);
    // Grows both ways while the characters are of the same kind: in "a, b" offset 1 selects 1 to
    // 3.
    size_t start = cursor_, end = After(cursor_);
    while (start > 0 && Separator(Before(start)) == separators) start = Before(start);
    while (end < text_.size() && Separator(end) == separators) end = After(end);
    anchor_ = start;
    cursor_ = end;
}

void LineEditor::Backspace(bool word) {
    // Without a selection the anchor moves to make one; at offset 0 it stays empty and nothing is
    // erased.
    if (cursor_ == anchor_) anchor_ = word ? WordBefore(cursor_) : Before(cursor_);
    EraseSelection();
}

void LineEditor::Delete(bool word) {
    if (cursor_ == anchor_) anchor_ = word ? WordAfter(cursor_) : After(cursor_);
    EraseSelection();
}

std::string LineEditor::Selected() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

std::string LineEditor::Cut() {
    std::string taken = Selected();
    EraseSelection();
    return taken;
}

}  // namespace plat
