/*
 * Holds the places of the on-screen controls and tests whether a point falls on one. SetUpLayout
 * copies two constant tables into the caller's LayoutTable, then works out the buttons and
 * templates that stand in grids. Drawing and HitTest read the same record, so a picture and its
 * click area move together. Several controls share one place and nothing here knows which is
 * shown, so whoever handles a click has to choose by the view's state.
 */
#include "views/layout.h"

#include <cmath>

#include "gfx/pattern_table.h"
#include "sim/sprite_ids.h"

// The click area is the middle hitWidth by hitHeight part of the picture as drawn. A pattern 64
// wide at scale 128 is drawn 32 wide; with hitWidth 0.5, left is x + 8 and right x + 24. The
// comparisons are strict, so px answers from x + 9 to x + 23. A record never filled keeps scale 0,
// which makes left equal right, and no point hits it.
int PlacedSprite::HitTest(int px, int py) const {
    const int w = PatternWidth(pattern), h = PatternHeight(pattern);
    double sx = ScaleX(), sy = ScaleY();
    int left = x + (int)std::floor((1 - hitWidth) * sx * 0.5 / 256 * w);
    int right = x + (int)std::floor((1 + hitWidth) * sx * 0.5 / 256 * w);
    int top = y + (int)std::floor((1 - hitHeight) * sy * 0.5 / 256 * h);
    int bottom = y + (int)std::floor((1 + hitHeight) * sy * 0.5 / 256 * h);
    return left < px && px < right && top < py && py < bottom;
}

namespace {
struct Fixed {
    Control record;
    int pattern, x, y, scale;
    float fw, fh;
};
// Rows at the same place are alternatives, such as Next and NewMix at (200, 405), of which the
// food list draws at most one; move them together.
const Fixed kFixed[] = {
    {Control::ResetCreatures, sprite::kResetButton, 96, 506, 256, 1, 0.25f},
    {Control::CreatureList, sprite::kCreatureListButton, 278, 501, 256, 1, 1},
    {Control::TankView, sprite::kTankViewButton, 278, 405, 256, 1, 1},
    {Control::Previous, sprite::kPreviousButton, 168, 405, 256, 1, 1},
    {Control::Next, sprite::kNextButton, 200, 405, 256, 1, 1},
    {Control::RedDown, sprite::kMinus, 168, 455, 128, 1, 1},
    {Control::RedUp, sprite::kPlus, 200, 455, 128, 1, 1},
    {Control::GreenDown, sprite::kMinus, 168, 475, 128, 1, 1},
    {Control::GreenUp, sprite::kPlus, 200, 475, 128, 1, 1},
    {Control::BlueDown, sprite::kMinus, 168, 495, 128, 1, 1},
    {Control::BlueUp, sprite::kPlus, 200, 495, 128, 1, 1},
    {Control::SubstancesOnLit, sprite::kSwitchLitOn, 66, 401, 256, 1, 0.5f},
    {Control::SubstancesOnButton, sprite::kSwitchOfferOn, 66, 401, 256, 1, 0.5f},
    {Control::SubstancesOffLit, sprite::kSwitchLitOff, 96, 401, 256, 1, 0.5f},
    {Control::SubstancesOffButton, sprite::kSwitchOfferOff, 96, 401, 256, 1, 0.5f},
    {Control::SaveWorld, sprite::kSaveButton, 324, 395, 320, 1, 0.25f},
    {Control::LoadWorld, sprite::kLoadButton, 324, 410, 320, 1, 0.25f},
    {Control::SaveGenomes, sprite::kSaveButton, 96, 482, 256, 1, 0.25f},
    {Control::LoadGenomes, sprite::kLoadButton, 96, 494, 256, 1, 0.25f},
    {Control::FoodList, sprite::kFoodListButton, 278, 469, 256, 1, 1},
    {Control::FeedOrAddMix, sprite::kFeedButton, 324, 80, 320, 1, 0.25f},
    {Control::FeedPlus10, sprite::kSmallPlus, 280, 89, 128, 0.5f, 1},
    {Control::FeedMinus10, sprite::kSmallMinus, 280, 101, 128, 0.5f, 1},
    {Control::NewMix, sprite::kNewMixButton, 200, 405, 256, 0.5f, 1},
    {Control::FeedPlus50, sprite::kSmallPlus, 280, 78, 128, 0.5f, 1},
    {Control::FeedMinus50, sprite::kSmallMinus, 280, 112, 128, 0.5f, 1},
    {Control::RenameCreature, sprite::kRenameButton, 240, 106, 256, 1, 1},
    {Control::ReleaseCreature, sprite::kReleaseButton, 277, 97, 256, 1, 0.5f},
    {Control::FreezeCreature, sprite::kFreezeButton, 277, 109, 256, 1, 0.5f},
    {Control::ActiveMark, sprite::kReleaseMark, 277, 97, 256, 1, 0.5f},
    {Control::FrozenMark, sprite::kFreezeMark, 277, 109, 256, 1, 0.5f},
    {Control::ReleaseAll, sprite::kSmallButton, 96, 471, 256, 1, 0.5f},
    {Control::FreezeAll, sprite::kSmallButton, 96, 483, 256, 1, 0.5f},
    {Control::CleanTank, sprite::kSmallButton, 96, 437, 256, 1, 0.25f},
    {Control::TankEditor, sprite::kEditorButton, 278, 437, 256, 1, 1},
    {Control::PlantsTabSelected, sprite::kPlantsTabSelected, 245, 466, 256, 1, 0.5f},
    {Control::PlantsTab, sprite::kPlantsTab, 245, 466, 256, 1, 0.5f},
    {Control::StonesTabSelected, sprite::kStonesTabSelected, 245, 450, 256, 1, 0.5f},
    {Control::StonesTab, sprite::kStonesTab, 245, 450, 256, 1, 0.5f},
    {Control::EnvironmentTabSelected, sprite::kEnvironmentTabSelected, 245, 434, 256, 1, 0.5f},
    {Control::EnvironmentTab, sprite::kEnvironmentTab, 245, 434, 256, 1, 0.5f},
    {Control::InfoOnLit, sprite::kSwitchLitOn, 66, 413, 256, 1, 0.5f},
    {Control::InfoOnButton, sprite::kSwitchOfferOn, 66, 413, 256, 1, 0.5f},
    {Control::InfoOffLit, sprite::kSwitchLitOff, 96, 413, 256, 1, 0.5f},
    {Control::InfoOffButton, sprite::kSwitchOfferOff, 96, 413, 256, 1, 0.5f},
    {Control::MapOnLit, sprite::kSwitchLitOn, 66, 425, 256, 1, 0.5f},
    {Control::MapOnButton, sprite::kSwitchOfferOn, 66, 425, 256, 1, 0.5f},
    {Control::MapOffLit, sprite::kSwitchLitOff, 96, 425, 256, 1, 0.5f},
    {Control::MapOffButton, sprite::kSwitchOfferOff, 96, 425, 256, 1, 0.5f},
    {Control::AutoMoveStop, sprite::kTourOn, 324, 440, 320, 1, 0.25f},
    {Control::AutoMoveStart, sprite::kTourOff, 324, 440, 320, 1, 0.25f},
    {Control::ProfileSpot, sprite::kPortrait, 4, 404, 256, 1, 1},
    {Control::RenameTank, sprite::kRenameButton, 245, 402, 256, 1, 1},
};

// The direction pad: for each wall a move button, and in its place a create
// button while the neighbour has no tank. Pad place k shows the move and
// create sprites k.
struct PadButton {
    Control move, create;
    int x, y;
    float fw, fh;
};
// The row order picks the pictures, since SetUpLayout passes the row number to the sprite
// functions. It runs z, x, y, unlike the wall numbers d in the header's MoveButton and
// CreateButton, which run x, y, z.
const PadButton kPad[] = {
    {Control::MoveZPlus, Control::CreateZPlus, 224, 456, 1, 0.5f},
    {Control::MoveZMinus, Control::CreateZMinus, 177, 469, 1, 0.5f},
    {Control::MoveXPlus, Control::CreateXPlus, 223, 469, 1, 0.5f},
    {Control::MoveXMinus, Control::CreateXMinus, 176, 456, 1, 0.5f},
    {Control::MoveYPlus, Control::CreateYPlus, 199, 432, 0.5f, 1},
    {Control::MoveYMinus, Control::CreateYMinus, 199, 493, 0.5f, 1},
};

// Leaves xScale and yScale alone: they count only when scale is -1, which no caller here passes.
void Set(PlacedSprite& s, int pattern, int x, int y, int scale, float fw, float fh) {
    s.pattern = pattern;
    s.x = x;
    s.y = y;
    s.scale = scale;
    s.hitWidth = fw;
    s.hitHeight = fh;
}
}  // namespace

void SetUpLayout(LayoutTable& table, const int* stonePatterns, const int* plantTemplateSlots) {
    for (const Fixed& f : kFixed) Set(table[f.record], f.pattern, f.x, f.y, f.scale, f.fw, f.fh);
    for (int k = 0; k < 6; ++k) {
        const PadButton& b = kPad[k];
        Set(table[b.move], sprite::MoveButton(k), b.x, b.y, 256, b.fw, b.fh);
        Set(table[b.create], sprite::CreateButton(k), b.x, b.y, 256, b.fw, b.fh);
    }
    for (int i = 0; i < kSubstanceCount; ++i) {
        // The steps of 150 and 12 match those of the food list's amounts, so the buttons stand on
        // either side of them. For i = 7, x is 150 and y is 47: minus at 179, plus at 291, the
        // amounts from 200.
        int x = 150 * (i / 5), y = 23 + 12 * (i % 5);
        PlacedSprite& plus = table[SubstancePlus(i)];
        PlacedSprite& minus = table[SubstanceMinus(i)];
        // Handing the record its own hitWidth keeps the value it had, 1 in a fresh table.
        Set(plus, sprite::kPlus, 141 + x, y, 128, plus.hitWidth, 1.0f);
        Set(minus, sprite::kMinus, 29 + x, y, 128, minus.hitWidth, 1.0f);
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Stone k and plant k share a cell, so a point there can hit both records. For k = 15,
            // r is 2 and c is 3, at (104, 472). Both arrays need 24 entries.
            int k = 6 * r + c;
            PlacedSprite& stone = table[StoneTemplate(k)];
            PlacedSprite& plant = table[PlantTemplate(k)];
            Set(stone, stonePatterns[k], 8 + 32 * c, 408 + 32 * r, 256, stone.hitWidth, 0.5f);
            Set(plant, plantTemplateSlots[k], 8 + 32 * c, 408 + 32 * r, 64, plant.hitWidth, 0.8f);
        }
    }
}
