// The simulation's full turn. It is 6.28318, a little short of two pi, and
// every body, plant, floor and heading is built with this exact value: a
// truer pi would move every sprite and every swim by a pixel here and there.
#pragma once

constexpr double kFullTurn = 6.28318;
