// A review sheet of the whole archive: every entry scaled up on a checker
// that shows its transparent pixels, numbered, laid out 24 to a row.
#pragma once
#include "art_entries.h"

namespace art {
Image ContactSheet(const Entries& entries, int scale);
}
