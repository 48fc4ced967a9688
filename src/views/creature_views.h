// The picture book of the tank's creatures, 25 to a page, and the page of
// one creature: its name, age, stomach, what it can use and likes of each
// substance, its hunger for meat and its vitality.
#pragma once

struct VEXEL;

constexpr int kPerPage = 25;   // creatures on a page of the list

// One frame of the creature list at the list page.
void DrawCreatureList(VEXEL* v);
// One frame of the page of the selected creature.
void DrawCreaturePage(VEXEL* v);

// Shared with the profile page, which is laid out like a creature's page:
// the heads of the adaptability and taste table, and the meat-eating and
// vitality lines below it.
// The room of an adaptability or taste number, from its x to where its gauge's
// bar begins.
constexpr int kNumberWidth = 51;
// The bars of the adaptability and taste columns run rightwards from their x
// whatever the sign (red is negative), no longer than 10 allows, so that they
// never reach the next column's number.
constexpr float kLongestSubstanceBar = 10;
void DrawSubstanceGauge(VEXEL* v, int x, int y, float value);
// The stomach's bar, a little right of the end of the stomach line's text and
// no further than the window's edge.
constexpr int kStomachGaugeGap = 8;
void DrawStomachGauge(VEXEL* v, int textEnd, float value);
void DrawTableHeads(VEXEL* v);
void DrawMeatAndVitality(VEXEL* v, float meatEating, float vitality);
