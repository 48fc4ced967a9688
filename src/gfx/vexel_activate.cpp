#include "gfx/vexel_activate.h"

int VexelActivate(int) { return 1; }
