// The archive's colour table, which becomes the screen's palette: the classic
// desktop static colours at 0-9 and 246-255, the 6 x 6 x 6 colour cube at
// 24-239, and our own water tints and panel tones in the free places.
#pragma once
#include <array>
#include <cstdint>

namespace art {

// 0x00RRGGBB per index.
using Palette = std::array<uint32_t, 256>;
const Palette& ArchivePalette();

// Cube index of levels 0..5 (clamped).
int Cube(int r, int g, int b);
int CubeLevel(int index, int channel);  // channel 0 red, 1 green, 2 blue
// The cube colour `steps` levels brighter (or darker when negative) per channel.
int CubeShift(int index, int steps);

namespace pal {
// Static colours used by name.
constexpr int kTransparent = 0;
constexpr int kDarkRed = 1, kDarkGreen = 2, kOlive = 3, kNavy = 4, kPurple = 5, kTeal = 6;
constexpr int kSilver = 7, kMoneyGreen = 8, kSkyBlue = 9;
constexpr int kCream = 246, kLightGrey = 247, kGrey = 248, kRed = 249, kLime = 250, kYellow = 251,
              kBlue = 252, kMagenta = 253, kCyan = 254, kWhite = 255;
// Opaque black is the cube's darkest corner: index 0 is transparent in sprites.
constexpr int kBlack = 24;
// Text colours of the views.
constexpr int kTextLight = 83, kTextSteel = 75;

// Water tints, dark (kWater) to light (kWater + kWaterTints - 1).
constexpr int kWater = 10, kWaterTints = 10;
// Panel and button tones (free places 20-23 and 240-245).
constexpr int kInk = 20;          // deepest shadow, outlines on the panel
constexpr int kPanelShadow = 21;  // recess floors
constexpr int kPanel = 22;        // the panel surface
constexpr int kPanelLift = 23;    // lit edge of the surface
constexpr int kPanelRim = 240;    // bright bevel edge
constexpr int kButtonDark = 241;  // button shadow side
constexpr int kButton = 242;      // button face
constexpr int kButtonLight = 243; // button lit side
constexpr int kGlint = 244;       // highlights
constexpr int kPaper = 245;       // light ink of words and icons on buttons
}  // namespace pal

}  // namespace art
