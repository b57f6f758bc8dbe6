/*
 * Draws text through glBitmap from a glyph table whose entries start with a width byte; each
 * string saves the pixel-store state, sets byte-aligned unpacking and restores it after.
 */
#include "ofBitmapFont.h"

#include <GL/glew.h>

#include <cmath>

#include "ofBitmapGlyphs.h"

namespace {

constexpr int glyphRows = 14;
constexpr float rowsBelowBaseline = 3.0f;
constexpr double lineHeight = 13.6;

void useTightlyPackedBitmaps() {
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace

void ofRenderBitmapGlyph(int c) {
    const uint8_t* glyph = *ofBitmapGlyphTable[c & 0xff];
    const float width = glyph[0];
    // The origin sits 3 rows up, so those rows hang below the baseline.
    glBitmap(glyph[0], glyphRows, 0.0f, rowsBelowBaseline, width, 0.0f, glyph + 1);
}

void ofRenderBitmapText(std::string text, float x, float y) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    useTightlyPackedBitmaps();
    // A running single-precision sum: lines fall 13 or 14 pixels apart, as they always have.
    float offset = 0;
    glRasterPos2f(x, y);
    for (const char byte : text) {
        if (byte == '\n') {
            // Offsets 13.6, 27.2, 40.8 truncate to 13, 27, 40: gaps of 13, 14, 13.
            offset = static_cast<float>(offset + lineHeight);
            glRasterPos2f(x, y + std::trunc(offset));
        } else if (static_cast<signed char>(byte) > 31) {
            ofRenderBitmapGlyph(static_cast<unsigned char>(byte));
        }
    }
    glPopClientAttrib();
}
