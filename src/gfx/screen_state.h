// Library-wide screen state the window framework looks at.
#pragma once

class SimpleWindow;

// 1 while a full-screen switch is under way or full screen is active; the
// framework selects its own palette only while it is 0.
extern int FullScreenActive;
inline bool FullScreenIsActive() { return FullScreenActive != 0; }

// Print Screen in full screen: when the full-screen owner belongs to `window`,
// its back buffer goes on the clipboard.
void ScreenCopyToClipboardIfOwner(SimpleWindow* window);
