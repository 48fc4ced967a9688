// The pictures of the real backend's boxes and dialogs, drawn like the rest of
// the program: the archive's frame, emblem and title, the program's font and
// its panel colours. Registered with plat::SetDialogPainter at start.
#pragma once
#include "platform/platform.h"

// Paints the dialog into a picture of its own (neither the back buffer nor the
// screen's palette is touched). False while the archive or the font is not
// there to draw with.
bool PaintDialog(const plat::DialogView& view, plat::DialogPicture* out);
