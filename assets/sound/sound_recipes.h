// The recipes, one per sound (rate given by the sound's table row).
#pragma once
#include "synth.h"

Take MakeMain(int rate);
Take MakeMuddy(int rate);
Take MakeUntitled(int rate);
Take MakeCan(int rate);
Take MakeNote(int rate, int index);   // 0 = low A ... 12 = high F
Take MakeEaten(int rate);
Take MakeBorn(int rate);
Take MakeDie(int rate);
Take MakeEat(int rate);
Take MakeMainVo(int rate);
Take MakeEditMode(int rate);
Take MakeFeed(int rate);
Take MakePictoBook(int rate);
Take MakeNextTank(int rate);
Take MakeBrio(int rate);
Take MakeGm(int rate);
