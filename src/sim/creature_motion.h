// How creatures swim: sine curves from their motion genes, a pull toward some
// tank mates and a push away from others, the walls and the obstacles.
#pragma once

#include "sim/creature.h"

// A creature's centre keeps this far from every wall: half its sprite.
constexpr int kSwimMargin = 32;

// The sine of m/256 of a turn, m = floor(v) reduced into 0 to 255.
double TableSine(double v);
// Pull toward (w > 0) or push away from (w < 0) the point (tx, ty, tz).
void SteerToward(Creature& c, double tx, double ty, double tz, int n, double w);
// One frame of swimming inside walls W wide and H deep.
void SwimStep(Creature& c, float clock, int W, int H);
// Every active creature, in place order, inside `bounds`: the creatures'
// turns run up to kMaxTurnsAtOnce side by side, which changes no bit of the
// outcome, only how long it takes.
constexpr int kMaxTurnsAtOnce = 8;
constexpr int kBestTurnsAtOnce = 3;
void MotionPass(SwimBounds bounds, int turnsAtOnce = kBestTurnsAtOnce);
