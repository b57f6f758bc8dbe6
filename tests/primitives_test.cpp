/*
 * Tests the drawing primitives by capturing what they send to GL. captureFeedback records the draw
 * calls and vertices a lambda produces, linePaths groups outline vertices into strips, and
 * expectVertex compares positions. The checks cover rectangle origin modes and which GL mode each
 * figure uses when filled or outlined. They also cover where the vertices of lines, ellipses and
 * zero-radius circles land, the line-smoothing wrapper, style state left untouched, real pixels of
 * a filled rectangle, and the matrix helpers. PrimitivesTest sets 22 circle points so that circle
 * and ellipse vertex counts can be predicted.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gl_checks.h"
#include "gl_feedback.h"
#include "gl_window.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofTransform.h"
#include "pixel_drawing.h"

namespace {

class PrimitivesTest : public PixelDrawing {
  protected:
    void SetUp() override {
        PixelDrawing::SetUp();
        ofSetCirclePointCount(22);
    }
};

TEST_F(PrimitivesTest, RectangleCornersByOrigin) {
    struct Case {
        int origin;
        float left, top, right, bottom;
    };
    // Origin 0 puts (100, 100) at the top-left corner. Origin 1 centres the 20 by 10 rectangle
    // there, so its corners are 100 ± 10 and 100 ± 5.
    for (const Case& c : {Case{0, 100, 100, 120, 110}, Case{1, 90, 95, 110, 105}}) {
        ofSetRectOrigin(c.origin);
        ofDisableFill();
        const auto strips = linePaths(captureFeedback([] { ofRenderRect(100, 100, 20, 10); }));
        ASSERT_EQ(strips.size(), 1u);
        ASSERT_EQ(strips[0].size(), 5u);  // a closed loop of four corners
        expectVertex(strips[0][0], c.left, c.top);
        expectVertex(strips[0][1], c.right, c.top);
        expectVertex(strips[0][2], c.right, c.bottom);
        expectVertex(strips[0][3], c.left, c.bottom);
        expectVertex(strips[0][4], c.left, c.top);
    }
}

TEST_F(PrimitivesTest, EachFigureIsOneDrawCallChosenByTheFillMode) {
    struct Case {
        std::string name;
        std::function<void()> draw;
        GLenum filledMode;
        GLenum outlineMode;
        GLsizei count;
    };
    // A line uses GL_LINES whatever the fill mode. The draw call for an outlined rectangle counts
    // 4 vertices, while linePaths above returned 5 points for the same closed loop.
    const std::vector<Case> cases = {
        {"rect", [] { ofRenderRect(10, 10, 50, 40); }, GL_TRIANGLE_FAN, GL_LINE_LOOP, 4},
        {"triangle", [] { ofRenderTriangle(10, 10, 60, 10, 30, 50); }, GL_TRIANGLES, GL_LINE_LOOP,
         3},
        {"circle", [] { ofRenderCircle(100, 100, 30); }, GL_TRIANGLE_FAN, GL_LINE_LOOP, 22},
        {"ellipse", [] { ofRenderEllipse(100, 100, 60, 30); }, GL_TRIANGLE_FAN, GL_LINE_LOOP, 22},
        {"line", [] { ofRenderLine(5, 6, 70, 80); }, GL_LINES, GL_LINES, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool fill : {true, false}) {
            // Fill mode is global state, so every pass sets it explicitly rather than relying on
            // the previous case.
            fill ? ofEnableFill() : ofDisableFill();
            const FeedbackCapture capture = captureFeedback(c.draw);
            ASSERT_EQ(capture.drawCalls.size(), 1u);
            EXPECT_EQ(capture.drawCalls[0].mode, fill ? c.filledMode : c.outlineMode);
            EXPECT_EQ(capture.drawCalls[0].count, c.count);
        }
    }
}

TEST_F(PrimitivesTest, LineRunsBetweenItsEnds) {
    const auto strips = linePaths(captureFeedback([] { ofRenderLine(5, 6, 70, 80); }));
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].size(), 2u);
    expectVertex(strips[0][0], 5, 6);
    expectVertex(strips[0][1], 70, 80);
}

TEST_F(PrimitivesTest, EllipsePointsLieOnItsAxes) {
    ofDisableFill();
    const auto strips = linePaths(captureFeedback([] { ofRenderEllipse(50, 50, 20, 10); }));
    ASSERT_EQ(strips.size(), 1u);
    // The first point sits at angle 0, (60, 50). Each point satisfies ((x - 50) / 10)² + ((y - 50)
    // / 5)² ≈ 1, so 20 and 10 are the full width and height.
    expectVertex(strips[0][0], 60, 50);
    for (const FeedbackVertex& v : strips[0]) {
        const float u = (v.x - 50) / 10;
        const float w = (v.y - 50) / 5;
        EXPECT_NEAR(u * u + w * w, 1.0f, 0.005f);
    }
    // Increasing angles run clockwise on screen: the second point is below the first.
    EXPECT_GT(strips[0][1].y, 50);
}

TEST_F(PrimitivesTest, CircleOfRadiusZeroSitsAtItsCentre) {
    ofDisableFill();
    const auto strips = linePaths(captureFeedback([] { ofRenderCircle(40, 30, 0); }));
    ASSERT_EQ(strips.size(), 1u);
    // Radius 0 puts every outline point on the centre, so the figure is still drawn.
    for (const FeedbackVertex& v : strips[0]) {
        expectVertex(v, 40, 30);
    }
}

TEST_F(PrimitivesTest, SmoothingWrapsLinesAlwaysAndFiguresOnlyAsOutlines) {
    struct Case {
        std::string name;
        std::function<void()> draw;
        bool fill;
        bool wrapped;
    };
    const std::vector<Case> cases = {
        {"filled line", [] { ofRenderLine(0, 0, 10, 10); }, true, true},
        {"outline line", [] { ofRenderLine(0, 0, 10, 10); }, false, true},
        {"filled rect", [] { ofRenderRect(0, 0, 10, 10); }, true, false},
        {"outline rect", [] { ofRenderRect(0, 0, 10, 10); }, false, true},
        {"filled circle", [] { ofRenderCircle(20, 20, 5); }, true, false},
        {"outline circle", [] { ofRenderCircle(20, 20, 5); }, false, true},
        {"outline ellipse", [] { ofRenderEllipse(20, 20, 5, 8); }, false, true},
        {"filled triangle", [] { ofRenderTriangle(0, 0, 9, 0, 0, 9); }, true, false},
        {"outline triangle", [] { ofRenderTriangle(0, 0, 9, 0, 0, 9); }, false, true},
    };
    // Smoothing is enabled once for all cases. Each case then checks whether its draw is wrapped
    // by the smoothing setup: lines always are, while filled figures are not.
    ofEnableLineSmoothing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill ? ofEnableFill() : ofDisableFill();
        expectSmoothingWrapper(c.draw, c.wrapped);
    }
}

TEST_F(PrimitivesTest, FiguresLeaveColourWidthAndFillAlone) {
    ofSetDrawColor(10, 20, 30);
    ofSetStrokeWidth(2);
    ofDisableFill();
    // The figures are drawn with a non-default colour and stroke width in outline mode, so the
    // checks below show that drawing restores or never changes any of the three.
    captureFeedback([] {
        ofRenderRect(0, 0, 5, 5);
        ofRenderCircle(9, 9, 3);
        ofRenderLine(0, 0, 4, 4);
    });
    EXPECT_FLOAT_EQ(ofActiveStyle().color.r, 10);
    EXPECT_FLOAT_EQ(ofActiveStyle().strokeWidth, 2);
    EXPECT_EQ(ofFillMode(), ofFillModeOutline);
}

TEST_F(PrimitivesTest, PixelsOfAFilledRectangle) {
    // Unlike the other tests, this one reads real framebuffer pixels. (105, 105) lies inside the
    // rectangle spanning 100..120 by 100..110, (125, 105) lies to its right and (105, 115) below
    // it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ofSetDrawColor(255, 0, 0);
    ofRenderRect(100, 100, 20, 10);
    EXPECT_EQ(readPixel(105, 105).r, 255);
    EXPECT_EQ(readPixel(125, 105).r, 0);
    EXPECT_EQ(readPixel(105, 115).r, 0);
}

TEST_F(PrimitivesTest, MatrixWrappersMoveWhatIsDrawn) {
    struct Case {
        std::string name;
        std::function<void()> transform;
        float x, y;  // where the point (10, 0) lands
    };
    // Each transform follows a translation to (200, 200), and the line's far end (10, 0) is
    // mapped. A 90° turn about z sends it to (0, 10), which is lower on screen. A 180° turn about
    // x leaves it in place, and 180° about y mirrors it to (-10, 0).
    const std::vector<Case> cases = {
        {"translation", [] { ofApplyTranslation(100, 50, 0); }, 110, 50},
        {"scale", [] { ofApplyScale(3, 2, 1); }, 30, 0},
        {"rotation", [] { ofApplyRotation(90); }, 0, 10},
        {"rotation about z", [] { ofApplyRotationZ(90); }, 0, 10},
        {"rotation about an axis", [] { ofApplyRotation(90, 0, 0, 1); }, 0, 10},
        {"rotation about x", [] { ofApplyRotationX(180); }, 10, 0},
        {"rotation about y", [] { ofApplyRotationY(180); }, -10, 0},
    };
    ofDisableFill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto strips = linePaths(captureFeedback([&] {
            // Saving and restoring around each case keeps one case's transform from carrying into
            // the next.
            ofSaveTransform();
            ofApplyTranslation(200, 200, 0);
            c.transform();
            ofRenderLine(0, 0, 10, 0);
            ofRestoreTransform();
        }));
        ASSERT_EQ(strips.size(), 1u);
        expectVertex(strips[0][1], 200 + c.x, 200 + c.y);
    }
}

}  // namespace
