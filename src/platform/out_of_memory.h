// Running out of memory outside a load (which refuses its file instead) ends
// the program at once with a plain message and a non-zero exit, without
// unwinding: no half-made world is saved over the last good save.
#pragma once

void ExitWhenMemoryRunsOut();
