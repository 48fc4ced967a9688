// The entries of the sprite archive by name: the archive's generator draws
// each picture into the entry named here, and the program draws it by the
// same name. The numbers read like a sheet 24 cells wide (entry n at row
// n / 24, column n % 24), which is why some groups step by 24.
// Entries not named here are drawn by nothing (they can still come up as
// start-up wallpaper tiles).
#pragma once

namespace sprite {

constexpr int kCount = 698;
constexpr int kSheetWidth = 24;
// The embedded resource that carries the archive.
constexpr const char* kArchiveResource = "QUORVAN_DAR";
constexpr const char* kArchiveResourceType = "DAR";

// The archive's colour table, which every pattern and the screen use; its
// image is a small emblem.
constexpr int kPalette = 0;
// The water: an opaque gradient stretched over the whole window.
constexpr int kWater = 1;
// An inset frame with a transparent middle, stretched behind panel contents.
constexpr int kPanelFrame = 3;
constexpr int kFloorPointer = 5;
// The software mouse pointer, its tip at the top-left pixel.
constexpr int kPointer = 7;

constexpr int kLoadButton = 17, kSaveButton = 18, kResetButton = 19;
// The tabs of the editor panel, each unselected and selected.
constexpr int kPlantsTab = 20, kPlantsTabSelected = 21;
constexpr int kStonesTab = 22, kStonesTabSelected = 23;
constexpr int kEnvironmentTab = 587, kEnvironmentTabSelected = 588;

// Blobs: entry c is the blob of the first style in colour-cube colour c
// (24 to 239), entry c + kBlobSecondStyle the blob of the second style.
constexpr int kFirstBlob = 24;
constexpr int kBlobColours = 216;   // one per colour of the 6 x 6 x 6 cube
constexpr int kBlobSecondStyle = kBlobColours;

// The control panel's tiles, 5 rows of 13 cut from one 416 x 160 picture.
constexpr int kPanelTileRows = 5, kPanelTileColumns = 13;
constexpr int PanelTile(int row, int column) { return 456 + kSheetWidth * row + column; }
// The start-up wallpaper picks any of these entries.
constexpr int kFirstWallpaperTile = 457, kWallpaperTileCount = 144;

// The 24 stones, 4 rows of 6 between the panel tiles; stone template t is
// row t / 6, column t % 6.
constexpr int kStoneRows = 4, kStoneColumns = 6;
constexpr int Stone(int row, int column) { return 469 + kSheetWidth * row + column; }

constexpr int kCreatureListButton = 475, kTankViewButton = 476;
constexpr int kPreviousButton = 477, kNextButton = 478, kFoodListButton = 479;
// Clean, release all and freeze all share it, their labels beside it.
constexpr int kSmallButton = 499;
// The two halves of an on/off switch: offering a state, or lit in it.
constexpr int kSwitchOfferOn = 500, kSwitchOfferOff = 501;
constexpr int kSwitchLitOn = 502, kSwitchLitOff = 503;
constexpr int kPlus = 523, kMinus = 547;
constexpr int kSmallPlus = 550, kSmallMinus = 551;
// The creature page's switch: "release" while frozen, "freeze" while active;
// the freeze button doubles as the frozen mark of the creature list.
constexpr int kReleaseButton = 524, kFreezeButton = 525;
// Display-only marks; the release mark doubles as the active mark of the list.
constexpr int kReleaseMark = 526, kFreezeMark = 527;
constexpr int kFeedButton = 548;
constexpr int kNewMixButton = 575;
constexpr int kRenameButton = 599;
constexpr int kEditorButton = 624;

// Per substance s, 0 to 9: its icon, its empty and its filled place.
constexpr int SubstanceIcon(int s) { return 565 + s; }
constexpr int EmptyPlace(int s) { return 576 + s; }
constexpr int FilledPlace(int s) { return 589 + s; }

// The tank editor: the ring under a dragged object and on its template, and
// the marker of the object nearest the pointer.
constexpr int kDragRing = 586;
constexpr int kNearestMarker = 625;

// The map: a cell of another tank, of the current tank.
constexpr int kOtherTankCell = 626, kCurrentTankCell = 627;
// The direction pad, direction d = +z, -z, +x, -x, +y, -y.
constexpr int MoveButton(int d) { return 630 + d; }
constexpr int CreateButton(int d) { return 636 + d; }
// The doors, one closed and one open on each wall.
enum DoorWall { kLeftWall, kRightWall, kTopWall, kBottomWall, kBackWall, kFrontWall };
constexpr int Door(int wall, bool open) { return 642 + 2 * wall + (open ? 1 : 0); }
// The automatic-tour switch: off (offering on), on (offering off).
constexpr int kTourOff = 654, kTourOn = 655;

// The start-up sequence: the two pieces of its grid, and the title.
constexpr int kGridLeftPiece = 658, kGridRightPiece = 659;
constexpr int kPortrait = 695;
// The tank seen from the front, opaque: it covers the water inside the tank.
constexpr int kTank = 696;
constexpr int kTitle = 697;

}  // namespace sprite
