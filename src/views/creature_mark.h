// Finding a creature in the tank view: a click on one marks it with a ring
// that follows it as it swims, its name and age beside it. The marked
// creature is the selected one; a second click on it, or Enter, opens its
// page.
#pragma once
#include <cstdint>

#include "sim/creature.h"
#include "sim/tank_sights.h"
#include "views/draw_list.h"
#include "views/panel_widgets.h"

struct VEXEL;

// Whom the mark follows. Places in the table shift as creatures die and
// sprite slots pass to newborns, so a creature is known by its slot together
// with what stays its own for life: its birth, its genes and its tank.
struct CreatureMark {
    bool on = false;
    int patternSlot = -1;
    int64_t birthTime = 0;
    int cell = -1;
    float swimGene[kSwimGenes] = {};
    float bodyGene[kBodyGenes] = {};
};

// How far from a creature's drawn shape a click still finds it: the smallest
// creatures are specks a few pixels across.
constexpr int kCreatureReach = 3;

// The creature whose picture in the last tank frame lies under the point, as
// an index into the current tank's creatures: one whose drawn pixels cover
// the point before one that only comes within kCreatureReach of it (the
// nearest of those), the frontmost first among equals. -1 for none, and for
// a point outside the water.
int CreatureUnder(Point p);

// The draw-list entry of a creature as the tank view draws it.
DrawItem SeenCreatureItem(const SeenCreature& c);

// Marks creature i of the current tank and selects it.
void MarkCreature(int i);
void ForgetMarkedCreature();
// The marked creature's index in the current tank, or -1. A mark whose
// creature died, left the tank or is no longer in the world is dropped.
int MarkedCreature();
// Once a frame of the tank view: the selection keeps to the marked creature
// as its place in the table moves.
void FollowMarkedCreature();

// A click in the tank view that no control took: on the marked creature it
// opens its page, on another creature it marks that one. True when it hit a
// creature; a click that hits none changes nothing.
bool ClickCreatureInWater(Point p);
// Opens the marked creature's page; false when no creature is marked.
bool OpenMarkedCreature();

// The ring around the marked creature where the last frame drew it, with its
// name and age beside it inside the tank picture.
void DrawCreatureMark(VEXEL* v);
