// Reading the archive format: a magic, a flag, the entry count, one colour
// table for all images, then the entries back to back.
#include "gfx/dar_archive.h"

#include <algorithm>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/vexel.h"
#include "platform/vexel_error.h"
#include "platform/platform.h"

namespace {
constexpr size_t kEntriesStart = 1036;   // magic, flag, count, size word, 256 colours

int16_t S16(const uint8_t* p) {
    int16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
uint16_t U16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
uint32_t U32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Larger than any sprite the program draws (the tank is 400 x 400), and small
// enough that an image's DIB stays a few megabytes.
constexpr int kMaxImageSide = 4096;

struct Entry {
    size_t header;       // offset of the entry header
    int headerSize;
    int16_t width, rows, key, hotX, hotY, height;
    uint16_t pitch;
    const char* name;
    size_t rowsAt;       // offset of the run rows
};

enum class EntryRead { Whole, Cut, Malformed };

// Sizes every later step can rely on: PatMakeDIB allocates rows x width,
// PatOpen writes an opaque image's pixels straight into its run rows (one
// header and the width on every row), and PatDraw walks rows of `pitch`.
bool SizesUsable(const Entry& e) {
    if (e.width < 0 || e.rows < 0 || e.height < 0 || e.height > e.rows) return false;
    if (e.width > kMaxImageSide || e.rows > kMaxImageSide || e.pitch % 4 != 0) return false;
    if (e.width == 0 || e.rows == 0) return true;
    const int rowBytes = e.key < 0 ? (e.width + 7) & ~3 : 4;   // an opaque run, or at least one header
    return e.pitch >= rowBytes;
}

// Reads the entry at `at`: whole, cut off by the end of the archive, or with
// sizes that cannot describe an image.
EntryRead ReadEntry(const uint8_t* a, size_t size, size_t at, bool sizeWord, Entry* e) {
    size_t pos = at;
    int h = 8;
    if (sizeWord) {
        if (size < 2 || pos > size - 2) return EntryRead::Cut;
        h = U16(a + pos);
        pos += 2;
    }
    if (h < 8) return EntryRead::Malformed;
    if (pos > size || (size_t)h > size - pos) return EntryRead::Cut;
    const uint8_t* p = a + pos;
    e->header = pos;
    e->headerSize = h;
    e->width = S16(p);
    e->rows = S16(p + 2);
    e->pitch = U16(p + 4);
    e->key = S16(p + 6);
    e->hotX = e->hotY = 0;
    e->height = e->rows;
    if (h >= 14) {
        e->hotX = S16(p + 8);
        e->hotY = S16(p + 10);
        e->height = S16(p + 12);
    }
    e->name = nullptr;
    if (h >= 16 && std::memchr(p + 15, 0, h - 15)) e->name = (const char*)(p + 15);
    if (!SizesUsable(*e)) return EntryRead::Malformed;
    e->rowsAt = pos + h;
    const size_t bytes = (size_t)e->rows * e->pitch;
    return bytes <= size - e->rowsAt ? EntryRead::Whole : EntryRead::Cut;
}

// How many of the first n entries are whole, or -1 when the archive cannot be
// read as one: an entry with unusable sizes, or a colour table that is not
// where the slots' headers will look for it.
int WholeEntries(const uint8_t* a, size_t size, int n, bool sizeWord) {
    if (size < kEntriesStart) return 0;
    if (U32(a + 8) != 4) return -1;
    int whole = 0;
    size_t at = kEntriesStart;
    Entry e;
    while (whole < n) {
        EntryRead read = ReadEntry(a, size, at, sizeWord, &e);
        if (read == EntryRead::Malformed) return -1;
        if (read == EntryRead::Cut) break;
        at = e.rowsAt + (size_t)e.rows * e.pitch;
        ++whole;
    }
    return whole;
}

// The source record an archive takes: the lowest free one above 0, or the next.
int FreeSourceRecord() {
    const PatternTable& t = gfx.patterns;
    for (int i = 1; i < t.sourceCount; ++i)
        if (t.sources[i].refCount == 0) return i;
    return t.sourceCount;
}
}  // namespace

int PatEnterArchive(int first, int count, const uint8_t* a, size_t size, const void* resource) {
    if (!a || first < 0 || count <= 0 || size < 5 || std::memcmp(a, "DAR:8", 5) != 0) return 0;
    if (size < 8) {
        VexelError(-7, "PatEntryDAR...");
        return 0;
    }
    int n = U16(a + 6);
    if (count < n) n = count;
    if (n == 0) return 0;
    if (a[5] > 1) {
        VexelError(-7, "PatEntryDAR...");
        return 0;
    }
    const bool sizeWord = a[5] == 1;

    // Every entry is checked before any slot changes: an archive with an
    // entry that cannot be an image is refused whole, one cut short is
    // entered up to its last whole entry.
    const int whole = WholeEntries(a, size, n, sizeWord);
    if (whole < n) {
        VexelError(-7, "PatEntryDAR...");
        n = std::max(whole, 0);
        if (n == 0) return 0;
    }
    // A full source table would leave the slots freed and nothing entered, so
    // it is looked at first.
    const int record = FreeSourceRecord();
    if (record >= kPatternSources) return 0;

    PatternTable& t = gfx.patterns;
    for (int k = 0; k < n; ++k) PatFree(first + k);
    if (t.slotCount < first + n) {
        for (int k = t.slotCount; k < first + n; ++k) t.slots[k] = PatternSlot{};
        t.slotCount = first + n;
    }
    t.sources[record] = PatSource{n, SourceArchive, resource, a};

    uint8_t* shared = const_cast<uint8_t*>(a + 8);   // the size word and the colours: a header for every image
    size_t at = kEntriesStart;
    for (int k = 0; k < n; ++k) {
        Entry e;
        ReadEntry(a, size, at, sizeWord, &e);
        PatternSlot& s = t.slots[first + k];
        PatChanged(first + k);
        s = PatternSlot{};
        s.source = (uint16_t)record;
        s.width = e.width;
        s.key = e.key;
        s.pitch = e.pitch;
        s.height = e.height;
        s.bufferRows = e.rows;
        s.top = 0;
        s.hotX = e.hotX;
        s.hotY = e.hotY;
        s.name = e.name;
        s.header = shared;
        s.rows = const_cast<uint8_t*>(a + e.rowsAt);
        at = e.rowsAt + (size_t)e.rows * e.pitch;
    }
    if (record == t.sourceCount) ++t.sourceCount;
    return n;
}

int PatEntryDAR(int first, int count, void* module, const char* name, const char* type, const uint8_t** loaded) {
    if (loaded) *loaded = nullptr;
    if (!gfx.screen.resourceModule) gfx.screen.resourceModule = module;
    if (first + count > kPatternSlots) {
        VexelError(-2, "PatEntryDAR");
        count = kPatternSlots - first;
        if (count <= 0) return 0;
    }
    size_t size = 0;
    const uint8_t* data = plat::ResourceFind(type, name, &size);
    if (!data) {
        VexelError(-1, name ? name : "");
        return 0;
    }
    int entered = PatEnterArchive(first, count, data, size, data);
    if (loaded) *loaded = data;
    return entered;
}
