/*
 * Paints dialogs with PaintDialog and checks both the rectangles it reports and the pixels it
 * leaves. The patterns are loaded once for the whole suite, and the test that empties the table
 * loads them again for those that follow. Most pixel tests paint a view, copy the picture, change
 * one thing in the view and paint again. Each differing pixel is then sorted by whether it lies
 * where the change belongs, so a missing effect fails as surely as one that spills over.
 */
#include "views/dialog_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/dar_archive.h"
#include "gfx/gfx_state.h"
#include "gfx/text_font.h"
#include "platform/headless/headless.h"

namespace {
struct DialogPainterTest : ::testing::Test {
    // Runs once, before the first test of the suite, not before each. The load has to return the
    // same 698 it was asked for.
    static void SetUpTestSuite() {
        headless::Reset();
        ASSERT_EQ(PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr), 698);
    }
    static plat::DialogView Box(const char* text, int buttons) {
        plat::DialogView view;
        view.caption = "Feed";
        view.text = text;
        view.buttons = buttons;
        return view;
    }
    // A copy, one byte to a pixel, that stays as it was when the same picture is painted again.
    static std::vector<uint8_t> Pixels(const plat::DialogPicture& p) {
        return std::vector<uint8_t>(p.pixels, p.pixels + (size_t)p.width * p.height);
    }
    // A rectangle without area fails, so this also tells that a button is there at all. Touching
    // the right or bottom edge is allowed.
    static bool Inside(const plat::DialogRect& r, const plat::DialogPicture& p) {
        return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= p.width &&
               r.y + r.height <= p.height;
    }
};

TEST_F(DialogPainterTest, DeclinesUntilTheArchiveIsIn) {
    // With the table emptied PaintDialog has to return false rather than paint. The load further
    // down is needed by the later tests too, since the suite's set-up does not run again.
    PatFreeFrom(0);
    gfx.patterns = PatternTable{};
    plat::DialogPicture picture;
    EXPECT_FALSE(PaintDialog(Box("Are you sure to clean?", plat::BoxOkCancel), &picture));
    ASSERT_EQ(PatEntryDAR(0, 698, nullptr, "QUORVAN_DAR", "DAR", nullptr), 698);
    EXPECT_TRUE(PaintDialog(Box("Are you sure to clean?", plat::BoxOkCancel), &picture));
}

TEST_F(DialogPainterTest, BoxGrowsWithItsLinesAndPlacesItsButtonsInside) {
    plat::DialogPicture one, three;
    ASSERT_TRUE(PaintDialog(Box("Are you sure to FEED put this\n into the tank?", plat::BoxOkCancel), &one));
    const int oneHeight = one.height;
    // Three lines against the two of the first text, which is what the greater height is measured
    // on.
    ASSERT_TRUE(PaintDialog(Box("As the tank is full of substances,\n    you coudn't put this into the tank.\n"
                                "       Done: 3 / 10",
                                plat::BoxOk),
                            &three));
    EXPECT_GT(three.height, oneHeight);
    EXPECT_TRUE(Inside(three.ok, three));
    EXPECT_EQ(three.cancel.width, 0) << "a box with OK alone has no Cancel to click";
    // The longest line is wider than the narrowest box: the box widens to show it whole.
    EXPECT_GT(three.width, 240 + 2 * 16);

    plat::DialogPicture two;
    ASSERT_TRUE(PaintDialog(Box("Are you sure to clean?", plat::BoxOkCancel), &two));
    EXPECT_TRUE(Inside(two.ok, two));
    EXPECT_TRUE(Inside(two.cancel, two));
    // The edges may meet: OK ending at x 100 and Cancel starting at 100 passes.
    EXPECT_LE(two.ok.x + two.ok.width, two.cancel.x) << "OK and Cancel overlap";
    EXPECT_EQ(two.discard.width, 0) << "only the close box has Don't Save";
}

TEST_F(DialogPainterTest, TheCloseBoxShowsSaveDontSaveAndCancelInARow) {
    plat::DialogPicture box;
    ASSERT_TRUE(PaintDialog(Box("This world has not been saved.\nSave it before closing?", plat::BoxSaveDiscardCancel),
                            &box));
    for (const plat::DialogRect* r : {&box.ok, &box.discard, &box.cancel}) EXPECT_TRUE(Inside(*r, box));
    EXPECT_LE(box.ok.x + box.ok.width, box.discard.x);
    EXPECT_LE(box.discard.x + box.discard.width, box.cancel.x);
    EXPECT_EQ(box.ok.y, box.cancel.y);
    // Each button is drawn where it answers: pressing one changes nothing outside it.
    plat::DialogView view = Box("This world has not been saved.\nSave it before closing?", plat::BoxSaveDiscardCancel);
    // Painted again unpressed, from the very view that is pressed next, so that `pressed` is the
    // one difference between the two copies.
    ASSERT_TRUE(PaintDialog(view, &box));
    const std::vector<uint8_t> plain = Pixels(box);
    view.pressed = plat::AnswerDiscard;
    ASSERT_TRUE(PaintDialog(view, &box));
    const std::vector<uint8_t> pressed = Pixels(box);
    // Both flags are needed: a painter that ignored the press would leave `outside` false as well.
    bool inside = false, outside = false;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (plain[(size_t)y * box.width + x] != pressed[(size_t)y * box.width + x])
                (box.discard.Contains(x, y) ? inside : outside) = true;
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
}

TEST_F(DialogPainterTest, FieldShowsItsTextAndCursor) {
    plat::DialogView view;
    view.kind = plat::DialogText;
    view.caption = "Rename Creature";
    view.label = "Name";
    view.buttons = plat::BoxOkCancel;
    plat::DialogPicture picture;
    view.field = "";
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> empty = Pixels(picture);
    view.field = "Fish";
    view.cursor = 4;
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> typed = Pixels(picture);
    // The text stays "Fish" and the cursor goes from behind it to before it, so any difference
    // from `typed` is the cursor's.
    view.cursor = 0;
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> cursorHome = Pixels(picture);
    // Vectors of different sizes are unequal whatever they hold, so without this a box that merely
    // changed size would pass the next check.
    ASSERT_EQ(empty.size(), typed.size());
    EXPECT_NE(empty, typed);
    EXPECT_NE(typed, cursorHome);
    // Pressing a button changes how it is drawn, and only inside it.
    view.pressed = plat::AnswerOk;
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> pressed = Pixels(picture);
    bool changedInside = false, changedOutside = false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = (size_t)y * picture.width + x;
            // Compared with the picture whose cursor is at 0, since the cursor is still there when
            // OK is pressed.
            if (pressed[at] == cursorHome[at]) continue;
            (picture.ok.Contains(x, y) ? changedInside : changedOutside) = true;
        }
    EXPECT_TRUE(changedInside);
    EXPECT_FALSE(changedOutside);
}
// The pointer edits the field by whole characters: the painter tells where
// the cursor stands before each byte, a byte inside a character standing
// where that character starts, and draws the selection inside the field.
TEST_F(DialogPainterTest, FieldTellsWhereEachCharacterStandsAndShowsTheSelection) {
    plat::DialogView view;
    view.kind = plat::DialogText;
    view.caption = "Rename Tank";
    view.label = "TankName";
    view.buttons = plat::BoxOkCancel;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the b and e of "ber" would become part of \xBC.
    view.field = "\xC3\xBC" "ber\xE2\x82\xAC";   // "über€": 8 bytes, 5 characters
    // Cursor and anchor at the same byte select nothing, so the first picture is free of a
    // selection.
    view.cursor = view.anchor = 8;
    plat::DialogPicture picture;
    ASSERT_TRUE(PaintDialog(view, &picture));
    ASSERT_TRUE(Inside(picture.field, picture));
    ASSERT_NE(picture.fieldStops, nullptr);
    // Nine stops for eight bytes: one before each byte and one behind the last.
    const std::vector<int> stops(picture.fieldStops, picture.fieldStops + 9);
    EXPECT_TRUE(picture.field.Contains(stops[0], picture.field.y + 1));
    EXPECT_EQ(stops[1], stops[0]) << "inside the u with dots";
    // Bytes 0 and 1 are the first character, 2 to 4 are the letters b, e and r, and 5 to 7 are the
    // euro sign. The stops therefore grow at 2, 3, 4, 5 and 8 and stand still at 1, 6 and 7.
    for (int at : {2, 3, 4, 5}) EXPECT_GT(stops[at], stops[at - 1]) << at;
    EXPECT_EQ(stops[6], stops[5]);
    EXPECT_EQ(stops[7], stops[5]);
    EXPECT_GT(stops[8], stops[7]);
    int cx = 0, cy = 0;
    // The width is measured apart from the painter, so the stops have to agree with the font and
    // not just with each other.
    ASSERT_TRUE(TextExtent(TextSizeFor(16), view.field, 8, &cx, &cy));
    EXPECT_EQ(stops[8] - stops[0], cx);

    const std::vector<uint8_t> plain = Pixels(picture);
    // Only the anchor moves, which selects all 8 bytes; the cursor stays at the end and adds no
    // difference of its own.
    view.anchor = 0;
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> selected = Pixels(picture);
    bool inside = false, outside = false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (plain[(size_t)y * picture.width + x] != selected[(size_t)y * picture.width + x])
                (x >= stops[0] && x < stops[8] && picture.field.Contains(x, y) ? inside : outside) = true;
    EXPECT_TRUE(inside) << "the selection is drawn";
    EXPECT_FALSE(outside) << "the selection is drawn under its text only";

    // The picture still holds the field of the last painting, so this also shows that painting a
    // box resets it.
    ASSERT_TRUE(PaintDialog(Box("Are you sure to clean?", plat::BoxOkCancel), &picture));
    EXPECT_EQ(picture.field.width, 0) << "a box has no field";
    EXPECT_EQ(picture.fieldStops, nullptr);
}

TEST_F(DialogPainterTest, AFormStacksItsFieldsAboveTheButtonsAndMarksTheOneBeingEdited) {
    plat::DialogView view;
    view.kind = plat::DialogForm;
    view.caption = "Automatic Care";
    view.text = "Feeds a mix.";
    view.buttons = plat::BoxSaveDiscardCancel;
    view.fieldCount = 3;
    const char* labels[] = {"Mix", "Pellets", "Every (minutes)"};
    const char* texts[] = {"3", "20", "5"};
    for (int i = 0; i < 3; ++i) view.fieldLabels[i] = labels[i], view.fieldTexts[i] = texts[i];
    view.cursor = 1;
    plat::DialogPicture picture;
    ASSERT_TRUE(PaintDialog(view, &picture));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Inside(picture.fields[i], picture)) << i;
        if (i > 0) {
            EXPECT_GE(picture.fields[i].y, picture.fields[i - 1].y + picture.fields[i - 1].height) << i;
        }
    }
    EXPECT_LE(picture.fields[2].y + picture.fields[2].height, picture.ok.y);
    // The form has three fields, at 0 to 2, so index 3 is the first unused one.
    EXPECT_EQ(picture.fields[3].width, 0) << "no field past the form's count answers a click";
    const std::vector<uint8_t> first = Pixels(picture);

    // The focus moved from the first field to the third: only those two change.
    view.focusedField = 2;
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> third = Pixels(picture);
    // Allows two pixels around a field: one at x 100 and 50 wide takes in columns 98 to 151.
    auto near = [](const plat::DialogRect& r, int x, int y) {
        return x >= r.x - 2 && x < r.x + r.width + 2 && y >= r.y - 2 && y < r.y + r.height + 2;
    };
    bool inFirst = false, inThird = false, elsewhere = false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = (size_t)y * picture.width + x;
            if (first[at] == third[at]) continue;
            // A change in the middle field, beyond those margins, counts as elsewhere.
            if (near(picture.fields[0], x, y)) inFirst = true;
            else if (near(picture.fields[2], x, y)) inThird = true;
            else elsewhere = true;
        }
    EXPECT_TRUE(inFirst && inThird);
    EXPECT_FALSE(elsewhere);

    // The buttons' own labels are drawn in place of Save and Don't Save.
    view.okLabel = "Care On";
    view.discardLabel = "Care Off";
    ASSERT_TRUE(PaintDialog(view, &picture));
    const std::vector<uint8_t> labelled = Pixels(picture);
    bool inButtons = false, outside = false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = (size_t)y * picture.width + x;
            // The focus is still on the third field, so `third` is the picture to compare with.
            // Cancel is not among the accepted places: its label must not change.
            if (labelled[at] != third[at])
                (picture.ok.Contains(x, y) || picture.discard.Contains(x, y) ? inButtons : outside) = true;
        }
    EXPECT_TRUE(inButtons);
    EXPECT_FALSE(outside);
}

// A message wider than the program's window is wrapped into a box that fits
// it, between words and, for a path too long for a line, inside the word; no
// text reaches the box's margins.
TEST_F(DialogPainterTest, LongTextsWrapInsideABoxNoWiderThanTheWindow) {
    // The first text can be broken at its spaces alone; the second holds a path that has to be
    // split within the word.
    const char* texts[] = {
        "The world file /tmp/w.kva could not be loaded: the file ends in the middle of a creature record.",
        "The world file /home/someone/worlds/"
        "a-name-far-too-long-for-one-line-of-the-box-even-alone-on-it.kva could not be loaded: no such file.",
    };
    plat::DialogPicture oneLine;
    ASSERT_TRUE(PaintDialog(Box("Could not be loaded.", plat::BoxOk), &oneLine));
    const int oneLineHeight = oneLine.height;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        plat::DialogPicture p;
        ASSERT_TRUE(PaintDialog(Box(text, plat::BoxOk), &p));
        EXPECT_LE(p.width, 400);
        EXPECT_GE(p.height, oneLineHeight + 18) << "one line more at least";
        EXPECT_TRUE(Inside(p.ok, p));
        constexpr uint8_t kPaper = 245;
        int ink = 0;
        // Starts at row 22, so pixels of this value higher up are not held to the margins. In a
        // box 400 wide the allowed columns are 16 to 383.
        for (int y = 22; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.pixels[(size_t)y * p.width + x] == kPaper) {
                    ++ink;
                    EXPECT_TRUE(x >= 16 && x < p.width - 16) << x << "," << y;
                }
        // Without a least count the margin check would pass on a box in which no such pixel was
        // found.
        EXPECT_GT(ink, 400);
    }
}
}  // namespace
