// Two mature creatures that touch may breed: the litter, and the genes of a
// child crossed bit by bit from both parents.
#pragma once
#include "sim/tank_grid.h"

constexpr int kBirthsPerFrame = 20;

bool CanBreed(int i, int j);
// When i (whose turn it is) and j may breed, a litter is born at once: true
// when children came. `born` counts this frame's births.
bool TryBreeding(int i, int j, int arrivalsHere, int& born);
// The litter size after the room of the tank: n cut to what a tank of
// `count` creatures with `arrivalsHere` on their way may still take.
int LitterAfterRoom(int n, int count, int arrivalsHere);
// n children of first parent i and second parent j, at the end of the table.
void Breed(int i, int j, int n);
int CrossInt(int a, int b);
float CrossReal(float a, float b);
