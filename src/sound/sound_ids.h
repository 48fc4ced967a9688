// The program's sounds by name: the number each is played by, and the WAVE
// resource it is loaded from. The sound set's generator writes one WAVE file
// per row of kSoundFiles, in this order, and the build embeds each under its
// name.
#pragma once

namespace sounds {

// The looping theme of the start-up sequence.
constexpr int kTheme = 0;
// A rising scale of soft struck notes, low A to high F: a touch between two
// creatures plays the note of its height in the tank.
constexpr int kFirstNote = 1, kNoteCount = 13;
// The looping murk of muddy water (also under the start-up sequence).
constexpr int kMuddy = 17;
constexpr int kEaten = 18;   // a creature eaten by another
constexpr int kBorn = 19;
constexpr int kDie = 20;
constexpr int kEat = 21;     // a pellet eaten
// The world is ready, and back to the tank view (also after a move into a new tank).
constexpr int kBackToTank = 22;
constexpr int kEditMode = 23;
constexpr int kFeed = 24;          // to the food list
constexpr int kPictureBook = 25;   // to the creature list
constexpr int kNextTank = 26;      // a creature gone out through a door
constexpr int kBrio = 27;          // the profile page
// The start-up sequence's two looping backgrounds.
constexpr int kStartUpDrone = 28, kStartUpCan = 29;
// Numbers from 0 to kNumberEnd - 1 are loaded (14, 15 and 16 stay empty).
constexpr int kNumberEnd = 30;

// A WAVE the program carries that no number plays.
constexpr int kNotLoaded = -1;

struct SoundFile {
    int number;
    const char* resource;
};
inline constexpr SoundFile kSoundFiles[] = {
    {kTheme, "MAIN.WAV"},
    {kFirstNote + 0, "AM.WAV"},
    {kFirstNote + 1, "BM.WAV"},
    {kFirstNote + 2, "C.WAV"},
    {kFirstNote + 3, "D.WAV"},
    {kFirstNote + 4, "E.WAV"},
    {kFirstNote + 5, "F.WAV"},
    {kFirstNote + 6, "G.WAV"},
    {kFirstNote + 7, "A.WAV"},
    {kFirstNote + 8, "B.WAV"},
    {kFirstNote + 9, "CP.WAV"},
    {kFirstNote + 10, "DP.WAV"},
    {kFirstNote + 11, "EP.WAV"},
    {kFirstNote + 12, "FP.WAV"},
    {kMuddy, "MUDDY.WAV"},
    {kEaten, "EATEN.WAV"},
    {kBorn, "BORN.WAV"},
    {kDie, "DIE.WAV"},
    {kEat, "EAT.WAV"},
    {kBackToTank, "MAINVO.WAV"},
    {kEditMode, "EDITMODE.WAV"},
    {kFeed, "FEED.WAV"},
    {kPictureBook, "PICTOBOOK.WAV"},
    {kNextTank, "NEXTTANK.WAV"},
    {kBrio, "BRIO.WAV"},
    {kStartUpDrone, "UNTITLED01.WAV"},
    {kStartUpCan, "CAN.WAV"},
    {kNotLoaded, "GM.WAV"},
};
constexpr int kSoundFileCount = sizeof kSoundFiles / sizeof kSoundFiles[0];

}  // namespace sounds
