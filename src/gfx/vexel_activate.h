// The screen library is told when the application is activated or not; only
// full screen cares.
#pragma once
int VexelActivate(int active);
