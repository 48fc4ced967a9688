// The resources the build takes into the program: each is found under its own
// type and name, starts on a 16-byte boundary, ends in one zero byte (so a text
// resource is also a C string), and under the address sanitizer a read past
// that zero is caught, as it was past the arrays they once were.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/resource_table.h"

#if defined(__SANITIZE_ADDRESS__)
#define KV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef KV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {
TEST(EmbeddedResources, EachIsFoundAlignedAndEndsInAZeroWithNothingReadableAfterIt) {
    // The font, the sprite archive, the icon and the sound set at least.
    ASSERT_GE(plat::kEmbeddedResourceCount, 4);
    for (int i = 0; i < plat::kEmbeddedResourceCount; ++i) {
        const plat::ResourceEntry& e = plat::kEmbeddedResources[i];
        ASSERT_NE(e.data, nullptr) << e.name;
        EXPECT_GT(e.size, 0u) << e.name;
        size_t size = 0;
        EXPECT_EQ(plat::ResourceFind(e.type, e.name, &size), e.data) << e.name;
        EXPECT_EQ(size, e.size) << e.name;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e.data) % 16, 0u) << e.name;
        EXPECT_EQ(e.data[e.size], 0) << e.name;
#ifdef KV_ADDRESS_SANITIZER
        EXPECT_EQ(__asan_region_is_poisoned(const_cast<uint8_t*>(e.data), e.size + 1), nullptr) << e.name;
        EXPECT_TRUE(__asan_address_is_poisoned(e.data + e.size + 1)) << e.name;
#endif
    }
}

// Set aside, a resource reads back byte for byte; memory that is no embedded
// resource's, such as a buffer put in place of one, keeps what it holds.
TEST(EmbeddedResources, SettingBytesAsideKeepsWhatTheyRead) {
    const plat::ResourceEntry* largest = &plat::kEmbeddedResources[0];
    for (int i = 1; i < plat::kEmbeddedResourceCount; ++i)
        if (plat::kEmbeddedResources[i].size > largest->size) largest = &plat::kEmbeddedResources[i];
    ASSERT_GT(largest->size, 256u << 10) << "several whole pages to let go of";
    const std::vector<uint8_t> before(largest->data, largest->data + largest->size);
    plat::ResourceSetAside(largest->data, largest->size);
    plat::ResourceSetAside(largest->data + 1000, 100000);   // a part, not page-aligned
    EXPECT_EQ(std::memcmp(before.data(), largest->data, before.size()), 0) << largest->name;

    constexpr size_t kBytes = 256u << 10;
    uint8_t* own = static_cast<uint8_t*>(std::aligned_alloc(4096, kBytes));
    ASSERT_NE(own, nullptr);
    std::memset(own, 0xA5, kBytes);
    plat::ResourceOverride(largest->type, largest->name, own, kBytes);
    size_t size = 0;
    const uint8_t* found = plat::ResourceFind(largest->type, largest->name, &size);
    ASSERT_EQ(found, own);
    plat::ResourceSetAside(found, size);
    plat::ResourceOverride(largest->type, largest->name, nullptr, 0);
    size_t intact = 0;
    while (intact < kBytes && own[intact] == 0xA5) ++intact;
    EXPECT_EQ(intact, kBytes) << "an overriding buffer lost its bytes";
    std::free(own);
}
}  // namespace
