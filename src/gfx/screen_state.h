// Library-wide screen state the window framework looks at.
#pragma once

class SimpleWindow;

#include "gfx/gfx_state.h"

inline bool FullScreenIsActive() { return gfx.fullScreenActive != 0; }

// Print Screen in full screen: when the full-screen owner belongs to `window`,
// its back buffer goes on the clipboard.
void ScreenCopyToClipboardIfOwner(SimpleWindow* window);
