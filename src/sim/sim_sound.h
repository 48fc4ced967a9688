// A sound placed in the tank: it plays once, louder toward the front and
// panned by x, unless the same sound is already playing.
#pragma once

void PlayPlacedEffect(int number, int volume, int pan);
