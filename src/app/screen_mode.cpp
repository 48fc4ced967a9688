/*
 * Starts the back buffer at the windowed size, in changeable globals.
 */
#include "app/screen_mode.h"

int screenWidth = 400;
int screenHeight = 550;
