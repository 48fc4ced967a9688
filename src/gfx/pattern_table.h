// Numbered image slots and sprite drawing. Every image the program draws lives
// in one of 1280 pattern slots, kept as transparent-run rows (what PatDraw
// reads) and, while it is being drawn into, as a plain bottom-up 8-bit DIB.
#pragma once
#include <cstdint>

// ---- Bitmap records ---------------------------------------------------------
// Laid out byte for byte like the classic device-independent bitmap records, so
// a header block (40 bytes + 256 colours = 1064 bytes) can go to the clipboard
// as it stands.
struct RgbQuad {
    uint8_t blue, green, red, reserved;
};
struct BitmapInfoHeader {
    uint32_t size;          // 40
    int32_t width;
    int32_t height;         // positive = bottom-up
    uint16_t planes;        // 1
    uint16_t bitCount;      // 8
    uint32_t compression;   // 0 = plain pixels
    uint32_t imageSize;
    int32_t xPixelsPerMetre, yPixelsPerMetre;
    uint32_t coloursUsed, coloursImportant;
};
static_assert(sizeof(RgbQuad) == 4 && sizeof(BitmapInfoHeader) == 40);

constexpr int kHeaderBlockBytes = 40 + 256 * 4;   // header and colours of an own slot
constexpr int kPatternSlots = 1280;
constexpr int kPatternSources = 32;

// ---- Slots and where their memory comes from -------------------------------
enum PatSourceKind : int {
    SourceOwnMemory = 0,   // header, DIB and rows allocated here, freed with the slot
    SourceArchive = 2,     // header and rows point into an archive held in memory
};

struct PatSource {
    int refCount;          // slots that refer to this record
    int kind;              // PatSourceKind
    const void* resource;  // the resource the archive was found as, or null
    const uint8_t* base;   // the archive's first byte
};

struct PatternSlot {
    // Header block: a 4-byte size word followed, at header + that size, by 256
    // colours. Non-null means the slot is in use. For an archive slot it points
    // into the archive, which is never written.
    uint8_t* header;
    uint8_t* rows;        // transparent-run rows, bottom row first, or null
    uint8_t* dib;         // bottom-up DIB pixels, or null
    uint16_t source;      // index into PatternTable::sources
    int16_t width, height;
    int16_t top;          // first image row inside the stored rows, from the top
    int16_t bufferRows;   // rows stored
    int16_t hotX, hotY;   // image pixel placed at the draw position
    int32_t pitch;        // bytes per run row, a multiple of 4
    int32_t key;          // transparent index; negative = every row one opaque run
    void* surface;        // full-screen copy, or null
    const char* name;     // the entry's name inside the archive, or null
};

// The pattern slots and their sources; a test resets them in one line (after
// PatFreeFrom(0) has returned the memory).
struct PatternTable {
    PatternSlot slots[kPatternSlots] = {};
    int slotCount = 0;        // 1 + highest slot in use, 0 when none
    PatSource sources[kPatternSources] = {{0, SourceOwnMemory, nullptr, nullptr}};
    int sourceCount = 1;      // 1 + highest record in use, never below 1
    // The stamp of each slot's last change of rows or placement, so that what
    // was drawn ahead from a slot can tell that it is out of date.
    uint64_t changes[kPatternSlots] = {};
};

// Marks what was drawn ahead from the slot as out of date.
void PatChanged(int slot);

// The colour table of a slot in use (header + the header's first 32-bit word).
const RgbQuad* PatColours(int slot);
// The slot's record when it is in use, else null.
PatternSlot* PatSlotInUse(int slot);
// A pattern's size, 0 for a slot not in use.
int PatternWidth(int pattern);
int PatternHeight(int pattern);

// ---- Drawing ------------------------------------------------------------------
// Where drawing lands: pixel (x, y) is at base + offset + y * step + x, and only
// the clip rectangle (right and bottom exclusive) is touched. Describes a slot
// opened for drawing as well as the screen's back buffer.
struct DrawTarget {
    int32_t width, height;
    uint8_t* base;
    int32_t offset;       // bytes from base to row 0
    int32_t step;         // bytes from a row to the row below it (negative when bottom-up)
    int32_t clipLeft, clipTop, clipRight, clipBottom;
};

// Flags of a draw. The low six bits choose the blitter: bit 0 mirror, bit 1
// horizontal scale, bits 2-4 kind (0 = copy), bit 5 enlarge with gaps.
enum PatDrawFlags : uint32_t {
    DrawMirror = 0x1,
    DrawScaleX = 0x2,
    DrawKindBits = 0x1C,           // blitter kind, bits 2-4
    DrawKindStipple = 0x0C,        // kind 3
    DrawGapEnlarge = 0x20,
    DrawBlitterBits = 0x3F,        // index into the blitter table
    DrawUpsideDown = 0x80,
    DrawScaleY = 0x100,            // row mode 1
    DrawWaveX = 0x200,             // row mode 2 (3 with DrawScaleY)
    DrawWaveY = 0x400,             // row mode 4 (5 with DrawScaleY)
    DrawWaveBits = 0x600,
    DrawRowModeBits = 0x700,
    DrawScaledCopy = 0x102,
    DrawScaledCopyUpsideDown = 0x182,
};

// How a draw walks its rows: bits 8-10 of the flags.
enum RowMode : int {
    RowsPlain = 0,
    RowsScaled = 1,                // vertical scale by yScale
    RowsWaveX = 2,                 // horizontal wave
    RowsWaveXStretched = 3,
    RowsWaveY = 4,                 // vertical wave
    RowsWaveYStretched = 5,
    RowsNone = 6,                  // draws nothing
    RowsStretchedWithGaps = 7,
};
constexpr int kRowModeShift = 8;
constexpr RowMode RowModeOf(uint32_t flags) { return RowMode((flags & DrawRowModeBits) >> kRowModeShift); }

struct PatternDraw {
    uint32_t flags;
    int32_t pattern;
    int32_t x, y;             // where the hot spot goes
    int32_t xScale, yScale;   // 1/256, read with DrawScaleX / DrawScaleY
    int32_t wavePeriod;       // negative: magnitude, and the horizontal amplitude flips every row
    int32_t waveAmplitude;    // low byte, signed; 0 switches the horizontal wave off
    int32_t wavePhase;
    const uint8_t* table;     // lookup table of the table-driven blitter kinds
    uint32_t stipple;         // 8 x 4 pattern; 0xFFFFFFFF = solid
};

// The block PatDraw fills for a blitter.
struct BlitParams {
    int32_t x, y;             // left and top of the placed image (the row's left in wave modes)
    int32_t pattern;
    int32_t xScale, yScale;
    const uint8_t* table;
    int32_t width;            // visible columns of the current row
    int32_t rows;             // rows to draw; the blitter counts it down to 0
    const uint8_t* src;       // current run row
    uint8_t* dst;             // destination of the leftmost visible column
    int32_t dstStep, srcStep; // added after each row
    int32_t clipLeft;         // image columns hidden left of the span, in destination pixels
    int32_t clipRight;        // the same on the right
    int32_t clippedRows;      // destination rows hidden where drawing starts
    int32_t scratch1, scratch2;
    uint32_t stipple;         // low byte = mask of the current row
    // Rows shrunk in one call: after each row the source also moves carryStep
    // bytes whenever rowSlack, less rowCarry, falls below 0 (rowScale is then
    // added back). All 0, as a zeroed block has them, moves by srcStep alone.
    int32_t carryStep, rowSlack, rowCarry, rowScale;
};

typedef void (*Blitter)(BlitParams* p);
struct BlitterTable {
    Blitter entries[64];
};
extern const BlitterTable blitterTable;

// 128 * sin(2 pi i / 256), truncated and held to -127..127.
extern const int8_t SineTable[256];

// ---- Operations ---------------------------------------------------------------
void PatDraw(const DrawTarget* target, const PatternDraw* draw);

// A new slot (slot < 0: the number after the highest in use) of width x height,
// colours from `colours` (256 entries) or, when null, from the highest slot in
// use; pixels filled with `fill` unless it is negative. key < 0 makes an opaque
// run slot. On success `target` is open on the slot; returns the slot or -1.
int PatAlloc2(DrawTarget* target, int slot, int width, int height, const RgbQuad* colours, int fill, int key);
int PatOpen(DrawTarget* target, int slot);
int PatFinish(const DrawTarget* target, int slot);
void PatFree(int slot);
void PatFreeFrom(int first);
int PatBuildDAR(int slot);
void PatRebuildDAR(int slot);
int PatMakeDIB(int slot);
int PatAllocMem(const RgbQuad* colours, int slot, int fill, int rows, int runForm);
int TargetFromDIB(DrawTarget* target, const BitmapInfoHeader* header, uint8_t* bits);
void CopyRows(uint8_t* dst, int dstStep, const uint8_t* src, int srcStep, int widthBytes, int rows);
