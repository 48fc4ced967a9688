// What the files of a world carry, read from the live tables and written out
// field by field, one labelled line each, with reals as the files write them
// ("%f"). Two views are equal when a program that loads the files holds what
// the saver held; where they differ, the first differing line says which
// field it is.
#pragma once
#include <string>

// The world's part: the grid, the name counter, the reserved number, the mixes.
std::string IndexView();
// The current tank's part: its creatures, migrants and free sprite slots, its
// clock, particles and pellets, its name, floor, plants and stones, and the
// floor's heights as rebuilt from its seed.
std::string TankView();

// The first line where two views differ, with its neighbours named; empty when
// they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual);
