// The on-screen controls and fixed icons: each one a pattern placed at a
// position and scale, with a hit rectangle taken from the pattern's size.
#pragma once

struct PlacedSprite {
    int pattern = 0;
    int x = 0, y = 0;
    int scale = 0;             // 256 = 1.0; -1 = use the two scales below
    int xScale = 0, yScale = 0;
    float hitWidth = 1.0f;     // middle fraction of the drawn width that answers clicks
    float hitHeight = 1.0f;

    int HitTest(int px, int py) const;
    int ScaleX() const { return scale == -1 ? xScale : scale; }
    int ScaleY() const { return scale == -1 ? yScale : scale; }
};

constexpr int kLayoutRecords = 138;

// Fills the table: the fixed records, the food-mix composer's buttons, the
// stone and plant templates of the tank editor. Needs the stone pattern table
// and the plant templates in place.
void SetUpLayout(PlacedSprite* table, const int* stonePatterns, const int* plantTemplateSlots);
