// pow(x, 0.5) to the last bit, mostly by a square root.
#pragma once

// Exactly std::pow(x, 0.5) for every x. The steering has always measured its
// distances with pow, whose result differs from the correctly rounded square
// root for about one argument in a thousand, so the root is taken only when
// it cannot differ.
double HalfPower(double x);
