// The clipboard: a device-independent bitmap goes to the desktop's clipboard as
// a BMP file through xclip, started directly (never through a shell).
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_spawn.h"

namespace plat {
namespace {
// How long the helper may take to read the picture and end.
constexpr int kHelperSeconds = 3;

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (uint8_t)(v >> (8 * i));
}

// A BMP file is the bitmap with a 14-byte file header in front.
std::vector<uint8_t> BmpFile(const uint8_t* dib, size_t size) {
    std::vector<uint8_t> file(14 + size);
    uint32_t headerSize, coloursUsed;
    uint16_t bits;
    std::memcpy(&headerSize, dib, 4);
    std::memcpy(&bits, dib + 14, 2);
    std::memcpy(&coloursUsed, dib + 32, 4);
    uint32_t colours = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) : 0;
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, (uint32_t)file.size());
    Put32(file, 6, 0);
    Put32(file, 10, 14 + headerSize + colours * 4);
    std::memcpy(file.data() + 14, dib, size);
    return file;
}

}  // namespace

// xclip takes the picture and leaves a process of its own behind to serve
// the clipboard, so it ends at once. One that hangs is given a few seconds,
// then ended with the processes it started.
bool ClipboardPutDib(const uint8_t* dib, size_t size) {
    if (!dib || size < 40 || !OnPath("xclip")) return false;
    const int exitStatus = RunHelper({"xclip", "-t", "image/bmp", "-selection", "clipboard"}, BmpFile(dib, size),
                                     nullptr, 0, kHelperSeconds);
    return exitStatus == 0;
}
}  // namespace plat
