/*
 * Maps each resource name to its sample rate, channel count, WAVE extras and the function that
 * renders it. The build tool walks the rows in order, calls a row's function with that row's rate,
 * and hands the take to WriteWave with the remaining fields.
 */
#include "sound_set.h"

#include "sound_recipes.h"

namespace {
// A row stores a plain function pointer that takes only a rate, so the note index is fixed as a
// template argument. It must stay within 0 to 12, because MakeNote indexes its array unchecked.
template <int Index>
Take Note(int rate) { return MakeNote(rate, Index); }

const WaveExtras kPlain{};
const WaveExtras kLoop{true, ""};
WaveExtras Named(const char* name) { return {false, name}; }
}  // namespace

const SoundRecipe kSoundSet[] = {
    {"MAIN.WAV", 22050, 2, {true, "Kelvora theme"}, MakeMain},
    {"AM.WAV", 22050, 1, kPlain, Note<0>},
    {"BM.WAV", 22050, 1, kPlain, Note<1>},
    {"C.WAV", 22050, 1, kPlain, Note<2>},
    {"D.WAV", 22050, 1, kPlain, Note<3>},
    {"E.WAV", 22050, 1, kPlain, Note<4>},
    {"F.WAV", 22050, 1, kPlain, Note<5>},
    {"G.WAV", 22050, 1, kPlain, Note<6>},
    {"A.WAV", 22050, 1, kPlain, Note<7>},
    {"B.WAV", 22050, 1, kPlain, Note<8>},
    {"CP.WAV", 22050, 1, kPlain, Note<9>},
    {"DP.WAV", 22050, 1, kPlain, Note<10>},
    {"EP.WAV", 22050, 1, kPlain, Note<11>},
    {"FP.WAV", 22050, 1, kPlain, Note<12>},
    {"MUDDY.WAV", 11025, 2, kLoop, MakeMuddy},
    {"EATEN.WAV", 11025, 2, Named("Eaten"), MakeEaten},
    {"BORN.WAV", 22050, 2, kPlain, MakeBorn},
    {"DIE.WAV", 11025, 2, Named("Die"), MakeDie},
    {"EAT.WAV", 22050, 1, kPlain, MakeEat},
    {"MAINVO.WAV", 11025, 2, Named("Back to the tank"), MakeMainVo},
    {"EDITMODE.WAV", 11025, 2, kPlain, MakeEditMode},
    {"FEED.WAV", 11025, 2, Named("Feed"), MakeFeed},
    {"PICTOBOOK.WAV", 11025, 2, kPlain, MakePictoBook},
    {"NEXTTANK.WAV", 11025, 2, Named("Next tank"), MakeNextTank},
    {"BRIO.WAV", 11025, 2, kPlain, MakeBrio},
    {"UNTITLED01.WAV", 11025, 2, {true, "Untitled 01"}, MakeUntitled},
    {"CAN.WAV", 11025, 2, kLoop, MakeCan},
    {"GM.WAV", 11025, 2, Named("G minor"), MakeGm},
};
// Worked out from the array, so adding a row needs no second edit.
const int kSoundSetCount = sizeof kSoundSet / sizeof kSoundSet[0];
