#pragma once

#include <GL/glew.h>

#include <string>
#include <vector>

#include "ofTypes.h"

// Where one glyph lies: its bitmap relative to the pen, and its window in its texture.
struct ofGlyphMetrics {
    int index = 0;
    int bitmapTop = 0;
    int bitmapWidth = 0;
    int advance = 0;
    int bitmapRows = 0;
    int bitmapLeft = 0;
    float texExtentX = 0;
    float texExtentY = 0;
    float texOffsetX = 0;
    float texOffsetY = 0;
};

// A TrueType font rendered at one size into one small texture per glyph, drawn as
// 8-bit text. Glyph i holds the character code (i + 33) modulo 256.
class ofTrueTypeFont {
  public:
    ofTrueTypeFont() = default;
    // Copies would share, and then delete twice, the glyph textures.
    ofTrueTypeFont(const ofTrueTypeFont&) = delete;
    ofTrueTypeFont& operator=(const ofTrueTypeFont&) = delete;
    virtual ~ofTrueTypeFont();

    // isLoaded() tells whether it worked; a file that does not open is not logged.
    void loadFont(std::string fileName, int pointSize);
    void loadFont(std::string fileName, int pointSize, bool antiAliased, bool allCharacterCodes,
                  bool makeContours);

    // Whether the last loadFont made the glyph table.
    bool isLoaded() const { return loaded; }

    // y is the baseline: the letters stand above it. Tinted by the draw colour.
    void drawText(std::string text, float x, float y);
    void drawGlyph(int index);

    ofRectangle getTextBounds(std::string text, float x, float y);
    float getTextWidth(std::string text);
    float getTextHeight(std::string text);

    // Glyph outlines, kept when loadFont is asked to make contours.
    std::vector<std::vector<ofPoint>> getCharacterAsPoints(int character);
    void drawGlyphContours(int index, float x, float y);
    void drawTextContours(std::string text, float x, float y);

    void setLineSpacing(float spacing);
    float getLineSpacing();
    int nextPowerOfTwo(int n);

  protected:
    // What one byte of a text does to the layout.
    enum class TextStep { newline, blank, glyph, skip };
    TextStep classify(unsigned char code, int& glyph) const;
    void releaseGlyphs();
    // Renders every glyph of the font file at pointSize; false when the file does not open.
    bool buildGlyphTable(const std::string& path);
    // Whether the font is loaded; if not, logs the unloaded-font error naming reportedLine.
    bool loadedOrReport(int reportedLine) const;
    // Whether contours can be drawn; if not, says why.
    bool contoursReadyOrReport(int reportedLine) const;
    // The advance of a blank: the bitmap width of the letter p.
    int blankWidth() const;

    bool loaded = false;
    bool antiAliased = false;
    bool allCharacterCodes = false;
    int glyphCount = 0;
    std::vector<std::vector<std::vector<ofPoint>>> glyphContours;
    float lineSpacing = 0;
    std::vector<ofGlyphMetrics> glyphMetrics;
    std::vector<GLuint> glyphTextures;
    int pointSize = 0;
    bool hasContours = false;
    int texturePadding = 3;
    int quadPadding = 2;
};
