/*
 * Checks the bitmap font in two ways: the shared glyph table itself, and what rendering text does.
 * Glyph positions come from GL feedback, where each bitmap token carries the raster position at
 * which a glyph is drawn. Other cases read the raster position left after the text and the unpack
 * settings, and read back the pixels of a drawn cell to compare them with its record. The fixture
 * draws into a pixel window, so positions and pixels are in window units.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "gl_feedback.h"
#include "gl_window.h"
#include "ofAppRunner.h"
#include "ofBitmapFont.h"
#include "ofBitmapGlyphs.h"
#include "ofDrawState.h"
#include "ofTransform.h"
#include "pixel_drawing.h"

namespace {

using Record = std::array<uint8_t, 15>;

// Copies the 15 bytes of a code's glyph: a first byte that is 8 for every printable code, then 14
// row bytes from the bottom row up, as cellPixels reads them.
Record recordOf(int code) {
    Record record{};
    for (int i = 0; i < 15; ++i) {
        record[i] = (*ofBitmapGlyphTable[code])[i];
    }
    return record;
}

// Keeps only the first vertex of each bitmap token, so the result has one position per glyph
// actually drawn.
std::vector<FeedbackVertex> glyphPositions(const std::string& text, float x, float y) {
    std::vector<FeedbackVertex> positions;
    const FeedbackCapture capture = captureFeedback([&] { ofRenderBitmapText(text, x, y); });
    for (const FeedbackItem& item : itemsWithToken(capture.items, GL_BITMAP_TOKEN)) {
        positions.push_back(item.vertices[0]);
    }
    return positions;
}

class BitmapFontTest : public PixelDrawing {};

TEST(BitmapGlyphTableTest, GivenRecordsAndSharing) {
    EXPECT_EQ(recordOf(32), (Record{8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(recordOf('A'), (Record{8, 0x00, 0x00, 0x00, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42,
                                     0x24, 0x18, 0x00, 0x00}));
    EXPECT_EQ(recordOf('g'), (Record{8, 0x00, 0x3C, 0x42, 0x3C, 0x40, 0x38, 0x44, 0x44, 0x3A, 0x00,
                                     0x00, 0x00, 0x00, 0x00}));
    // Counting distinct pointers counts glyph records: the 33 codes from 127 to 159 all point at
    // the space record, so 256 - 33 = 223 remain.
    std::set<const ofBitmapGlyph*> distinct(ofBitmapGlyphTable, ofBitmapGlyphTable + 256);
    EXPECT_EQ(distinct.size(), 223u);
    for (int code = 127; code <= 159; ++code) {
        EXPECT_EQ(ofBitmapGlyphTable[code], ofBitmapGlyphTable[32]) << code;
    }
    EXPECT_NE(ofBitmapGlyphTable[160], ofBitmapGlyphTable[32]);
    // Code 160 has a record of its own, equal in content to the space record.
    EXPECT_EQ(recordOf(160), recordOf(32));
}

TEST(BitmapGlyphTableTest, PrintableGlyphsStandOnTheBaseline) {
    // Every printable code has the first byte 8 and at least one row with set pixels.
    for (int code = 33; code <= 126; ++code) {
        const Record record = recordOf(code);
        EXPECT_EQ(record[0], 8) << code;
        bool drawn = false;
        for (int row = 1; row <= 14; ++row) {
            drawn = drawn || record[row] != 0;
        }
        EXPECT_TRUE(drawn) << code;
    }
    // Letters without descenders stand exactly on record row 4.
    for (int code : {'A', 'B', 'x', 'Z', '1', 'h'}) {
        const Record record = recordOf(code);
        EXPECT_EQ(record[1] | record[2] | record[3], 0) << code;
        EXPECT_NE(record[4], 0) << code;
    }
}

TEST_F(BitmapFontTest, GlyphPositionsAcrossLinesAndSkippedBytes) {
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::array<float, 2>> positions;
    };
    // A line feed goes back to x 10 and 13 lower, from 20 to 33. Tab, return, Latin-1 and control
    // bytes draw nothing and do not advance. Code 127 draws a blank cell that advances 8.
    const std::vector<Case> cases = {
        {"two lines", "AB\nCD", {{10, 20}, {18, 20}, {10, 33}, {18, 33}}},
        {"tab and return leave no gap", "A\tB\rC", {{10, 20}, {18, 20}, {26, 20}}},
        {"Latin-1 is skipped",
         "A\xE9\xA0"
         "B",
         {{10, 20}, {18, 20}}},
        {"control codes are skipped", std::string("A\x01\x1f", 3) + "B", {{10, 20}, {18, 20}}},
        {"code 127 is a blank cell",
         "A\x7f"
         "B",
         {{10, 20}, {18, 20}, {26, 20}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FeedbackVertex> positions = glyphPositions(c.text, 10, 20);
        ASSERT_EQ(positions.size(), c.positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x, c.positions[i][0], 0.01f);
            EXPECT_NEAR(positions[i].y, c.positions[i][1], 0.01f);
        }
    }
}

TEST_F(BitmapFontTest, LineOffsetsAreARunningSingleSum) {
    std::string text;
    for (int line = 0; line <= 50; ++line) {
        // 51 lines of one glyph each, so there are 51 positions, one per line.
        text += "x\n";
    }
    // Halved vertically so that fifty lines fit in the window.
    ofSaveTransform();
    ofApplyScale(1, 0.5f, 1);
    const std::vector<FeedbackVertex> positions = glyphPositions(text, 10, 0);
    ofRestoreTransform();
    ASSERT_EQ(positions.size(), 51u);
    const int expected[] = {0, 13, 27, 40, 54, 68, 81, 95, 108, 122, 136};
    for (int line = 0; line <= 10; ++line) {
        EXPECT_NEAR(positions[line].y * 2, expected[line], 0.01f) << line;
    }
    EXPECT_NEAR(positions[50].y * 2, 679, 0.01f);
}

TEST_F(BitmapFontTest, RasterPositionAfterTheText) {
    struct Case {
        std::string text;
        float x, y;  // where the raster position ends
    };
    // Empty text leaves the start position; "AB\n" ends at the start of the next line (10, 33);
    // "AB" ends 2 * 8 to the right, at 26.
    for (const Case& c : {Case{"", 10, 20}, Case{"AB\n", 10, 33}, Case{"AB", 26, 20}}) {
        SCOPED_TRACE(c.text);
        ofRenderBitmapText(c.text, 10, 20);
        GLfloat raster[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
        EXPECT_NEAR(raster[0], c.x, 0.01f);
        // The raster y counts up from the bottom of the window; subtracting it from 600 gives the
        // top-down y that the text was given in.
        EXPECT_NEAR(600 - raster[1], c.y, 0.01f);
    }
}

TEST_F(BitmapFontTest, PixelStoreIsRestored) {
    // Values other than the defaults show that the renderer puts back what it found rather than
    // resetting to defaults.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 1);
    ofRenderBitmapText("A", 10, 20);
    GLint alignment = 0;
    GLint lsbFirst = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst);
    EXPECT_EQ(alignment, 4);
    EXPECT_EQ(lsbFirst, 1);
    // Bit order goes back to the default so that later bitmap draws unpack as usual.
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
}

// The pixels of the glyph cell drawn at the current raster position, as a record.
Record cellPixels() {
    GLfloat raster[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    const int left = static_cast<int>(std::floor(raster[0]));
    // The cell's lowest row lies 3 rows below the raster row, so record row 4 falls on the raster
    // row itself.
    const int bottom = static_cast<int>(std::floor(raster[1])) - 3;  // window rows run up
    // The first byte is set to 8 to match the glyph records, which makes a whole record comparison
    // possible.
    Record record{8};
    for (int row = 1; row <= 14; ++row) {
        // Converts the cell row, counted up from the bottom of the window, into a row counted down
        // from the top.
        const int y = ofWindowHeight() - 1 - (bottom + row - 1);
        for (int column = 0; column < 8; ++column) {
            if (readPixel(left + column, y).r > 128) {
                // Column 0 is the top bit, 0x80, the same as the leftmost pixel in a glyph row
                // byte.
                record[row] |= static_cast<uint8_t>(0x80 >> column);
            }
        }
    }
    return record;
}

TEST_F(BitmapFontTest, LetterAInTheDrawColour) {
    // A black background makes any red channel above 128 mean a pixel that was drawn.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ofSetDrawColor(255, 0, 0);
    glRasterPos2f(100, 100);
    const Record cell = cellPixels();
    EXPECT_EQ(cell, recordOf(32));  // nothing drawn yet
    ofRenderBitmapText("A", 100, 100);
    glRasterPos2f(100, 100);
    EXPECT_EQ(cellPixels(), recordOf('A'));
    // Red, as the draw colour: the crossbar's left end, four rows above the baseline row.
    const Rgba crossbar = readPixel(101, 97);
    EXPECT_EQ(crossbar.r, 255);
    EXPECT_EQ(crossbar.g, 0);
}

}  // namespace
