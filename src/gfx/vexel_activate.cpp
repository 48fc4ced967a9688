#include "gfx/vexel_activate.h"

// Losing or regaining the foreground matters only to exclusive full screen; a
// windowed buffer keeps its picture either way.
int VexelActivate(int) { return 1; }
