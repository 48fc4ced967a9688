// The slot table: allocating, opening, finishing and freeing pattern slots.
#include "gfx/pattern_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/gfx_state.h"
#include "platform/vexel_error.h"

namespace {
PatternSlot& Slot(int n) { return gfx.patterns.slots[n]; }

// The count matters as well as the header: a new highest slot is not in use until PatAlloc2 has
// raised slotCount over it.
bool InUse(int slot) { return slot >= 0 && slot < gfx.patterns.slotCount && Slot(slot).header; }

int DibStride(int width) { return (width + 3) & ~3; }
// The row's 4-byte run word plus the pixels rounded up to 4: width 5 gives 12, where DibStride
// gives 8.
int RunRowPitch(int width) { return (width + 7) & ~3; }

void ReportSize(int code, const char* format, int a, int b) {
    char context[64];
    std::snprintf(context, sizeof context, format, a, b);
    VexelError(code, context);
}

// Drops one reference to the slot's source record; the highest records whose
// counts reached 0 are given back so a later archive can take their numbers.
void ReleaseSource(PatternSlot& s) {
    // Record 0 is never given back. A record that empties below the highest one keeps its number
    // until those above it are empty too.
    PatternTable& t = gfx.patterns;
    PatSource& src = t.sources[s.source];
    if (src.refCount > 0) --src.refCount;
    if (src.refCount == 0 && s.source != 0 && s.source == t.sourceCount - 1) {
        while (t.sourceCount > 1 && t.sources[t.sourceCount - 1].refCount == 0) --t.sourceCount;
    }
}

// An archive slot becomes an own-memory slot (the caller gives it its own
// header block and rows).
void LeaveArchive(PatternSlot& s) {
    ReleaseSource(s);
    s.source = 0;
    ++gfx.patterns.sources[0].refCount;
}

void WriteHeader(uint8_t* block, int width, int rows, const RgbQuad* colours) {
    BitmapInfoHeader h{};
    h.size = 40;
    h.width = width;
    h.height = rows;
    h.planes = 1;
    h.bitCount = 8;
    std::memcpy(block, &h, sizeof h);
    if (colours) std::memcpy(block + 40, colours, 1024);
}

// An opaque archive image opened for drawing gets rows of its own: the
// archive's bytes are read-only and are never drawn into.
bool TakeOwnRows(int slot) {
    PatternSlot& s = Slot(slot);
    if (gfx.patterns.sources[s.source].kind != SourceArchive || !s.rows) return true;
    size_t bytes = (size_t)s.pitch * s.bufferRows;
    // Both blocks are obtained before the slot is touched, so a failure leaves it still pointing
    // into the archive.
    uint8_t* rows = (uint8_t*)std::malloc(bytes ? bytes : 1);
    uint8_t* header = s.dib ? nullptr : (uint8_t*)std::malloc(kHeaderBlockBytes);
    if (!rows || (!s.dib && !header)) {
        std::free(rows);
        std::free(header);
        return false;
    }
    std::memcpy(rows, s.rows, bytes);
    if (header) {
        WriteHeader(header, s.width, s.bufferRows, PatColours(slot));
        s.header = header;   // with a DIB the slot already owns its header block
    }
    s.rows = rows;
    LeaveArchive(s);
    return true;
}

// The slot keeps its rows and lets its DIB go: the header block shrinks back
// to header and colours, or an archive slot reads the archive's again.
void ForgetDIB(PatternSlot& s) {
    const PatSource& src = gfx.patterns.sources[s.source];
    if (src.kind == SourceArchive) {
        std::free(s.header);
        s.header = const_cast<uint8_t*>(src.base) + 8;
    } else {
        uint8_t* shrunk = (uint8_t*)std::realloc(s.header, kHeaderBlockBytes);
        if (shrunk) s.header = shrunk;
    }
    s.dib = nullptr;
}

// A slot with a full-screen copy gets the copy made again from what was just
// drawn, once its rows are final.
struct RefreshSurfaceAfter {
    int slot;
    ~RefreshSurfaceAfter() {
        if (PatternSlot* s = PatSlotInUse(slot); s && s->surface) PatSurfaceCreate(slot);
    }
};
}  // namespace

// Stamps come from one count that nothing resets, so no two changes share
// one, not even across a reset of the whole table.
namespace {
uint64_t changeCount = 0;
}

void PatChanged(int slot) {
    // Checked against the table's size, not slotCount, because PatAllocMem stamps a new slot
    // before the count covers it. The first stamp is 1, leaving 0 for a slot that never changed.
    if (slot >= 0 && slot < kPatternSlots) gfx.patterns.changes[slot] = ++changeCount;
}

PatternSlot* PatSlotInUse(int slot) { return InUse(slot) ? &Slot(slot) : nullptr; }

int PatternWidth(int pattern) {
    const PatternSlot* s = PatSlotInUse(pattern);
    return s ? s->width : 0;
}

int PatternHeight(int pattern) {
    const PatternSlot* s = PatSlotInUse(pattern);
    return s ? s->height : 0;
}

const RgbQuad* PatColours(int slot) {
    if (slot < 0 || slot >= kPatternSlots || !Slot(slot).header) return nullptr;
    const uint8_t* h = Slot(slot).header;
    uint32_t size;
    std::memcpy(&size, h, 4);
    return (const RgbQuad*)(h + size);
}

// Takes the width already stored in the slot and overwrites s.header without freeing the old
// block, so a caller that still has one must keep the pointer and free it. On failure the slot's
// pointers are unchanged. The run form keeps header and rows in two blocks; the DIB form puts the
// pixels behind the header in one, so dib is never freed by itself.
int PatAllocMem(const RgbQuad* colours, int slot, int fill, int rows, int runForm) {
    if (slot < 0 || slot >= kPatternSlots || rows < 0) return 0;
    PatternSlot& s = Slot(slot);
    PatChanged(slot);
    uint8_t *block, *pixels;
    size_t pixelBytes;
    if (runForm) {
        pixelBytes = (size_t)rows * RunRowPitch(s.width);
        block = (uint8_t*)std::malloc(kHeaderBlockBytes);
        pixels = block ? (uint8_t*)std::malloc(pixelBytes ? pixelBytes : 1) : nullptr;
        if (!pixels) {
            std::free(block);
            return 0;
        }
    } else {
        pixelBytes = (size_t)rows * DibStride(s.width);
        block = (uint8_t*)std::malloc(kHeaderBlockBytes + pixelBytes);
        if (!block) return 0;
        pixels = block + kHeaderBlockBytes;
    }
    WriteHeader(block, s.width, rows, colours);
    if (!colours) std::memset(block + 40, 0, 1024);
    s.header = block;
    if (fill >= 0) std::memset(pixels, fill & 0xFF, pixelBytes);
    if (runForm) {
        int pitch = RunRowPitch(s.width);
        uint32_t run = (uint32_t)s.width << 16;
        // Written after the fill, which would overwrite it: 0 in the low half and the width in the
        // high half, 0x00050000 for width 5, makes the row one opaque run.
        for (int r = 0; r < rows; ++r) std::memcpy(pixels + (size_t)r * pitch, &run, 4);
        s.rows = pixels;
        s.pitch = pitch;
        s.dib = nullptr;
    } else {
        s.dib = pixels;
    }
    return 1;
}

int TargetFromDIB(DrawTarget* target, const BitmapInfoHeader* header, uint8_t* bits) {
    if (!header || header->bitCount < 8 || header->compression != 0) return 0;
    // Rows are padded to whole 32-bit words. For 8 bits, width 5 and height 3 the stride is 8;
    // stored bottom-up, row 0 starts at offset 16 and the step is -8.
    int stride = ((header->bitCount * header->width + 31) / 32) * 4;
    if (header->height > 0) {
        target->offset = (header->height - 1) * stride;
        target->step = -stride;
        target->height = header->height;
    } else {
        target->offset = 0;
        target->step = stride;
        target->height = -header->height;
    }
    target->width = header->width;
    target->base = bits;
    target->clipLeft = target->clipTop = 0;
    target->clipRight = target->width;
    target->clipBottom = target->height;
    return 1;
}

int PatAlloc2(DrawTarget* target, int slot, int width, int height, const RgbQuad* colours, int fill, int key) {
    PatternTable& t = gfx.patterns;
    if (slot < 0) slot = t.slotCount;
    if (slot >= kPatternSlots) return -1;
    // A slot's sizes are 16-bit; anything that does not fit one is as unusable
    // as a zero size.
    if ((width & 0xFFFF) == 0 || (height & 0xFFFF) == 0 || width < 1 || height < 1 || width > 32767 ||
        height > 32767) {
        ReportSize(-3, "PatAlloc2 %dx%d", width, height);
        return -1;
    }
    RgbQuad taken[256];
    // The highest slot may be the one about to be freed, so its colours are copied out too. With
    // no slot to borrow from they stay null and PatAllocMem writes an all-zero palette.
    if (!colours && t.slotCount > 0 && Slot(t.slotCount - 1).header) {
        std::memcpy(taken, PatColours(t.slotCount - 1), sizeof taken);
        colours = taken;
    } else if (colours) {
        // The colours may live in the very slot that is about to be freed
        // (a slot made anew with its own palette, or pattern 0 itself).
        std::memcpy(taken, colours, sizeof taken);
        colours = taken;
    }
    if (InUse(slot)) PatFree(slot);
    if (slot >= t.slotCount) {
        // PatFree may have lowered slotCount, or the number may lie past it. With slotCount 3 and
        // slot 6, slots 3 to 6 are cleared, so the gap reads as unused once the count becomes 7.
        for (int n = t.slotCount; n <= slot; ++n) Slot(n) = PatternSlot{};
    }
    PatternSlot& s = Slot(slot);
    s = PatternSlot{};
    s.source = 0;
    s.width = (int16_t)width;
    s.height = s.bufferRows = (int16_t)height;
    s.key = key;

    bool ok;
    if (key < 0) {
        ok = PatAllocMem(colours, slot, fill, height, 1);
    } else {
        ok = PatAllocMem(colours, slot, fill, height, 0);
        if (ok && !TargetFromDIB(target, (const BitmapInfoHeader*)s.header, s.dib)) {
            std::free(s.header);
            s = PatternSlot{};
            ok = false;
        }
    }
    if (!ok) {
        s = PatternSlot{};
        ReportSize(-3, "PatAlloc2:%dx%d", width, height);
        return -1;
    }
    // Must come before PatOpen, which refuses a slot that slotCount does not cover.
    if (t.slotCount < slot + 1) t.slotCount = slot + 1;
    ++t.sources[0].refCount;
    if (key < 0) PatOpen(target, slot);
    return slot;
}

// An opaque slot is drawn into directly through its run rows; a keyed one through a DIB, made from
// the rows if there is none, which PatFinish has turned back into runs.
int PatOpen(DrawTarget* target, int slot) {
    if (!InUse(slot)) return 0;
    PatChanged(slot);   // an opaque run slot is drawn into through its rows
    PatternSlot& s = Slot(slot);
    if (s.key < 0) {
        if (!s.rows || !TakeOwnRows(slot)) return 0;
        target->base = s.rows;
        // Rows are stored bottom first and each begins with its run word, so with pitch 12 and 3
        // rows the top row's pixels start at 2 * 12 + 4 = 28.
        target->offset = (s.bufferRows - 1) * s.pitch + 4;
        target->step = -s.pitch;
        target->width = target->clipRight = s.width;
        target->height = target->clipBottom = s.bufferRows;
        target->clipLeft = target->clipTop = 0;
        return 1;
    }
    if (!s.dib && !PatMakeDIB(slot)) return 0;
    return TargetFromDIB(target, (const BitmapInfoHeader*)s.header, s.dib);
}

int PatFinish(const DrawTarget* target, int slot) {
    if (!InUse(slot) || !target) return 0;
    PatChanged(slot);
    PatternSlot& s = Slot(slot);
    if (s.rows && target->base == s.rows) {
        RefreshSurfaceAfter refresh{slot};
        if (s.dib) {
            ForgetDIB(s);
            PatMakeDIB(slot);
        }
        return 1;
    }
    if (s.dib && target->base == s.dib) {
        RefreshSurfaceAfter refresh{slot};
        PatRebuildDAR(slot);
        // The rows hold the picture now, and its pixels kept beside them
        // would hold it twice (the tank's floor strips alone are 2.6 MB of
        // them): they are made again from the rows when the slot is opened.
        if (s.rows) ForgetDIB(s);
        return 1;
    }
    return 0;
}

// Draws the slot's rows into a new DIB kept beside them. An archive slot thereby gets a header
// block of its own while its source still names the archive, which is why PatFree tests dib as
// well as the source kind.
int PatMakeDIB(int slot) {
    if (!InUse(slot)) return 0;
    PatternSlot& s = Slot(slot);
    if (s.dib) return 1;
    uint8_t* oldHeader = s.header;
    bool ownHeader = gfx.patterns.sources[s.source].kind != SourceArchive;
    // Filling with the key gives the pixels that PatDraw skips their transparent colour. The old
    // header is freed only after this call, because the colours are read from it.
    if (!PatAllocMem(PatColours(slot), slot, s.key, s.bufferRows, 0)) {
        s.header = oldHeader;
        return 0;
    }
    if (ownHeader) std::free(oldHeader);
    DrawTarget target;
    TargetFromDIB(&target, (const BitmapInfoHeader*)s.header, s.dib);
    PatternDraw draw{};
    draw.pattern = slot;
    draw.x = s.hotX;
    draw.y = s.hotY;
    PatDraw(&target, &draw);
    return 1;
}

void PatRebuildDAR(int slot) {
    if (!InUse(slot)) return;
    PatternSlot& s = Slot(slot);
    if (!s.dib) return;
    if (gfx.patterns.sources[s.source].kind == SourceArchive) {
        LeaveArchive(s);   // the archive's rows stay where they are
    } else {
        std::free(s.rows);
    }
    s.rows = nullptr;
    if (!PatBuildDAR(slot)) VexelError(-3, "PatRebuildDAR");
}

void PatFree(int slot) {
    PatternTable& t = gfx.patterns;
    if (!InUse(slot)) return;
    PatternSlot& s = Slot(slot);
    PatChanged(slot);
    PatSurfaceRelease(slot);
    bool own = t.sources[s.source].kind != SourceArchive;
    ReleaseSource(s);
    // Archive rows are not the slot's to free, and nulling them turns the free below into a no-op.
    if (!own) s.rows = nullptr;
    if (s.dib || own) std::free(s.header);
    s.dib = nullptr;
    std::free(s.rows);
    s = PatternSlot{};
    // Freeing the highest slot also drops unused ones under it: with slots 0, 1 and 4 in use,
    // freeing 4 takes slotCount from 5 to 2.
    if (slot == t.slotCount - 1) {
        while (t.slotCount > 0 && !Slot(t.slotCount - 1).header) --t.slotCount;
    }
}

void PatFreeFrom(int first) {
    if (first < 0) first = 0;
    for (int n = gfx.patterns.slotCount - 1; n >= first; --n) PatFree(n);
}

// Steps are signed, so a bottom-up picture can be copied top-down. Source and destination rows
// must not overlap, as memcpy requires.
void CopyRows(uint8_t* dst, int dstStep, const uint8_t* src, int srcStep, int widthBytes, int rows) {
    for (; rows > 0; --rows) {
        std::memcpy(dst, src, widthBytes);
        dst += dstStep;
        src += srcStep;
    }
}
