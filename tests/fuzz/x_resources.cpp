// The X resources of the display, text another program wrote: Xft.dpi is
// read from any of it without reading past its end, and what comes back is
// 0 or a positive number below the parser's ceiling.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/window_scale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text((const char*)data, size);   // the server's text ends at its first NUL
    const double dpi = plat::XftDpiIn(text.c_str());
    if (!(dpi == 0 || (dpi > 0 && dpi < 10000))) __builtin_trap();
    const int scale = plat::ScaleForDisplay(dpi, 0);
    if (scale != 1 && scale != 2) __builtin_trap();
    return 0;
}
