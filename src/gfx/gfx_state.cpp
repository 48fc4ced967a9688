/*
 * Defines the one record that holds the graphics library's state.
 */
#include "gfx/gfx_state.h"

GfxState gfx;
