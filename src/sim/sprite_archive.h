// The embedded sprite archive, entered into the pattern slots its entries
// are drawn by.
#pragma once

// Enters every entry into slots 0 to sprite::kCount - 1; false when the
// archive is missing or holds fewer entries. `module` is the program's
// resource module (null for the program itself).
bool EnterSpriteArchive(void* module);
