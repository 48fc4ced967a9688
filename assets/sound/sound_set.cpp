/*
 * Ties each sound to its sample rate, channel count, loop flag and title, and to the recipe that
 * renders it at that rate.
 */
#include "sound_set.h"

#include "sound_recipes.h"

namespace {
// Binds the note index at compile time, since a table row holds a function that takes only the
// rate.
template <int Index>
Take Note(int rate) { return MakeNote(rate, Index); }

const WaveExtras kPlain{};
const WaveExtras kLoop{true, ""};
WaveExtras Named(const char* name) { return {false, name}; }
}  // namespace

// The loop flag must agree with the one its recipe passes to Take: the theme, MakeMuddy,
// MakeUntitled and MakeCan loop. Too few rows would still compile, leaving empty ones at the end.
const SoundRecipe kSoundSet[sounds::kSoundFileCount] = {
    {22050, 2, {true, "Kelvora theme"}, MakeMain},
    {22050, 1, kPlain, Note<0>},
    {22050, 1, kPlain, Note<1>},
    {22050, 1, kPlain, Note<2>},
    {22050, 1, kPlain, Note<3>},
    {22050, 1, kPlain, Note<4>},
    {22050, 1, kPlain, Note<5>},
    {22050, 1, kPlain, Note<6>},
    {22050, 1, kPlain, Note<7>},
    {22050, 1, kPlain, Note<8>},
    {22050, 1, kPlain, Note<9>},
    {22050, 1, kPlain, Note<10>},
    {22050, 1, kPlain, Note<11>},
    {22050, 1, kPlain, Note<12>},
    {11025, 2, kLoop, MakeMuddy},
    {11025, 2, Named("Eaten"), MakeEaten},
    {22050, 2, kPlain, MakeBorn},
    {11025, 2, Named("Die"), MakeDie},
    {22050, 1, kPlain, MakeEat},
    {11025, 2, Named("Back to the tank"), MakeMainVo},
    {11025, 2, kPlain, MakeEditMode},
    {11025, 2, Named("Feed"), MakeFeed},
    {11025, 2, kPlain, MakePictoBook},
    {11025, 2, Named("Next tank"), MakeNextTank},
    {11025, 2, kPlain, MakeBrio},
    {11025, 2, {true, "Untitled 01"}, MakeUntitled},
    {11025, 2, kLoop, MakeCan},
    {11025, 2, Named("G minor"), MakeGm},
};
