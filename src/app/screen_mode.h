// The size of the back buffer: 400 x 550 in the window, 640 x 480 in full screen.
#pragma once

extern int screenWidth;
extern int screenHeight;
