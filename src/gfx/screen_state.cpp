#include "gfx/screen_state.h"

int FullScreenActive = 0;

// Full screen does not exist yet, so no structure can own it.
void ScreenCopyToClipboardIfOwner(SimpleWindow*) {}
