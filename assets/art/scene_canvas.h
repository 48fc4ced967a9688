// Drawing for the review scenes: the archive's pictures placed, scaled and
// labelled the way the views place them, so that the look can be judged in
// context. Not part of the program; the program draws with its own library.
#pragma once
#include "art_entries.h"

namespace art {

// Scaled copy with the top-left at (x, y), scales in 1/256, transparent 0.
void DrawScaled(Image& dst, const Image& src, int x, int y, int xScale, int yScale, bool upsideDown = false);
// A text label with its cell's top-left at (x, y), `height` pixels high,
// rendered in monochrome from DejaVu Sans; returns false without the font.
bool DrawLabel(Image& dst, int x, int y, const char* text, int height, int colour);
// A horizontal gauge of blob 90 (positive) or 205 (negative).
void DrawGauge(Image& dst, const Entries& e, int x, int y, int scale, double value);
// A creature body of 64 x 64 from 36 body genes, built from the blobs.
Image BuildBody(const Entries& e, const double* bodyGene);
// Random body genes in the ranges a new creature gets.
void RandomBodyGenes(Lcg& rng, double* bodyGene);

}  // namespace art
