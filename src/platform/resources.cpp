#include <cstdio>
#include <cstring>
#include <strings.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/resource_table.h"

namespace plat {
namespace {
struct Override {
    char type[32];
    char name[64];
    const uint8_t* data;
    size_t size;
};
Override overrides[16];
int overrideCount = 0;

bool SameName(const char* a, const char* b) { return strcasecmp(a, b) == 0; }
}  // namespace

void ResourceOverride(const char* type, const char* name, const uint8_t* data, size_t size) {
    for (int i = 0; i < overrideCount; ++i) {
        if (SameName(overrides[i].type, type) && SameName(overrides[i].name, name)) {
            if (!data) {
                // The last entry fills the gap, which keeps the used ones in front: removing entry
                // 0 of three copies entry 2 there and leaves a count of 2.
                overrides[i] = overrides[--overrideCount];
            } else {
                overrides[i].data = data;
                overrides[i].size = size;
            }
            return;
        }
    }
    // No entry matched: there is nothing to remove, or all 16 places are taken.
    if (!data || overrideCount == 16) return;
    Override& o = overrides[overrideCount++];
    std::snprintf(o.type, sizeof o.type, "%s", type);
    std::snprintf(o.name, sizeof o.name, "%s", name);
    o.data = data;
    o.size = size;
}

// Resource names are matched without regard to case, as the resource files of
// the desktop this program came from did.
const uint8_t* ResourceFind(const char* type, const char* name, size_t* size) {
    if (!type || !name) return nullptr;
    for (int i = 0; i < overrideCount; ++i) {
        if (SameName(overrides[i].type, type) && SameName(overrides[i].name, name)) {
            if (size) *size = overrides[i].size;
            return overrides[i].data;
        }
    }
    for (int i = 0; i < kEmbeddedResourceCount; ++i) {
        const ResourceEntry& e = kEmbeddedResources[i];
        if (SameName(e.type, type) && SameName(e.name, name)) {
            if (size) *size = e.size;
            return e.data;
        }
    }
    return nullptr;
}
// Only the embedded bytes are file pages that read back the same: a
// resource put in place of one lives in memory that would come back as zeros.
void ResourceSetAside(const uint8_t* data, size_t size) {
    if (!data || size == 0) return;
    bool embedded = false;
    for (int i = 0; i < kEmbeddedResourceCount && !embedded; ++i) {
        const ResourceEntry& e = kEmbeddedResources[i];
        embedded = data >= e.data && size <= e.size && (size_t)(data - e.data) <= e.size - size;
    }
    if (!embedded) return;
    const uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    const uintptr_t first = ((uintptr_t)data + page - 1) & ~(page - 1);
    const uintptr_t end = ((uintptr_t)data + size) & ~(page - 1);
    if (end > first) madvise((void*)first, end - first, MADV_DONTNEED);
}
}  // namespace plat
