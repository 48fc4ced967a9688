// The painter of the drawn dialogs, registered from above: the platform
// cannot reach the pictures and the font itself.
#include "platform/platform.h"

namespace plat {
namespace {
DialogPainter painter = nullptr;
}
void SetDialogPainter(DialogPainter p) { painter = p; }
DialogPainter CurrentDialogPainter() { return painter; }
}  // namespace plat
