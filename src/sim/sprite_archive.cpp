/*
 * Loads the embedded sprites into the pattern slots and reports whether enough entries arrived.
 */
#include "sim/sprite_archive.h"

#include "gfx/dar_archive.h"
#include "sim/sprite_ids.h"

bool EnterSpriteArchive(void* module) {
    return PatEntryDAR(0, sprite::kCount, module, sprite::kArchiveResource, sprite::kArchiveResourceType, nullptr) >=
           sprite::kCount;
}
