/*
 * Checks drawing glyph and text outlines from the contours a font builds when loaded with contours
 * on. PixelDrawing supplies the drawing surface, and captureFeedback records the GL output.
 * linePaths turns that output into point paths, which expectedOutlines rebuilds from the font's
 * own contour points placed at the drawing position. Fill is off by default, so outlines come out
 * as lines. Tests that turn fill on rely on TearDown restoring the default style.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_probe.h"
#include "gl_feedback.h"
#include "ofDrawState.h"
#include "ofStyleStack.h"
#include "ofTrueTypeFont.h"
#include "pixel_drawing.h"
#include "stdout_capture.h"

namespace {

class ContourDrawing : public PixelDrawing {
  protected:
    void SetUp() override {
        PixelDrawing::SetUp();
        ofDisableFill();
        // The final true asks for contours. A font loaded without it refuses contour drawing, as
        // the first test shows.
        font.loadFont(testFontPath, 24, true, true, true);
    }
    // Restores the default style, undoing the fill changes made in SetUp and in the tests.
    void TearDown() override { ofApplyStyle(ofStyle()); }

    // The glyph's contours as closed outlines placed at (x, y).
    std::vector<std::vector<FeedbackVertex>> expectedOutlines(int character, float x, float y) {
        std::vector<std::vector<FeedbackVertex>> outlines;
        for (const std::vector<ofPoint>& contour : font.getCharacterAsPoints(character)) {
            std::vector<FeedbackVertex> outline;
            for (const ofPoint& p : contour) {
                outline.push_back({x + p.x, y + p.y});
            }
            outline.push_back(outline.front());
            outlines.push_back(outline);
        }
        return outlines;
    }

    // Paths must match in count and length, and each point must lie within 0.01 pixels.
    static void expectSamePaths(const std::vector<std::vector<FeedbackVertex>>& actual,
                                const std::vector<std::vector<FeedbackVertex>>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            ASSERT_EQ(actual[i].size(), expected[i].size()) << "path " << i;
            for (size_t j = 0; j < actual[i].size(); ++j) {
                EXPECT_NEAR(actual[i][j].x, expected[i][j].x, 0.01f) << i << "/" << j;
                EXPECT_NEAR(actual[i][j].y, expected[i][j].y, 0.01f) << i << "/" << j;
            }
        }
    }

    FontProbe font;
};

TEST_F(ContourDrawing, RefusedWithoutAFontOrItsContours) {
    ofTrueTypeFont unloaded;
    ofTrueTypeFont plain;
    plain.loadFont(testFontPath, 24);
    const std::string noContours =
        "OF_ERROR: Error : contours not created for this font - call loadFont with makeContours "
        "set to true\n";
    // Each case must print exactly its log, an empty one for the silent refusals, and must issue
    // no draw call. Glyph indexes are character codes minus 33, so 0xA0 - 33 is the index of a
    // character this font has no contour for.
    const struct {
        const char* name;
        std::function<void()> draw;
        std::string log;
    } cases[] = {
        {"glyph, not loaded", [&] { unloaded.drawGlyphContours(0, 0, 0); },
         "OF_ERROR: Error : font not allocated -- line 661 in graphics\\ofTrueTypeFont\n"},
        {"text, not loaded", [&] { unloaded.drawTextContours("a", 0, 0); },
         "OF_ERROR: Error : font not allocated -- line 862 in graphics\\ofTrueTypeFont\n"},
        {"glyph, no contours", [&] { plain.drawGlyphContours(0, 0, 0); }, noContours},
        {"text, no contours", [&] { plain.drawTextContours("a", 0, 0); }, noContours},
        {"glyph out of range", [&] { font.drawGlyphContours(256, 0, 0); }, ""},
        {"glyph below range", [&] { font.drawGlyphContours(-1, 0, 0); }, ""},
        {"glyph without contours", [&] { font.drawGlyphContours(0xA0 - 33, 0, 0); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case keeps the draw calls of one case from counting for the next.
        FeedbackCapture capture;
        const std::string log = capturedStdout([&] { capture = captureFeedback(c.draw); });
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(capture.drawCalls.empty());
    }
}

TEST_F(ContourDrawing, AGlyphIsOneShapeOfItsContours) {
    const FeedbackCapture outlined =
        captureFeedback([&] { font.drawGlyphContours('o' - 33, 100, 200); });
    // Glyph index 'o' - 33 draws the outlines of 'o', whose contours give several paths.
    expectSamePaths(linePaths(outlined), expectedOutlines('o', 100, 200));

    // With fill on, the same glyph is emitted as filled polygons instead of bare lines.
    ofEnableFill();
    const FeedbackCapture filled =
        captureFeedback([&] { font.drawGlyphContours('o' - 33, 100, 200); });
    EXPECT_FALSE(itemsWithToken(filled.items, GL_POLYGON_TOKEN).empty());
}

TEST_F(ContourDrawing, TextFollowsTheLayoutOfDrawnText) {
    GLint depthBefore = 0, depthAfter = 0;
    // An unchanged stack depth shows that any matrix pushes while drawing text are matched by
    // pops.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    const float spacing = font.getLineSpacing();
    const FeedbackCapture lines =
        captureFeedback([&] { font.drawTextContours("i\ni\ni", 50, 60); });
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    std::vector<std::vector<FeedbackVertex>> expected;
    for (int line = 0; line < 3; ++line) {
        // Each newline moves down by the font's float line spacing, so line n starts at 60 +
        // n·spacing.
        for (auto& outline : expectedOutlines('i', 50, 60 + line * spacing)) {
            expected.push_back(outline);
        }
    }
    expectSamePaths(linePaths(lines), expected);

    // A blank is as wide as the letter p's bitmap; unknown bytes take no room.
    const float blank = static_cast<float>(font.metricsOf('p').bitmapWidth);
    const float afterI = static_cast<float>(font.metricsOf('i').advance) + blank;
    // The \x01 byte has no glyph and adds nothing. The second 'i' therefore starts after the first
    // one's advance plus one blank.
    const FeedbackCapture words = captureFeedback([&] { font.drawTextContours("i\x01 i", 0, 40); });
    expected = expectedOutlines('i', 0, 40);
    for (auto& outline : expectedOutlines('i', afterI, 40)) {
        expected.push_back(outline);
    }
    expectSamePaths(linePaths(words), expected);
}

}  // namespace
