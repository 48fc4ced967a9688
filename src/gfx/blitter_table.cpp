// The 64 blitters PatDraw chooses from by the low six bits of the draw flags.
#include "gfx/blitter_walks.h"
#include "gfx/raster_ops_kinds.h"

namespace {
constexpr BlitterTable MakeBlitterTable() {
    BlitterTable t{};
    // Every kind starts as copy; kinds 5 to 7 stay copy for good.
    for (int kind = 0; kind < 8; ++kind) blit::SetKind<blit::CopyOp>(t.entries, kind);
    blit::SetKind<blit::BlendOp>(t.entries, 1);
    blit::SetKind<blit::ConvertOp>(t.entries, 2);
    blit::SetKind<blit::StippleOp>(t.entries, 3);
    blit::SetKind<blit::ShapeFilterOp>(t.entries, 4);
    return t;
}
}  // namespace

constinit const BlitterTable blitterTable = MakeBlitterTable();
