// Plants: branching sprites grown from three real numbers, growing with the
// tank clock and absorbing the particles that drift into them.
#pragma once

class Plant;
struct Particle;
struct DrawTarget;

// Every trait from the genome (a, b, c), and the sprite drawn into `slot`
// (a new slot when -1).
void CreatePlant(Plant& plant, int slot, double a, double b, double c);
// One branch of depth d and index k from its foot (x, y), and its sub-branches.
void DrawPlantBranch(DrawTarget* target, Plant& plant, int d, int k, int x, int y, int w, int h, double q);
// The 24 plants the editor offers, made anew in new slots.
void MakePlantTemplates();
// The size a plant is shown at: it stops growing at plantMaxSize.
double PlantGrownSize(const Plant& plant);
bool InsidePlant(const Plant& plant, const Particle& particle);
