// Lookup tables for the blending blitter kinds: a rop table gives the colour
// that results when source colour s lands on destination colour d, a
// conversion table replaces one colour by another. Callers fill them for their
// effect; fresh tables reproduce a plain copy.
#pragma once
#include <cstdint>

constexpr int kRopTableBytes = 256 * 256;      // entry [s * 256 + d]
constexpr int kConvertTableBytes = 256;        // entry [c]

// A new rop table with every entry [s * 256 + d] = s, or null (reported).
uint8_t* CreateRop();
// Every entry [s * 256 + d] = s; a null table is reported and left alone.
void RopInit(uint8_t* rop);
// Releases a table made by CreateRop; null is reported.
void DeleteRop(uint8_t* rop);

// A new conversion table with every entry [c] = c, or null.
uint8_t* CreateConvertTable();
void DeleteConvertTable(uint8_t* table);
