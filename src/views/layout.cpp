#include "views/layout.h"

#include <cmath>

#include "gfx/pattern_table.h"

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
const Fixed kFixed[] = {
    {Control::ResetCreatures, 19, 96, 506, 256, 1, 0.25f},
    {Control::CreatureList, 475, 278, 501, 256, 1, 1},
    {Control::TankView, 476, 278, 405, 256, 1, 1},
    {Control::Previous, 477, 168, 405, 256, 1, 1},
    {Control::Next, 478, 200, 405, 256, 1, 1},
    {Control::RedDown, 547, 168, 455, 128, 1, 1},
    {Control::RedUp, 523, 200, 455, 128, 1, 1},
    {Control::GreenDown, 547, 168, 475, 128, 1, 1},
    {Control::GreenUp, 523, 200, 475, 128, 1, 1},
    {Control::BlueDown, 547, 168, 495, 128, 1, 1},
    {Control::BlueUp, 523, 200, 495, 128, 1, 1},
    {Control::SubstancesOnLit, 502, 66, 401, 256, 1, 0.5f},
    {Control::SubstancesOnButton, 500, 66, 401, 256, 1, 0.5f},
    {Control::SubstancesOffLit, 503, 96, 401, 256, 1, 0.5f},
    {Control::SubstancesOffButton, 501, 96, 401, 256, 1, 0.5f},
    {Control::SaveWorld, 18, 324, 395, 320, 1, 0.25f},
    {Control::LoadWorld, 17, 324, 410, 320, 1, 0.25f},
    {Control::SaveGenomes, 18, 96, 482, 256, 1, 0.25f},
    {Control::LoadGenomes, 17, 96, 494, 256, 1, 0.25f},
    {Control::FoodList, 479, 278, 469, 256, 1, 1},
    {Control::FeedOrAddMix, 548, 324, 80, 320, 1, 0.25f},
    {Control::FeedPlus10, 550, 280, 89, 128, 0.5f, 1},
    {Control::FeedMinus10, 551, 280, 101, 128, 0.5f, 1},
    {Control::NewMix, 575, 200, 405, 256, 0.5f, 1},
    {Control::FeedPlus50, 550, 280, 78, 128, 0.5f, 1},
    {Control::FeedMinus50, 551, 280, 112, 128, 0.5f, 1},
    {Control::RenameCreature, 599, 240, 106, 256, 1, 1},
    {Control::ReleaseCreature, 524, 277, 97, 256, 1, 0.5f},
    {Control::FreezeCreature, 525, 277, 109, 256, 1, 0.5f},
    {Control::ActiveMark, 526, 277, 97, 256, 1, 0.5f},
    {Control::FrozenMark, 527, 277, 109, 256, 1, 0.5f},
    {Control::ReleaseAll, 499, 96, 471, 256, 1, 0.5f},
    {Control::FreezeAll, 499, 96, 483, 256, 1, 0.5f},
    {Control::CleanTank, 499, 96, 437, 256, 1, 0.25f},
    {Control::TankEditor, 624, 278, 437, 256, 1, 1},
    {Control::PlantsTabSelected, 21, 245, 466, 256, 1, 0.5f},
    {Control::PlantsTab, 20, 245, 466, 256, 1, 0.5f},
    {Control::StonesTabSelected, 23, 245, 450, 256, 1, 0.5f},
    {Control::StonesTab, 22, 245, 450, 256, 1, 0.5f},
    {Control::EnvironmentTabSelected, 588, 245, 434, 256, 1, 0.5f},
    {Control::EnvironmentTab, 587, 245, 434, 256, 1, 0.5f},
    {Control::MoveZPlus, 630, 224, 456, 256, 1, 0.5f},
    {Control::MoveZMinus, 631, 177, 469, 256, 1, 0.5f},
    {Control::MoveXPlus, 632, 223, 469, 256, 1, 0.5f},
    {Control::MoveXMinus, 633, 176, 456, 256, 1, 0.5f},
    {Control::MoveYPlus, 634, 199, 432, 256, 0.5f, 1},
    {Control::MoveYMinus, 635, 199, 493, 256, 0.5f, 1},
    {Control::InfoOnLit, 502, 66, 413, 256, 1, 0.5f},
    {Control::InfoOnButton, 500, 66, 413, 256, 1, 0.5f},
    {Control::InfoOffLit, 503, 96, 413, 256, 1, 0.5f},
    {Control::InfoOffButton, 501, 96, 413, 256, 1, 0.5f},
    {Control::MapOnLit, 502, 66, 425, 256, 1, 0.5f},
    {Control::MapOnButton, 500, 66, 425, 256, 1, 0.5f},
    {Control::MapOffLit, 503, 96, 425, 256, 1, 0.5f},
    {Control::MapOffButton, 501, 96, 425, 256, 1, 0.5f},
    {Control::CreateZPlus, 636, 224, 456, 256, 1, 0.5f},
    {Control::CreateZMinus, 637, 177, 469, 256, 1, 0.5f},
    {Control::CreateXPlus, 638, 223, 469, 256, 1, 0.5f},
    {Control::CreateXMinus, 639, 176, 456, 256, 1, 0.5f},
    {Control::CreateYPlus, 640, 199, 432, 256, 0.5f, 1},
    {Control::CreateYMinus, 641, 199, 493, 256, 0.5f, 1},
    {Control::AutoMoveStop, 655, 324, 440, 320, 1, 0.25f},
    {Control::AutoMoveStart, 654, 324, 440, 320, 1, 0.25f},
    {Control::ProfileSpot, 695, 4, 404, 256, 1, 1},
    {Control::RenameTank, 599, 245, 402, 256, 1, 1},
};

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
    for (int i = 0; i < kSubstanceCount; ++i) {
        int x = 150 * (i / 5), y = 23 + 12 * (i % 5);
        PlacedSprite& plus = table[SubstancePlus(i)];
        PlacedSprite& minus = table[SubstanceMinus(i)];
        Set(plus, 523, 141 + x, y, 128, plus.hitWidth, 1.0f);
        Set(minus, 547, 29 + x, y, 128, minus.hitWidth, 1.0f);
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            int k = 6 * r + c;
            PlacedSprite& stone = table[StoneTemplate(k)];
            PlacedSprite& plant = table[PlantTemplate(k)];
            Set(stone, stonePatterns[k], 8 + 32 * c, 408 + 32 * r, 256, stone.hitWidth, 0.5f);
            Set(plant, plantTemplateSlots[k], 8 + 32 * c, 408 + 32 * r, 64, plant.hitWidth, 0.8f);
        }
    }
}
