// The resources the build takes into the program: each is found under its own
// type and name, starts on a 16-byte boundary, ends in one zero byte (so a text
// resource is also a C string), and under the address sanitizer a read past
// that zero is caught, as it was past the arrays they once were.
#include <gtest/gtest.h>

#include <cstdint>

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
}  // namespace
