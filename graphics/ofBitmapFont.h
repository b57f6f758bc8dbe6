#pragma once

#include <string>

// Draws text in the built-in 8 by 14 font with its first baseline starting at
// (x, y), in the draw colour. Only the start is transformed by the matrices; lines
// are about 13.6 pixels apart. Bytes other than newline and 32..127 are skipped.
void ofRenderBitmapText(std::string text, float x, float y);
// One glyph at the current raster position, which then moves 8 pixels right.
void ofRenderBitmapGlyph(int c);
