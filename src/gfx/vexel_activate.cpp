#include "gfx/vexel_activate.h"

#include <cstdlib>

#include "gfx/gfx_state.h"
#include "gfx/vexel.h"

// A display may spoil its own memory while another program has it, so going
// to the background keeps a copy of every picture that lives there, and
// coming back puts it back. A windowed buffer, or one in system memory,
// keeps its picture either way.
int VexelActivate(int active) {
    for (int i = 0; i < gfx.screen.registeredCount; ++i) {
        ScreenEntry& e = gfx.screen.registered[i];
        VEXEL* v = e.vexel;
        if (!v || !v->surface || e.inVideoMemory != 1) continue;
        SavedRect& saved = e.saved;
        if (active && saved.pixels) {
            if (ScreenLock(v)) {
                CopyRows(v->pixels + v->row0Offset, v->rowStep, saved.pixels, saved.pitch, saved.right - saved.left,
                         saved.bottom - saved.top);
                ScreenUnlock(v);
            }
            std::free(saved.pixels);
            saved = SavedRect{};
        } else if (!active && !saved.pixels) {
            if (!ScreenLock(v)) continue;
            const int pitch = (v->width + 3) & ~3;
            saved = SavedRect{0, 0, v->width, v->height, pitch, (uint8_t*)std::malloc((size_t)pitch * v->height)};
            if (saved.pixels) {
                CopyRows(saved.pixels, pitch, v->pixels + v->row0Offset, v->rowStep, v->width, v->height);
            } else {
                saved = SavedRect{};   // no room: this picture is not restored
            }
            ScreenUnlock(v);
        }
    }
    return 1;
}
