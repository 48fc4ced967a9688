// Library-wide screen state the window framework looks at.
#pragma once

#include "gfx/gfx_state.h"

inline bool FullScreenIsActive() { return gfx.fullScreenActive != 0; }

// Print Screen in full screen: when the full-screen owner belongs to `window` (a handle),
// its back buffer goes on the clipboard.
void ScreenCopyToClipboardIfOwner(int window);
