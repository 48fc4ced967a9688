// SDL's keys as virtual keys: a held key reads as held through its virtual
// key, and through no other, whichever of the keys sharing a virtual key it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"

namespace {
namespace sdl = plat::sdl;

class KeyMapping : public ::testing::Test {
protected:
    // The keyboard layout comes with the video subsystem; the dummy driver
    // gives SDL's default one without a display.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(KeyMapping, AHeldKeyIsHeldThroughItsVirtualKeyAlone) {
    using namespace plat;   // the virtual keys
    struct Case { SDL_Scancode held; int key; } cases[] = {
        {SDL_SCANCODE_LSHIFT, KeyShift},      {SDL_SCANCODE_RSHIFT, KeyShift},
        {SDL_SCANCODE_LCTRL, KeyControl},     {SDL_SCANCODE_RCTRL, KeyControl},
        {SDL_SCANCODE_RETURN, KeyReturn},     {SDL_SCANCODE_KP_ENTER, KeyReturn},
        {SDL_SCANCODE_5, Key0 + 5},           {SDL_SCANCODE_KP_5, KeyNumpad0 + 5},
        {SDL_SCANCODE_KP_0, KeyNumpad0},      {SDL_SCANCODE_KP_PERIOD, KeyDecimal},
        {SDL_SCANCODE_A, KeyA},               {SDL_SCANCODE_Z, KeyA + 25},
        {SDL_SCANCODE_F12, KeyF1 + 11},       {SDL_SCANCODE_PRINTSCREEN, KeySnapshot},
        {SDL_SCANCODE_PAGEDOWN, KeyNext},     {SDL_SCANCODE_ESCAPE, KeyEscape},
        {SDL_SCANCODE_LALT, 0},               // no virtual key of ours
    };
    const sdl::KeyScancodes map = sdl::MapKeyScancodes();
    for (const Case& c : cases) {
        std::vector<uint8_t> held(SDL_NUM_SCANCODES, 0);
        held[c.held] = 1;
        for (int key = 0; key < 256; ++key)
            EXPECT_EQ(sdl::KeyHeldIn(map, key, held.data()), key == c.key && key != 0)
                << SDL_GetScancodeName(c.held) << " held, virtual key 0x" << std::hex << key;
        // Key messages name the same virtual key as polling.
        EXPECT_EQ(sdl::KeyFromSdl(SDL_GetKeyFromScancode(c.held)), c.key) << SDL_GetScancodeName(c.held);
    }
}

TEST_F(KeyMapping, NothingHeldAndKeysOutOfRangeReadAsUp) {
    const sdl::KeyScancodes map = sdl::MapKeyScancodes();
    std::vector<uint8_t> held(SDL_NUM_SCANCODES, 1);
    EXPECT_FALSE(sdl::KeyHeldIn(map, -1, held.data()));
    EXPECT_FALSE(sdl::KeyHeldIn(map, 256, held.data()));
    std::vector<uint8_t> none(SDL_NUM_SCANCODES, 0);
    for (int key = 0; key < 256; ++key) EXPECT_FALSE(sdl::KeyHeldIn(map, key, none.data())) << key;
}
}  // namespace
