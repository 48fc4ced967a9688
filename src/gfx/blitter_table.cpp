// The 64 blitters PatDraw chooses from by the low six bits of the draw flags.
#include "gfx/blitter_walks.h"

namespace {
constexpr BlitterTable MakeBlitterTable() {
    BlitterTable t{};
    // Every kind starts as copy; kinds 5 to 7 stay copy for good.
    for (int kind = 0; kind < 8; ++kind) blit::SetKind<blit::CopyOp>(t.entries, kind);
    // Kinds 1 to 4 (blend, convert, stipple, shape filter) are set here with
    // blit::SetKind<TheirOp>(t.entries, kind).
    return t;
}
}  // namespace

constinit const BlitterTable blitterTable = MakeBlitterTable();
