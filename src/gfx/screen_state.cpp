#include "gfx/screen_state.h"

#include "gfx/vexel.h"
#include "platform/platform.h"

// The caller has the clipboard for its window; the buffer goes on it only
// when that window's structure owns full screen.
void ScreenCopyToClipboardIfOwner(int window) {
    VEXEL* owner = VexelFullScreenOwner();
    if (!window || !owner || owner->window != window) return;
    VexelToClipboard(owner);
}
