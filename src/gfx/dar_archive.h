// The sprite archive: a block of images already in transparent-run form,
// entered into pattern slots in place (its bytes are pointed at, never copied
// or written).
#pragma once
#include <cstddef>
#include <cstdint>

// Enters entries 0 to count - 1 of the archive resource (type, name) into
// slots first to first + count - 1; returns how many were entered. `loaded`
// (may be null) receives the resource's bytes, or null on failure. The first
// call records `module` as the library's resource module.
int PatEntryDAR(int first, int count, void* module, const char* name, const char* type, const uint8_t** loaded);

// The same for an archive already in memory, `size` bytes long; `resource` is
// kept in the source record as where the archive came from.
int PatEnterArchive(int first, int count, const uint8_t* archive, size_t size, const void* resource);
