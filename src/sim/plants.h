// Plants: branching sprites grown from three real numbers, growing with the
// tank clock and absorbing the particles that drift into them.
#pragma once
#include "sim/particles.h"

class Plant;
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
// Where a plant is drawn and how large: at the size of this frame's obstacle
// box, its pattern centred over its foot.
struct PlantPlacement {
    double size;   // 256 = natural size
    int x, y, depth;
};
PlantPlacement PlantDrawPlacement(const Plant& plant);
// How far blob i of branch k moves the rest of the branch sideways and up,
// with the branch scale q.
struct BranchSway {
    double dx, dy;
};
BranchSway SwayAfterBlob(const float* wiggle, int i, int k, double q);
// The box a plant takes particles from, all bounds exclusive; it changes only
// when the plant grows, so a pass over many particles takes it once.
struct PlantBox {
    int left, right, top, bottom, front, back;
    bool Holds(const Particle& q) const {
        return left < q.x && q.x < right && top < q.y && q.y < bottom && front < q.z && q.z < back;
    }
};
PlantBox AbsorptionBox(const Plant& plant);
bool InsidePlant(const Plant& plant, const Particle& particle);
