#pragma once

#include <cstdint>

// One glyph of the built-in font: byte 0 is the width and advance (8), bytes 1 to 14
// the pixel rows, bottom row first, most significant bit leftmost. Rows 1 to 3 lie
// below the baseline.
using ofBitmapGlyph = uint8_t[15];

// The glyph of each character code; equal blanks share one record.
extern const ofBitmapGlyph* const ofBitmapGlyphTable[256];
