/*
 * Makes, fills and frees heap-held colour lookup tables; RopInit can also reset a rop table
 * already in use.
 */
#include "gfx/raster_ops.h"

#include <cstdlib>
#include <cstring>

#include "platform/vexel_error.h"

uint8_t* CreateRop() {
    auto* rop = static_cast<uint8_t*>(std::malloc(kRopTableBytes));
    if (!rop) {
        VexelError(-3, "CreateRop");
        return nullptr;
    }
    RopInit(rop);
    return rop;
}

// Row 3, for example, is bytes 768 to 1023, all set to 3.
void RopInit(uint8_t* rop) {
    if (!rop) {
        VexelError(-5, "RopInit");
        return;
    }
    // Row s is the source colour s wherever it lands, so the table draws as a copy.
    for (int s = 0; s < 256; ++s) std::memset(rop + s * 256, s, 256);
}

void DeleteRop(uint8_t* rop) {
    if (!rop) {
        VexelError(-5, "DeleteRop");
        return;
    }
    std::free(rop);
}

// Unlike CreateRop, a failed allocation returns null without a VexelError report.
uint8_t* CreateConvertTable() {
    auto* table = static_cast<uint8_t*>(std::malloc(kConvertTableBytes));
    if (!table) return nullptr;
    for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
    return table;
}

// Null is accepted silently here, since free ignores it.
void DeleteConvertTable(uint8_t* table) { std::free(table); }
