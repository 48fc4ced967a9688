// The tank editor's clicks: its tabs, taking plants and stones from the
// templates, dropping and picking them up in the tank, the floor's shape and
// colour.
#pragma once
#include "views/panel_widgets.h"

// One click of the tank editor at back-buffer point p.
void ClickTankEditor(Point p);
