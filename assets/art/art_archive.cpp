/*
 * Gives every entry a blank 32 x 32 picture, then lets each group draw or replace its own entries.
 */
#include "art_entries.h"

namespace art {

Entries DrawArchive() {
    Entries e(kEntryCount);
    for (ArtEntry& entry : e) entry.image = Image(32, 32);
    DrawBlobs(e);
    DrawPanel(e);
    DrawButtons(e);
    DrawSubstances(e);
    DrawStones(e);
    DrawDoors(e);
    DrawTankPictures(e);
    DrawTitle(e);
    DrawSmallPictures(e);
    return e;
}

}  // namespace art
