#include "ofTrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "ofDataPath.h"
#include "ofGlyphContours.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofTexturedQuad.h"
#include "platform_gl_context.h"

namespace {

const char* const fontSourcePath = "graphics\\ofTrueTypeFont";
const int firstCharacterCode = 33;
const int blankWidthGlyph = 'p' - firstCharacterCode;

// A rendered glyph as the texture builder reads it; empty when the glyph did not render.
struct RenderedGlyph {
    int rows = 0;
    int width = 0;
    int pitch = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    unsigned char pixelMode = FT_PIXEL_MODE_NONE;
    const unsigned char* buffer = nullptr;
    // The slot holds this glyph's outline, not one left from an earlier glyph.
    bool outlineLoaded = false;
};

// FreeType allows bitmaps up to 65535 pixels a side; a damaged font can ask for that at any
// size. Without a context no texture is made, but rendering alone would still allocate it.
const int maxTextureSideWithoutContext = 4096;

int maxTextureSide(bool withTextures) {
    GLint side = maxTextureSideWithoutContext;
    if (withTextures) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    }
    return side;
}

// No real glyph spans more than a few ems, but a damaged font can make every glyph thousands
// of pixels a side at 12 points: each would still fit a texture, and all of them together
// would take gigabytes.
long largestGlyphSide(int pointSize) {
    const long emPixels = std::max(pointSize, 1) * 96L / 72;
    return std::max(8 * emPixels, 64L);
}

// Whole pixels a side of the loaded glyph's bitmap, known before rendering allocates it: the
// renderer covers the outline's control box out to whole pixels.
FT_Vector bitmapSize(FT_GlyphSlot slot) {
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {static_cast<FT_Pos>(slot->bitmap.width), static_cast<FT_Pos>(slot->bitmap.rows)};
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    auto pixels = [](FT_Pos low, FT_Pos high) { return ((high + 63) >> 6) - (low >> 6); };
    return {pixels(box.xMin, box.xMax), pixels(box.yMin, box.yMax)};
}

// Renders glyph i. A glyph whose bitmap would exceed maxBitmapSide stays empty but keeps its
// advance and outline.
RenderedGlyph renderGlyph(FT_Face face, int i, bool antiAliased, long maxBitmapSide) {
    const FT_UInt glyphIndex = FT_Get_Char_Index(face, (i + firstCharacterCode) % 256);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT) != 0) {
        ofWriteLog(OF_ERROR, "error with FT_Load_Glyph %i", i);
        return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    RenderedGlyph glyph;
    glyph.outlineLoaded = true;
    // Whole pixels toward minus infinity.
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    const FT_Vector size = bitmapSize(slot);
    if (size.x > maxBitmapSide || size.y > maxBitmapSide) {
        ofWriteLog(OF_WARNING,
                   "glyph %i would be %ld x %ld pixels, too large for its font size or a texture: "
                   "left empty",
                   i, size.x, size.y);
        return glyph;
    }
    if (FT_Render_Glyph(slot, antiAliased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
        ofWriteLog(OF_ERROR, "error with FT_Render_Glyph %i", i);
        return glyph;
    }
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.pitch = slot->bitmap.pitch;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.pixelMode = slot->bitmap.pixel_mode;
    glyph.buffer = slot->bitmap.buffer;
    return glyph;
}

// Row r from the top; a negative pitch means the rows are stored bottom-up.
const unsigned char* sourceRow(const RenderedGlyph& glyph, int r) {
    const int stored = glyph.pitch < 0 ? glyph.rows - 1 - r : r;
    return glyph.buffer + static_cast<ptrdiff_t>(stored) * std::abs(glyph.pitch);
}

// Luminance and alpha texels: luminance 255 everywhere, the glyph's coverage in alpha.
// Grey bitmaps sit greyOffset texels in from the top-left corner, monochrome ones monoOffset.
std::vector<unsigned char> glyphImage(const RenderedGlyph& glyph, int textureWidth,
                                      int textureHeight, int greyOffset, int monoOffset) {
    std::vector<unsigned char> image(static_cast<size_t>(textureWidth) * textureHeight * 2, 0);
    for (size_t i = 0; i < image.size(); i += 2) {
        image[i] = 255;
    }
    auto alpha = [&](int column, int row) -> unsigned char& {
        return image[(static_cast<size_t>(row) * textureWidth + column) * 2 + 1];
    };
    for (int r = 0; r < glyph.rows; ++r) {
        const unsigned char* source = sourceRow(glyph, r);
        for (int c = 0; c < glyph.width; ++c) {
            if (glyph.pixelMode == FT_PIXEL_MODE_GRAY) {
                alpha(greyOffset + c, greyOffset + r) = source[c];
            } else if (glyph.pixelMode == FT_PIXEL_MODE_MONO) {
                const bool set = (source[c >> 3] & (0x80 >> (c & 7))) != 0;
                alpha(monoOffset + c, monoOffset + r) = set ? 255 : 0;
            }
        }
    }
    return image;
}

// Where the glyph's bitmap lies against the pen, and the window of its texture that its
// quad shows: the bitmap with quadPadding texels round it.
ofGlyphMetrics metricsOf(const RenderedGlyph& glyph, int index, int textureWidth, int textureHeight,
                         int texturePadding, int quadPadding) {
    ofGlyphMetrics metrics;
    metrics.index = index;
    metrics.bitmapTop = glyph.top;
    metrics.bitmapWidth = glyph.width;
    metrics.advance = glyph.advance;
    metrics.bitmapRows = glyph.rows;
    metrics.bitmapLeft = glyph.left;
    metrics.texExtentX = static_cast<float>(glyph.width + 2 * quadPadding) / textureWidth;
    metrics.texExtentY = static_cast<float>(glyph.rows + 2 * quadPadding) / textureHeight;
    metrics.texOffsetX = static_cast<float>(texturePadding - quadPadding) / textureWidth;
    metrics.texOffsetY = static_cast<float>(texturePadding - quadPadding) / textureHeight;
    return metrics;
}

void uploadGlyphTexture(GLuint name, const std::vector<unsigned char>& image, int textureWidth,
                        int textureHeight, bool antiAliased) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    if (antiAliased) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, textureWidth, textureHeight, 0,
                 GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, image.data());
}

// FreeType objects released in every way out of a load, the face before its library.
struct FreeTypeRelease {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeRelease>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeRelease>;

// The smallest rectangle round every box added; (-1, -1) and empty before the first.
class BoundsGrower {
  public:
    void add(float left, float top, float right, float bottom) {
        minX = empty ? left : std::min(minX, left);
        minY = empty ? top : std::min(minY, top);
        maxX = empty ? right : std::max(maxX, right);
        maxY = empty ? bottom : std::max(maxY, bottom);
        empty = false;
    }
    ofRectangle bounds() const {
        ofRectangle rect;
        rect.x = minX;
        rect.y = minY;
        rect.width = maxX - minX;
        rect.height = maxY - minY;
        return rect;
    }

  private:
    bool empty = true;
    float minX = -1, minY = -1, maxX = -1, maxY = -1;
};

}  // namespace

ofTrueTypeFont::~ofTrueTypeFont() {
    releaseGlyphs();
}

void ofTrueTypeFont::loadFont(std::string fileName, int pointSize) {
    loadFont(fileName, pointSize, true, false, false);
}

void ofTrueTypeFont::loadFont(std::string fileName, int size, bool antiAliasedGlyphs, bool allCodes,
                              bool makeContours) {
    hasContours = makeContours;
    releaseGlyphs();
    antiAliased = antiAliasedGlyphs;
    allCharacterCodes = allCodes;
    pointSize = size;
    // A damaged font can ask for more memory than there is; that ends this load, not the program.
    try {
        loaded = buildGlyphTable(ofResolveDataPath(fileName, false));
    } catch (const std::bad_alloc&) {
        releaseGlyphs();
        ofWriteLog(OF_ERROR, "not enough memory to load the font %s", fileName.c_str());
    }
}

bool ofTrueTypeFont::buildGlyphTable(const std::string& path) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        ofWriteLog(OF_ERROR, " PROBLEM WITH FT lib");
        return false;
    }
    const FreeTypeLibrary library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        return false;
    }
    const FreeTypeFace face(rawFace);
    // In 26.6 fixed point, wide enough for any point size.
    const FT_F26Dot6 charSize = static_cast<FT_F26Dot6>(pointSize) * 64;
    FT_Set_Char_Size(face.get(), charSize, charSize, 96, 96);
    lineSpacing = pointSize * 1.43f;
    glyphCount = allCharacterCodes ? 256 : 95;
    glyphMetrics.assign(glyphCount, ofGlyphMetrics());
    glyphTextures.assign(glyphCount, 0);
    // Before any GL context exists (static construction) only the metrics are made.
    const bool withTextures = platformHasGlContext();
    if (withTextures) {
        glGenTextures(glyphCount, glyphTextures.data());
    }
    if (hasContours) {
        glyphContours.assign(glyphCount, {});
    }
    texturePadding = 3;
    quadPadding = 2;
    const long maxBitmapSide = std::min<long>(maxTextureSide(withTextures) - 2 * texturePadding,
                                              largestGlyphSide(pointSize));

    for (int i = 0; i < glyphCount; ++i) {
        const RenderedGlyph glyph = renderGlyph(face.get(), i, antiAliased, maxBitmapSide);
        if (hasContours) {
            if (traceContours) {
                std::printf("\n\ncharacter %c: \n", (i + firstCharacterCode) % 256);
            }
            if (glyph.outlineLoaded) {
                glyphContours[i] = extractGlyphContours(face.get());
            }
        }
        const int textureWidth = nextPowerOfTwo(glyph.width + 2 * texturePadding);
        const int textureHeight = nextPowerOfTwo(glyph.rows + 2 * texturePadding);

        glyphMetrics[i] =
            metricsOf(glyph, i, textureWidth, textureHeight, texturePadding, quadPadding);

        if (withTextures) {
            // A monochrome bitmap sits where the quad's texture window begins.
            const std::vector<unsigned char> image = glyphImage(
                glyph, textureWidth, textureHeight, texturePadding, texturePadding - quadPadding);
            uploadGlyphTexture(glyphTextures[i], image, textureWidth, textureHeight, antiAliased);
        }
    }
    return true;
}

void ofTrueTypeFont::releaseGlyphs() {
    // Without a context the names cannot be deleted (and were never made).
    if (platformHasGlContext()) {
        for (GLuint& name : glyphTextures) {
            if (name != 0) {
                glDeleteTextures(1, &name);
            }
        }
    }
    glyphTextures.clear();
    glyphMetrics.clear();
    glyphCount = 0;
    loaded = false;
}

bool ofTrueTypeFont::loadedOrReport(int reportedLine) const {
    if (!loaded) {
        ofWriteLog(OF_ERROR, "Error : font not allocated -- line %d in %s", reportedLine,
                   fontSourcePath);
    }
    return loaded;
}

ofTrueTypeFont::TextStep ofTrueTypeFont::classify(unsigned char code, int& glyph) const {
    if (code == '\n') {
        return TextStep::newline;
    }
    if (code == ' ') {
        return TextStep::blank;
    }
    glyph = code - firstCharacterCode;
    return glyph >= 0 && glyph < glyphCount ? TextStep::glyph : TextStep::skip;
}

int ofTrueTypeFont::blankWidth() const {
    return glyphMetrics[blankWidthGlyph].bitmapWidth;
}

void ofTrueTypeFont::drawGlyph(int index) {
    if (!loadedOrReport(587)) {
        return;
    }
    if (index < 0 || index >= glyphCount) {
        return;
    }
    if (!glIsTexture(glyphTextures[index])) {
        ofWriteLog(OF_WARNING, " texture not bound for character -- line %d in %s", 650,
                   fontSourcePath);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, glyphTextures[index]);
    glNormal3f(0, 0, 1);

    const ofGlyphMetrics& m = glyphMetrics[index];
    const float left = static_cast<float>(m.bitmapLeft);
    const float top = static_cast<float>(-m.bitmapTop);
    const float right = static_cast<float>(m.bitmapLeft + m.bitmapWidth + 2 * quadPadding);
    const float bottom = static_cast<float>(m.bitmapRows - m.bitmapTop + 2 * quadPadding);
    const float s0 = m.texOffsetX, t0 = m.texOffsetY;
    const float s1 = s0 + m.texExtentX, t1 = t0 + m.texExtentY;
    const GLfloat vertices[] = {left, top, left, bottom, right, bottom, right, top};
    const GLfloat texCoords[] = {s0, t0, s0, t1, s1, t1, s1, t0};

    ofDrawTexturedQuad(vertices, texCoords);
}

void ofTrueTypeFont::drawText(std::string text, float x, float y) {
    if (!loadedOrReport(779)) {
        return;
    }
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(x, y, 0);
    float dx = 0;
    for (const unsigned char code : text) {
        int glyph = 0;
        float advance = 0;
        switch (classify(code, glyph)) {
            case TextStep::newline:
                glTranslatef(-dx, lineSpacing, 0);
                dx = 0;
                continue;
            case TextStep::blank:
                advance = static_cast<float>(blankWidth());
                break;
            case TextStep::glyph:
                drawGlyph(glyph);
                advance = static_cast<float>(glyphMetrics[glyph].advance);
                break;
            case TextStep::skip:
                continue;
        }
        glTranslatef(advance, 0, 0);
        dx += advance;
    }
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glPopAttrib();
}

ofRectangle ofTrueTypeFont::getTextBounds(std::string text, float x, float y) {
    if (text.empty() || !loaded) {
        return ofRectangle();
    }
    float penX = 0, penY = 0;
    BoundsGrower grower;
    for (const unsigned char code : text) {
        int glyph = 0;
        switch (classify(code, glyph)) {
            case TextStep::newline:
                penY += static_cast<float>(static_cast<int>(lineSpacing));
                penX = 0;
                break;
            case TextStep::blank:
                penX += static_cast<float>(blankWidth());
                break;
            case TextStep::glyph: {
                const ofGlyphMetrics& m = glyphMetrics[glyph];
                const float left = x + penX + m.bitmapLeft;
                const float top = y + penY - m.bitmapTop;
                const float right = left + m.bitmapWidth + 2 * quadPadding;
                const float bottom = y + penY + m.bitmapRows - m.bitmapTop + 2 * quadPadding;
                grower.add(left, top, right, bottom);
                penX += static_cast<float>(m.advance);
                break;
            }
            case TextStep::skip:
                break;
        }
    }
    return grower.bounds();
}

float ofTrueTypeFont::getTextWidth(std::string text) {
    return getTextBounds(text, 0, 0).width;
}

float ofTrueTypeFont::getTextHeight(std::string text) {
    return getTextBounds(text, 0, 0).height;
}

void ofTrueTypeFont::setLineSpacing(float spacing) {
    lineSpacing = spacing;
}

float ofTrueTypeFont::getLineSpacing() {
    return lineSpacing;
}

int ofTrueTypeFont::nextPowerOfTwo(int n) {
    return ofRoundUpToPow2(n);
}
