// The table of resources compiled into the program (written by the build).
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {
struct ResourceEntry {
    const char* type;
    const char* name;
    const uint8_t* data;
    size_t size;
};
extern const ResourceEntry kEmbeddedResources[];
extern const int kEmbeddedResourceCount;

// Tests put a damaged or small resource in place of an embedded one; a null
// data pointer removes the override again.
void ResourceOverride(const char* type, const char* name, const uint8_t* data, size_t size);
}  // namespace plat
