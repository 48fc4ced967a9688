// The window's icon from the embedded resource: width and height (32-bit
// little-endian), then RGBA rows; SDL hands it on to the desktop
// (_NET_WM_ICON on X11), which shows it in task bars and switchers.
#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace plat {
namespace {
uint32_t Le32(const uint8_t* p) { return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
}  // namespace

bool WindowSetIcon(const char* name) {
    SDL_Window* window = sdl::MainWindow();
    size_t size = 0;
    const uint8_t* bytes = name ? ResourceFind("ICON", name, &size) : nullptr;
    if (!window || !bytes || size < 8) return false;
    uint32_t width = Le32(bytes), height = Le32(bytes + 4);
    if (width == 0 || height == 0 || width > 1024 || height > 1024 || size != 8 + size_t(width) * height * 4)
        return false;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes + 8), int(width), int(height),
                                                           32, int(width * 4), SDL_PIXELFORMAT_RGBA32);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);   // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}
}  // namespace plat
