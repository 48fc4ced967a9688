/*
 * Paints a dialog box into 8-bit indexed pixels and reports where its buttons and fields lie, so
 * that the caller can show it and match the pointer to them. PaintDialog first measures, wrapping
 * the text and fixing the box's width and the height of each section, then sizes the buffer and
 * paints at the places it found. Drawing goes to one canvas kept between calls, because the result
 * merely points at its pixels, palette and cursor stops. The next painting overwrites them, so a
 * picture has to be used before another is asked for.
 */
#include "views/dialog_painter.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "platform/utf8_text.h"
#include "sim/sprite_ids.h"

namespace {
// The archive's panel colours (its palette keeps them at these indices).
constexpr int kInk = 20, kShadow = 21, kPanel = 22, kRim = 240;
constexpr int kButtonDark = 241, kButton = 242, kButtonLight = 243, kGlint = 244, kPaper = 245;
constexpr int kCaptionText = 83;   // the light blue of the panel's values
constexpr int kAlert = 249;        // the panel's warning red
constexpr int kSelection = kButton; // behind the selected part of the field

constexpr int kTitleScale = 176;   // the title picture at about two thirds of its size

constexpr int kTextHeight = 16, kLineStep = 18;
constexpr int kMargin = 16, kCaptionHeight = 22, kGap = 10;
// kMinWidth counts the contents alone; with a margin on either side the narrowest box is 272 wide.
constexpr int kButtonWidth = 76, kButtonHeight = 24, kFieldHeight = 24, kFieldWidth = 300, kMinWidth = 240;
constexpr int kFormFieldWidth = 90, kFormRowStep = kFieldHeight + 8;
// No box is wider than the program's window, with a little of the window
// left on either side.
constexpr int kMaxWidth = 380, kMaxContentWidth = kMaxWidth - 2 * kMargin;

struct DialogCanvas {
    std::vector<uint8_t> pixels;
    uint32_t palette[256] = {};
    // Points into `pixels`, so it has to be set again whenever that vector is resized.
    DrawTarget target{};
    std::vector<int> fieldStops;
};
DialogCanvas canvas;

// Cut to the canvas by hand, since memset would run on into the next row or past the buffer: x -2
// with width 10 paints columns 0 to 7. The target's clip rectangle is not looked at, so callers
// painting inside a field cut to it themselves.
void Fill(int x, int y, int width, int height, int colour) {
    const DrawTarget& t = canvas.target;
    const int left = std::max(x, 0), right = std::min(x + width, t.width);
    for (int row = std::max(y, 0); row < std::min(y + height, t.height); ++row)
        if (right > left) std::memset(t.base + (size_t)row * t.step + left, colour, right - left);
}

// The lines lie within the given rectangle; a ring around a control therefore passes one that
// starts 2 earlier and is 4 larger each way.
void Outline(int x, int y, int width, int height, int colour) {
    Fill(x, y, width, 1, colour);
    Fill(x, y + height - 1, width, 1, colour);
    Fill(x, y, 1, height, colour);
    Fill(x + width - 1, y, 1, height, colour);
}

void Picture(const DrawTarget& target, int pattern, int x, int y, int xScale, int yScale) {
    PatternDraw d{};
    d.pattern = pattern;
    d.x = x;
    d.y = y;
    // 256 is full size; at that scale both ways the draw stays a plain copy with no flags.
    if (xScale != 256 || yScale != 256) {
        d.flags = DrawScaledCopy;
        d.xScale = xScale;
        d.yScale = yScale;
    }
    PatDraw(&target, &d);
}

// A failed measurement counts as 0 like an empty text, and Wrap then takes the line as fitting.
int TextWidth(const std::string& text) {
    int cx = 0, cy = 0;
    if (text.empty() || !TextExtent(TextSizeFor(kTextHeight), text.c_str(), (int)text.size(), &cx, &cy)) return 0;
    return cx;
}

// A line of text with its cell's top-left at (x, y), inside `target`'s clip.
void Text(const DrawTarget& target, int x, int y, const std::string& text, int colour) {
    if (text.empty()) return;
    const int n = TextToPattern(TextSizeFor(kTextHeight), text.c_str(), colour);
    if (n >= 0) Picture(target, n, x, y, 256, 256);
}

// Empty lines are kept: "a\n\nb" gives three lines, and a newline at the end adds an empty last
// one. Null or empty text gives no lines at all, which PaintDialog uses to leave out gaps.
std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines;
    if (!text || !*text) return lines;
    for (const char* at = text;;) {
        const char* end = std::strchr(at, '\n');
        lines.push_back(std::string(at, end ? end - at : std::strlen(at)));
        if (!end) break;
        at = end + 1;
    }
    return lines;
}

// The longest start of `word` that fits `width` after `lead`, at least one byte.
size_t FittingPart(const std::string& lead, const std::string& word, int width) {
    // Only between characters: never before a UTF-8 continuation byte.
    auto between = [&](size_t n) { return n >= word.size() || ((unsigned char)word[n] & 0xC0) != 0x80; };
    // Shrinks from the whole word a byte at a time, passing over lengths that would split a
    // character. If even the first character is too wide, the length falls to 1 and the second
    // loop grows it to that character's end, so a three-byte character comes back as 3.
    size_t n = word.size();
    while (n > 1 && (!between(n) || TextWidth(lead + word.substr(0, n)) > width)) --n;
    while (n < word.size() && !between(n)) ++n;
    return n;
}

// A line too wide for the box is broken between words, and a word too wide
// for a line of its own between characters; each piece keeps the line's
// indent.
void Wrap(const std::string& line, int width, std::vector<std::string>* out) {
    if (TextWidth(line) <= width) {
        out->push_back(line);
        return;
    }
    const size_t start = line.find_first_not_of(' ');
    // In a line of spaces alone the search finds nothing, and the whole line counts as indent.
    const std::string indent = line.substr(0, start == std::string::npos ? line.size() : start);
    std::string current = indent;
    bool holdsWord = false;
    // Reading by words turns a run of spaces inside a broken line into one; a line that fits was
    // passed on above with its spacing untouched.
    std::istringstream words(line.substr(indent.size()));
    for (std::string word; words >> word;) {
        const std::string joined = current + (holdsWord ? " " : "") + word;
        if (TextWidth(joined) <= width) {
            current = joined;
            holdsWord = true;
            continue;
        }
        // Before the first word `current` holds only the indent, and pushing it would leave a
        // blank line above a word that is itself too wide.
        if (holdsWord) out->push_back(current);
        // Cuts full lines off a word too long for one. What remains starts the next line, where
        // the following words may still join it.
        while (TextWidth(indent + word) > width) {
            const size_t n = FittingPart(indent, word, width);
            out->push_back(indent + word.substr(0, n));
            word.erase(0, n);
        }
        current = indent + word;
        holdsWord = true;
    }
    if (holdsWord) out->push_back(current);
}

void Button(const plat::DialogView& view, const plat::DialogRect& r, int answer, const char* label) {
    // While pressed, the light and dark edges change places and the label moves 1 pixel right and
    // down, so the button looks pushed in.
    const bool pressed = view.pressed == answer;
    if (view.focused == answer) Outline(r.x - 2, r.y - 2, r.width + 4, r.height + 4, kGlint);
    Fill(r.x, r.y, r.width, r.height, pressed ? kButtonDark : kButton);
    Fill(r.x, r.y, r.width, 1, pressed ? kInk : kButtonLight);
    Fill(r.x, r.y, 1, r.height, pressed ? kInk : kButtonLight);
    Fill(r.x, r.y + r.height - 1, r.width, 1, pressed ? kButtonLight : kInk);
    Fill(r.x + r.width - 1, r.y, 1, r.height, pressed ? kButtonLight : kInk);
    const int shift = pressed ? 1 : 0;
    Text(canvas.target, r.x + (r.width - TextWidth(label)) / 2 + shift, r.y + (r.height - kTextHeight) / 2 + shift - 1,
         label, kPaper);
}

// A field's box, and the target that clips its text inside the rim.
DrawTarget FieldFrame(int x, int y, int width) {
    Fill(x, y, width, kFieldHeight, kInk);
    Outline(x, y, width, kFieldHeight, kRim);
    // A copy with a narrower clip over the same pixels: drawing through it is cut at the rim,
    // drawing on the canvas is not.
    DrawTarget inside = canvas.target;
    inside.clipLeft = x + 3;
    inside.clipTop = y + 2;
    inside.clipRight = x + width - 3;
    inside.clipBottom = y + kFieldHeight - 2;
    return inside;
}

// The field with its text scrolled so that the cursor stays in sight, the
// selection behind its text. Where the cursor would stand before each byte is
// kept for the pointer.
void Field(const plat::DialogView& view, int x, int y, int width, plat::DialogPicture* out) {
    const DrawTarget inside = FieldFrame(x, y, width);
    const std::string field = view.field ? view.field : "";
    // A byte inside a character stands where that character starts.
    std::vector<int>& stops = canvas.fieldStops;
    // One stop for each byte and one for the end, so a cursor after the last byte, or in an empty
    // field, has a stop too.
    stops.assign(field.size() + 1, 0);
    // With a two-byte character 9 wide and then a letter 8 wide, the stops become 0, 0, 9, 17. The
    // loop relies on NextCharacter taking at least one byte and no more than are left.
    for (size_t at = 0, advance = 0; at < field.size();) {
        char32_t ignored;
        const size_t n = plat::NextCharacter(field.data() + at, field.size() - at, &ignored);
        for (size_t k = 0; k < n; ++k) stops[at + k] = (int)advance;
        advance += TextWidth(field.substr(at, n));
        at += n;
        stops[at] = (int)advance;
    }
    // Both are used as indexes into the stops, so positions past the text are pulled back to its
    // end.
    const size_t cursor = std::min(view.cursor, field.size()), anchor = std::min(view.anchor, field.size());
    const int cursorAt = stops[cursor];
    const int room = width - 10;
    // In a field 300 wide the room is 290. A cursor at 350 scrolls the text by 60 and stands at x
    // + 295, just within the clip; up to 290 nothing scrolls.
    const int scroll = std::max(0, cursorAt - room);
    const int textX = x + 5 - scroll, textY = y + (kFieldHeight - kTextHeight) / 2 - 1;
    // From here the stops are places in the box, no longer distances from the text's start.
    // cursorAt was read before this, which is why textX is still added to it below.
    for (int& stop : stops) stop += textX;
    if (anchor != cursor) {
        const int from = stops[std::min(anchor, cursor)], to = stops[std::max(anchor, cursor)];
        const int left = std::max(from, inside.clipLeft), right = std::min(to, inside.clipRight);
        if (right > left) Fill(left, y + 3, right - left, kFieldHeight - 6, kSelection);
    }
    Text(inside, textX, textY, field, kPaper);
    Fill(textX + cursorAt, y + 4, 1, kFieldHeight - 8, kGlint);
    out->field = {x, y, width, kFieldHeight};
    out->fieldStops = stops.data();
}

// A form's field: its text, and the cursor and the selection while it is the
// field edited.
void FormFieldBox(const char* text, size_t cursor, size_t anchor, bool focused, int x, int y, int width) {
    const DrawTarget inside = FieldFrame(x, y, width);
    const std::string field = text ? text : "";
    // Measured directly instead of through stops, since the picture reports cursor stops only for
    // the single text field.
    const int cursorAt = TextWidth(field.substr(0, std::min(cursor, field.size())));
    // Each form field is handed the same cursor and anchor, but they belong to the focused one;
    // the others show their text from its start, with no cursor or selection.
    const int scroll = focused ? std::max(0, cursorAt - (width - 10)) : 0;
    const int textX = x + 5 - scroll, textY = y + (kFieldHeight - kTextHeight) / 2 - 1;
    if (focused && anchor != cursor) {
        const int anchorAt = TextWidth(field.substr(0, std::min(anchor, field.size())));
        const int left = std::max(textX + std::min(anchorAt, cursorAt), inside.clipLeft);
        const int right = std::min(textX + std::max(anchorAt, cursorAt), inside.clipRight);
        // If cursor and anchor both lie past the end, they are cut to the same place and nothing
        // is filled.
        if (right > left) Fill(left, y + 3, right - left, kFieldHeight - 6, kSelection);
    }
    Text(inside, textX, textY, field, kPaper);
    if (focused) Fill(textX + cursorAt, y + 4, 1, kFieldHeight - 8, kGlint);
}
}  // namespace

bool PaintDialog(const plat::DialogView& view, plat::DialogPicture* out) {
    const RgbQuad* colours = PatColours(sprite::kPalette);
    // Checked before anything is written, so on false both the caller's picture and the canvas are
    // as they were.
    if (!out || !colours || PatternWidth(sprite::kPanelFrame) <= 0 || !TextSizeFor(kTextHeight)) return false;

    // Only a text dialog sets these two; clearing them keeps a reused picture from showing the
    // field of an earlier dialog.
    out->field = plat::DialogRect{};
    out->fieldStops = nullptr;
    std::vector<std::string> lines;
    // Wrapped to the widest contents allowed, as the final width is not known yet; the box is then
    // made only as wide as the resulting lines need.
    for (const std::string& line : Lines(view.text)) Wrap(line, kMaxContentWidth, &lines);
    const std::string caption = view.caption ? view.caption : "", label = view.label ? view.label : "";
    const bool about = view.kind == plat::DialogAbout, text = view.kind == plat::DialogText;
    const bool form = view.kind == plat::DialogForm;
    // The count also bounds the writes to out->fields, so it must not exceed kMostFormFields.
    const int fieldCount = form ? std::clamp(view.fieldCount, 0, plat::kMostFormFields) : 0;
    int labelsWidth = 0;
    for (int i = 0; i < fieldCount; ++i)
        labelsWidth = std::max(labelsWidth, TextWidth(view.fieldLabels[i] ? view.fieldLabels[i] : ""));
    // Without the title picture an about box is still painted, just with no room kept for it.
    const bool titled = about && PatternWidth(sprite::kTitle) > 0;
    const int titleWidth = titled ? PatternWidth(sprite::kTitle) * kTitleScale / 256 : 0;
    const int titleHeight = titled ? PatternHeight(sprite::kTitle) * kTitleScale / 256 : 0;
    const int buttonCount = view.buttons == plat::BoxSaveDiscardCancel ? 3 : view.buttons == plat::BoxOkCancel ? 2 : 1;
    // Three buttons take 3 * 76 + 2 * 10 = 248, a little more than kMinWidth, so they can set the
    // width.
    const int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kGap;
    int contentWidth = std::max({kMinWidth, titleWidth, TextWidth(caption) + 28, buttonsWidth});
    for (const std::string& line : lines) contentWidth = std::max(contentWidth, TextWidth(line));
    if (text) contentWidth = std::max({contentWidth, kFieldWidth, TextWidth(label)});
    if (form) contentWidth = std::max(contentWidth, labelsWidth + kGap + kFormFieldWidth);
    // Comes last so that it overrules each measure above. The message lines were already broken to
    // this limit; a caption or label was not.
    contentWidth = std::min(contentWidth, kMaxContentWidth);

    const int width = contentWidth + 2 * kMargin;
    // From here y runs down the box and each section notes its top. A message of two lines with OK
    // alone: lines at 38, buttons at 38 + 36 + 14 = 88, height 88 + 24 + 16 = 128.
    int y = kCaptionHeight + kMargin;
    const int titleY = y;
    if (titled) y += titleHeight + kGap;
    const int linesY = y;
    y += (int)lines.size() * kLineStep;
    // The label takes the line above the field, so the field starts one line step further down.
    const int fieldY = y + kLineStep;
    if (text) y += kLineStep + kFieldHeight;
    const int formY = y + (lines.empty() ? 0 : kGap);
    if (form) y = formY + fieldCount * kFormRowStep;
    // With no lines, field or form, the gap already added under the title is enough.
    const int buttonsY = y + (lines.empty() && !text && !form ? 0 : kGap + 4);
    const int height = buttonsY + kButtonHeight + kMargin;

    canvas.pixels.assign((size_t)width * height, kPanel);
    canvas.target = DrawTarget{width, height, canvas.pixels.data(), 0, width, 0, 0, width, height};
    // Packed with red highest and blue lowest: full red becomes 0xFF0000.
    for (int i = 0; i < 256; ++i)
        canvas.palette[i] = (uint32_t)colours[i].red << 16 | (uint32_t)colours[i].green << 8 | colours[i].blue;

    // The panel's inset frame behind the contents, the caption strip above.
    Picture(canvas.target, sprite::kPanelFrame, 4, kCaptionHeight + 4, (width - 8) * 256 / 32,
            (height - kCaptionHeight - 8) * 256 / 32);
    Fill(0, 0, width, kCaptionHeight, view.icon == plat::IconError ? kAlert : kShadow);
    Fill(0, kCaptionHeight - 1, width, 1, kRim);
    // The sprite that supplies the colours also serves as the caption's small picture, at half
    // size.
    Picture(canvas.target, sprite::kPalette, 3, 3, 128, 128);
    Text(canvas.target, 24, (kCaptionHeight - kTextHeight) / 2 - 1, caption,
         view.icon == plat::IconError ? kPaper : kCaptionText);
    // Drawn after the caption strip, which is filled from edge to edge and would cover the outline
    // there.
    Outline(0, 0, width, height, kRim);

    if (titled) Picture(canvas.target, sprite::kTitle, (width - titleWidth) / 2, titleY, kTitleScale, kTitleScale);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The about box centres its lines under the title; a message keeps the
        // indents its text was written with.
        const int x = about ? (width - TextWidth(lines[i])) / 2 : kMargin;
        Text(canvas.target, x, linesY + (int)i * kLineStep, lines[i], kPaper);
    }
    if (text) {
        Text(canvas.target, kMargin, fieldY - kLineStep, label, kCaptionText);
        Field(view, kMargin, fieldY, contentWidth, out);
    }
    // All places are emptied first, so those past fieldCount, or of a dialog that is no form, hold
    // empty rectangles.
    for (int i = 0; i < plat::kMostFormFields; ++i) out->fields[i] = plat::DialogRect{};
    for (int i = 0; i < fieldCount; ++i) {
        // Each label at the left of its row, the fields in a column after the widest.
        const int rowY = formY + i * kFormRowStep, fieldX = kMargin + labelsWidth + kGap;
        const bool focused = view.focusedField == i;
        Text(canvas.target, kMargin, rowY + (kFieldHeight - kTextHeight) / 2 - 1,
             view.fieldLabels[i] ? view.fieldLabels[i] : "", kCaptionText);
        FormFieldBox(view.fieldTexts[i], view.cursor, view.anchor, focused, fieldX, rowY, kFormFieldWidth);
        if (focused) Outline(fieldX - 2, rowY - 2, kFormFieldWidth + 4, kFieldHeight + 4, kGlint);
        out->fields[i] = {fieldX, rowY, kFormFieldWidth, kFieldHeight};
    }

    // The buttons side by side, centred: OK (or Save), then Don't Save, then Cancel.
    out->ok = out->cancel = out->discard = plat::DialogRect{};
    // Three buttons in a box 280 wide start at 16, 102 and 188, and the last ends at 264, 16 short
    // of the right edge.
    const int left = (width - buttonsWidth) / 2, step = kButtonWidth + kGap;
    out->ok = {left, buttonsY, kButtonWidth, kButtonHeight};
    // A label from the caller comes first; otherwise the first button reads Save among three and
    // OK in the other cases.
    Button(view, out->ok, plat::AnswerOk, view.okLabel ? view.okLabel : buttonCount == 3 ? "Save" : "OK");
    if (buttonCount == 3) {
        out->discard = {left + step, buttonsY, kButtonWidth, kButtonHeight};
        Button(view, out->discard, plat::AnswerDiscard, view.discardLabel ? view.discardLabel : "Don't Save");
    }
    if (buttonCount >= 2) {
        // Cancel takes the last place: second of two, or third after the discard button.
        out->cancel = {left + (buttonCount - 1) * step, buttonsY, kButtonWidth, kButtonHeight};
        Button(view, out->cancel, plat::AnswerCancel, "Cancel");
    }

    out->width = width;
    out->height = height;
    out->pixels = canvas.pixels.data();
    out->palette = canvas.palette;
    out->caption = {0, 0, width, kCaptionHeight};
    return true;
}
