/*
 * Checks the TrueType font: glyph table metrics and textures, text bounds and drawing, loading
 * failures, and glyphs that fail or are oversized. Some tests compare against FreeType directly.
 * Others load damaged copies of the test font, made by patching bytes of its table directory and
 * written to a scratch directory. FontProbe exposes the metrics, texture names and counts the
 * tests read. FontTest loads the font at 12 points before each test; the loading tests manage
 * their own fonts.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "font_probe.h"
#include "gl_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "scratch_dir.h"
#include "stdout_capture.h"

namespace {

// This is the exact log printed each time text is drawn with a font that is not loaded.
const std::string notLoaded779 =
    "OF_ERROR: Error : font not allocated -- line 779 in graphics\\ofTrueTypeFont\n";

// The fields are compared exactly, since bounds here are built from whole-pixel metrics.
bool sameRectangle(const ofRectangle& a, const ofRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Returns 1 for any n up to 1. For example, 17 gives 32 and 100 gives 128.
int powerOfTwoAtLeast(int n) {
    int value = 1;
    while (value < n) {
        value *= 2;
    }
    return value;
}

// Reads size bytes starting at at, most significant first: bytes 01 02 give 258. The cast to
// unsigned char keeps high bytes from sign-extending.
uint32_t bigEndian(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Where the table with the tag begins in a TrueType font file; 0 when there is none.
size_t tableOffset(const std::string& font, const std::string& tag) {
    // The table count is the 16-bit value at offset 4. Sixteen-byte records start at offset 12,
    // each holding a 4-byte tag and, at byte 8, the table's 32-bit offset.
    for (uint32_t i = 0; i < bigEndian(font, 4, 2); ++i) {
        const size_t record = 12 + 16 * i;
        if (font.compare(record, 4, tag) == 0) {
            return bigEndian(font, record + 8, 4);
        }
    }
    return 0;
}

// The test font with the outline data of one character overwritten, so that
// FreeType fails to load that glyph alone.
std::string fontWithBrokenGlyph(unsigned char code) {
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, testFontPath, 0, &face);
    // FreeType supplies the glyph index the character maps to. The library is closed again before
    // the file bytes are edited.
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    std::string font = readFileBytes(testFontPath);
    const size_t glyf = tableOffset(font, "glyf");
    const size_t loca = tableOffset(font, "loca");
    const size_t head = tableOffset(font, "head");
    // The 16-bit field at offset 50 of the head table selects 32-bit location entries when it is
    // 1. Otherwise entries are 16-bit and store half the offset, hence the doubling.
    const bool longOffsets = bigEndian(font, head + 50, 2) == 1;
    auto locaEntry = [&](FT_UInt index) {
        return longOffsets ? bigEndian(font, loca + 4 * index, 4)
                           : 2 * bigEndian(font, loca + 2 * index, 2);
    };
    // A glyph's outline runs from its own location entry to the next one's. Only that span is
    // overwritten, so every other glyph still loads.
    for (size_t at = glyf + locaEntry(glyph); at < glyf + locaEntry(glyph + 1); ++at) {
        font[at] = '\x7f';
    }
    return font;
}

// The test font claiming 16 font units to the em instead of 2048, as a damaged font can:
// at 12 points every glyph is then a thousand pixels or more a side.
std::string fontWithTinyEm() {
    std::string font = readFileBytes(testFontPath);
    // The units-per-em field is the 16-bit value at offset 18 of the head table. These two bytes
    // set it to 16.
    const size_t unitsPerEm = tableOffset(font, "head") + 18;
    font[unitsPerEm] = 0;
    font[unitsPerEm + 1] = 16;
    return font;
}

class FontTest : public testing::Test {
  protected:
    void SetUp() override {
        ensureGlWindow();
        usePixelProjection();
        ofSetDrawColor(255, 255, 255, 255);
        font.loadFont(testFontPath, 12);
        // Stops the test at once if the font did not load, instead of failing on every metric.
        ASSERT_TRUE(font.isLoaded());
    }

    FontProbe font;
};

TEST_F(FontTest, LineSpacingAndGlyphTable) {
    // The spacing is checked as an exact float, not rounded.
    EXPECT_EQ(font.getLineSpacing(), 17.15999984741211f);
    // With the short table there are 95 glyphs. Index 0 is character 33, so index equals code
    // minus 33.
    EXPECT_EQ(font.count(), 95);
    font.setLineSpacing(20);
    EXPECT_EQ(font.getLineSpacing(), 20);
    for (unsigned char code : {'A', 'g', 'p', '.', '~', '|'}) {
        const ofGlyphMetrics& m = font.metricsOf(code);
        EXPECT_EQ(m.index, code - 33);
        EXPECT_GT(m.bitmapWidth, 0) << code;
        EXPECT_GT(m.advance, 0) << code;
        // Each texture is the bitmap plus 6, rounded up to a power of two in each direction. The
        // used extent is the bitmap plus 4, starting one texel in. For example, a 9-wide bitmap
        // gives a 16-wide texture, an extent of 13/16 and an offset of 1/16.
        const int textureWidth = powerOfTwoAtLeast(m.bitmapWidth + 6);
        const int textureHeight = powerOfTwoAtLeast(m.bitmapRows + 6);
        EXPECT_FLOAT_EQ(m.texExtentX, (m.bitmapWidth + 4.0f) / textureWidth) << code;
        EXPECT_FLOAT_EQ(m.texExtentY, (m.bitmapRows + 4.0f) / textureHeight) << code;
        EXPECT_FLOAT_EQ(m.texOffsetX, 1.0f / textureWidth) << code;
        EXPECT_FLOAT_EQ(m.texOffsetY, 1.0f / textureHeight) << code;
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, font.textureOf(code));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, textureWidth) << code;
        EXPECT_EQ(height, textureHeight) << code;
    }
}

TEST_F(FontTest, NextPowerOfTwo) {
    // Negative numbers and zero give 1, like every value below 2.
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {16, 16}, {17, 32}, {100, 128}};
    for (auto [n, expected] : cases) {
        EXPECT_EQ(font.nextPowerOfTwo(n), expected) << n;
    }
}

// The texture of a glyph holds FreeType's own bitmap, read row by row at its pitch.
TEST(FontTextures, HoldTheRenderedBitmapInGreyAndMonochrome) {
    ensureGlWindow();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, testFontPath, 0, &face), 0);
    // The size is 12 points in 26.6 fixed point at 96 dpi. The comparison holds only if this
    // matches the size the font renders its textures at.
    FT_Set_Char_Size(face, 12 * 64, 12 * 64, 96, 96);
    for (bool antiAliased : {true, false}) {
        FontProbe font;
        font.loadFont(testFontPath, 12, antiAliased, false, false);
        // The bitmap sits 3 texels in on the grey path and 1 on the monochrome path. Texels
        // outside it must be empty.
        const int offset = antiAliased ? 3 : 1;
        for (unsigned char code : {'A', 'W', 'g', '@'}) {
            FT_Load_Glyph(face, FT_Get_Char_Index(face, code), 0);
            FT_Render_Glyph(face->glyph, antiAliased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            GLint width = 0, height = 0;
            glBindTexture(GL_TEXTURE_2D, font.textureOf(code));
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            std::vector<unsigned char> texels(static_cast<size_t>(width) * height * 2);
            // Alignment 1 packs the rows of two-byte texels with no padding, so the offset
            // (y·width + x)·2 is exact.
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
            int mismatches = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int c = x - offset, r = y - offset;
                    int expected = 0;
                    if (c >= 0 && r >= 0 && c < int(bitmap.width) && r < int(bitmap.rows)) {
                        const unsigned char* row = bitmap.buffer + r * bitmap.pitch;
                        expected =
                            antiAliased ? row[c] : ((row[c >> 3] >> (7 - (c & 7))) & 1) * 255;
                    }
                    const size_t at = (static_cast<size_t>(y) * width + x) * 2;
                    // Luminance must be 255 in every texel. The coverage is carried by alpha
                    // alone.
                    mismatches += texels[at] != 255 || texels[at + 1] != expected;
                }
            }
            EXPECT_EQ(mismatches, 0) << code << (antiAliased ? " grey" : " mono");
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(FontTest, BoundsAndWidths) {
    const ofGlyphMetrics& a = font.metricsOf('A');
    const ofGlyphMetrics& p = font.metricsOf('p');
    const ofRectangle single = font.getTextBounds("A", 0, 0);
    // The bounds start at the bitmap's left edge and its top above the baseline, and add 4 pixels
    // of padding to the width and height.
    EXPECT_EQ(single.x, a.bitmapLeft);
    EXPECT_EQ(single.y, -a.bitmapTop);
    EXPECT_EQ(single.width, a.bitmapWidth + 4);
    EXPECT_EQ(single.height, a.bitmapRows + 4);
    const ofRectangle moved = font.getTextBounds("A", 100, 50);
    EXPECT_EQ(moved.x, single.x + 100);
    EXPECT_EQ(moved.y, single.y + 50);

    // A blank advances by the bitmap width of p.
    const ofRectangle spaced = font.getTextBounds("A A", 0, 0);
    // The width spans A's advance, one blank (p's bitmap width), then the second A's padded box.
    EXPECT_EQ(spaced.width, a.advance + p.bitmapWidth + a.bitmapWidth + 4);
    // A newline steps 17 whole pixels in the bounds.
    EXPECT_EQ(font.getTextBounds("A\nA", 0, 0).height, single.height + 17);
    EXPECT_EQ(font.getTextWidth("A A"), spaced.width);
    EXPECT_EQ(font.getTextHeight("A\nA"), single.height + 17);

    struct Case {
        const char* text;
        const char* sameAs;
    };
    // Tabs and carriage returns are skipped without advancing. Bytes above 127 have no glyph in
    // the 95-entry table.
    const Case same[] = {
        {"A\tB", "AB"},          // tab skipped without advance
        {"A\rB", "AB"},          // carriage return too
        {"A\xe9\x80\xff", "A"},  // no glyphs above 127 in the short table
    };
    for (const Case& c : same) {
        EXPECT_TRUE(
            sameRectangle(font.getTextBounds(c.text, 3, 4), font.getTextBounds(c.sameAs, 3, 4)))
            << c.text;
    }
    const ofRectangle empty = font.getTextBounds("", 5, 5);
    // Empty text gives a default rectangle. Text made only of blanks and newlines gives -1 corners
    // and zero size, since no glyph widened the box.
    EXPECT_TRUE(sameRectangle(empty, ofRectangle()));
    const ofRectangle blanks = font.getTextBounds("  \n \n", 5, 5);
    EXPECT_EQ(blanks.x, -1);
    EXPECT_EQ(blanks.y, -1);
    EXPECT_EQ(blanks.width, 0);
    EXPECT_EQ(blanks.height, 0);
}

TEST_F(FontTest, FullTableDrawsHighCodes) {
    // The fourth argument loads the full 256-glyph table, so é now has a glyph and adds width.
    font.loadFont(testFontPath, 12, true, true, false);
    EXPECT_EQ(font.count(), 256);
    EXPECT_GT(font.getTextWidth("A\xe9"), font.getTextWidth("A"));
}

TEST_F(FontTest, DrawTextStepsLinesByTheFloatSpacing) {
    const auto polygons = itemsWithToken(
        captureFeedback([&] { font.drawText("A\nA", 100, 200); }).items, GL_POLYGON_TOKEN);
    // Each glyph is drawn as two triangles, so polygon 2 opens the second line.
    ASSERT_EQ(polygons.size(), 4u);  // two triangles a glyph
    const float firstTop = polygons[0].vertices[0].y;
    const float secondTop = polygons[2].vertices[0].y;
    // Drawing steps lines by the float spacing of 17.16, while the bounds above step by a whole
    // 17.
    EXPECT_NEAR(secondTop - firstTop, 17.16f, 1e-3);
    const ofRectangle bounds = font.getTextBounds("A", 100, 200);
    EXPECT_FLOAT_EQ(polygons[0].vertices[0].x, bounds.x);
    EXPECT_FLOAT_EQ(firstTop, bounds.y);
}

TEST_F(FontTest, DrawTextLeavesTheMatrixAsItFoundIt) {
    // The cases cover empty text, a newline, and a blank, a tab and a byte with no glyph.
    for (const char* text : {"", "Hello\nworld", " \t\xff"}) {
        GLfloat before[16], after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        font.drawText(text, 10, 20);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        EXPECT_TRUE(std::equal(before, before + 16, after)) << text;
        // After drawing, 2D texturing must be off again, not only the matrix restored.
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
}

TEST_F(FontTest, DrawnTextLiesInsideItsBounds) {
    for (bool antiAliased : {true, false}) {
        font.loadFont(testFontPath, 12, antiAliased, false, false);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::string text = "Kyiv 1941";
        font.drawText(text, 100, 200);
        const ofRectangle bounds = font.getTextBounds(text, 100, 200);
        int inside = 0, outside = 0;
        for (int y = 150; y < 240; ++y) {
            for (int x = 80; x < 260; ++x) {
                // Pixels with red below 40 count as background, so faint coverage does not decide
                // the result.
                if (readPixel(x, y).r < 40) {
                    continue;
                }
                const bool within = x >= bounds.x && x < bounds.x + bounds.width && y >= bounds.y &&
                                    y < bounds.y + bounds.height;
                within ? ++inside : ++outside;
            }
        }
        EXPECT_GT(inside, 40) << antiAliased;
        EXPECT_EQ(outside, 0) << antiAliased;
    }
}

TEST(FontLoading, MissingFontIsSilentThenReportsOnEveryDraw) {
    ensureGlWindow();
    FontProbe font;
    // A failed load prints nothing. Each later draw reports the error again, and bounds stay the
    // default rectangle.
    EXPECT_EQ(capturedStdout([&] { font.loadFont("/no/such/font.ttf", 12); }), "");
    EXPECT_FALSE(font.isLoaded());
    EXPECT_EQ(capturedStdout([&] { font.drawText("a", 0, 0); }), notLoaded779);
    EXPECT_EQ(capturedStdout([&] { font.drawText("b", 0, 0); }), notLoaded779);
    EXPECT_EQ(capturedStdout([&] { font.drawGlyph(3); }),
              "OF_ERROR: Error : font not allocated -- line 587 in graphics\\ofTrueTypeFont\n");
    EXPECT_TRUE(sameRectangle(font.getTextBounds("abc", 1, 2), ofRectangle()));
}

TEST(FontLoading, ReloadsReleaseOldTexturesAndNoOthers) {
    ensureGlWindow();
    GLuint bystander = 0;
    glGenTextures(1, &bystander);
    // A texture the font never made is bound during loading. It must survive every reload and the
    // font's destruction.
    glBindTexture(GL_TEXTURE_2D, bystander);
    {
        FontProbe font;
        font.loadFont(testFontPath, 12);
        const std::vector<GLuint> first = font.textures();
        font.loadFont(testFontPath, 20);
        const std::vector<GLuint>& second = font.textures();
        for (GLuint name : first) {
            const bool reused = std::find(second.begin(), second.end(), name) != second.end();
            // Each old texture must either be reused by the new load or be deleted.
            EXPECT_TRUE(reused || !glIsTexture(name)) << name;
        }
        // A failed reload leaves the font empty.
        const std::vector<GLuint> kept = second;
        font.loadFont("/no/such/font.ttf", 12);
        EXPECT_FALSE(font.isLoaded());
        // A failed load releases the textures of the previous one.
        for (GLuint name : kept) {
            EXPECT_FALSE(glIsTexture(name));
        }
        EXPECT_EQ(capturedStdout([&] { font.drawText("a", 0, 0); }), notLoaded779);
        font.loadFont(testFontPath, 0);  // size 0 still loads
        EXPECT_TRUE(font.isLoaded());
        // Size 0 still counts as loaded, with a line spacing of 0.
        EXPECT_EQ(font.getLineSpacing(), 0);
        font.loadFont(testFontPath, INT_MAX);  // a size FreeType refuses, without overflow
        EXPECT_TRUE(font.isLoaded());
    }
    EXPECT_TRUE(glIsTexture(bystander));
    glDeleteTextures(1, &bystander);
}

TEST(FontLoading, GlyphThatFailsToLoadIsLoggedAndLeftEmpty) {
    ensureGlWindow();
    ScratchDir scratch;
    const std::string path = scratch.file("broken.ttf");
    writeFileBytes(path, fontWithBrokenGlyph('B'));
    FontProbe font;
    EXPECT_EQ(capturedStdout([&] { font.loadFont(path, 12); }),
              "OF_ERROR: error with FT_Load_Glyph 33\n");
    ASSERT_TRUE(font.isLoaded());
    const ofGlyphMetrics& broken = font.metricsOf('B');
    // The broken glyph keeps zero metrics, while its neighbours in the table still load.
    EXPECT_EQ(broken.bitmapWidth, 0);
    EXPECT_EQ(broken.bitmapRows, 0);
    EXPECT_EQ(broken.advance, 0);
    EXPECT_GT(font.metricsOf('A').bitmapWidth, 0);
    EXPECT_GT(font.metricsOf('C').bitmapWidth, 0);
}

// Glyphs far larger than any at their size would take gigabytes of textures together: they
// stay empty, each with a warning, and keep their advance.
TEST(FontLoading, GlyphsFarLargerThanTheirSizeStayEmpty) {
    ensureGlWindow();
    ScratchDir scratch;
    const std::string path = scratch.file("huge.ttf");
    writeFileBytes(path, fontWithTinyEm());
    FontProbe font;
    const std::string log = capturedStdout([&] { font.loadFont(path, 12); });
    ASSERT_TRUE(font.isLoaded());
    for (unsigned char code : {'M', '.'}) {
        const ofGlyphMetrics& m = font.metricsOf(code);
        EXPECT_EQ(m.bitmapWidth, 0) << code;
        EXPECT_EQ(m.bitmapRows, 0) << code;
        // The advance is kept, and it shows the glyph really is huge.
        EXPECT_GT(m.advance, 128) << code;
        GLint width = 0;
        glBindTexture(GL_TEXTURE_2D, font.textureOf(code));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        // An empty bitmap still gets a texture of powerOfTwoAtLeast(0 + 6) = 8.
        EXPECT_EQ(width, 8) << code;
    }
    // Glyph 44 is 'M' (77 - 33).
    EXPECT_NE(log.find("OF_WARNING: glyph 44 would be "), std::string::npos) << log;
    EXPECT_NE(log.find(" pixels, too large for its font size or a texture: left empty\n"),
              std::string::npos);
}

}  // namespace
