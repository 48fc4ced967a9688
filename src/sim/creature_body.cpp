// Placeholder until the body drawing lands: it only hands out sprite slots so
// that the creature tables keep their bookkeeping. It draws nothing.
#include "sim/creature_body.h"

#include "sim/creature.h"

namespace {
int nextSlot = 698;
}

void BuildCreatureSprite(Creature& c, int slot, int) {
    c.patternSlot = slot >= 0 ? slot : nextSlot++;
    c.radius = 0;
}

void CentreCreatureSprite(int) {}
