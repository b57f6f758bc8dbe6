/*
 * Tests the shape, curve and contour calls by capturing what they send to OpenGL in feedback mode
 * and inspecting the line paths and tessellated polygons that come back. Filled output is measured
 * by summing shoelace areas of the polygon items, so each winding rule can be checked against the
 * known areas of a five-pointed star. Outlines are checked by their vertex counts and end points.
 * Every test starts at 20 points per curve segment, and the curve counts rely on that. Other tests
 * check that the line-smoothing attribute wrapper stays balanced on the GL attribute stack and
 * that misuse is logged.
 */
#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gl_checks.h"
#include "gl_feedback.h"
#include "ofCurves.h"
#include "ofDrawState.h"
#include "ofShapes.h"
#include "pixel_drawing.h"
#include "stdout_capture.h"

namespace {

// Shoelace formula that wraps from the last vertex back to the first; the absolute value removes
// the winding direction. For the test triangle the three terms are -10000, 21000 and -3000, so
// twiceArea is 8000 and the area is 4000.
float polygonArea(const std::vector<FeedbackVertex>& points) {
    float twiceArea = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const FeedbackVertex& a = points[i];
        const FeedbackVertex& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twiceArea) / 2;
}

// Adds the areas of all the pieces the tessellator returned as separate polygon items.
float filledArea(const FeedbackCapture& capture) {
    float area = 0;
    for (const FeedbackItem& item : itemsWithToken(capture.items, GL_POLYGON_TOKEN)) {
        area += polygonArea(item.vertices);
    }
    return area;
}

void triangleShape(bool close) {
    ofStartShape();
    ofAddVertex(100, 100);
    ofAddVertex(200, 100);
    ofAddVertex(150, 180);
    ofFinishShape(close);
}

// A five-pointed star drawn in one self-crossing contour.
constexpr float starRadius = 100;
void starShape() {
    ofStartShape();
    for (int i = 0; i < 5; ++i) {
        // Stepping by 144 degrees visits every second corner of a pentagon, so the contour crosses
        // itself and winds twice around the central pentagon; the first point is at (300, 200).
        const double angle = i * 4 * M_PI / 5;
        ofAddVertex(static_cast<float>(300 + starRadius * std::sin(angle)),
                    static_cast<float>(300 - starRadius * std::cos(angle)));
    }
    ofFinishShape(true);
}

class ShapesTest : public PixelDrawing {
  protected:
    void SetUp() override {
        PixelDrawing::SetUp();
        // 20 points per segment, which the counts of 20, 21 and 40 below depend on.
        ofSetCurvePointCount(20);
    }
};

TEST_F(ShapesTest, OutlineWithTheOddRuleIsALineStripClosedOnRequest) {
    ofDisableFill();
    for (bool close : {true, false}) {
        const FeedbackCapture capture = captureFeedback([close] { triangleShape(close); });
        ASSERT_EQ(capture.drawCalls.size(), 1u);
        // With the odd rule the outline is a plain strip of the given vertices, closed only by
        // repeating the first one.
        EXPECT_EQ(capture.drawCalls[0].mode, static_cast<GLenum>(GL_LINE_STRIP));
        const auto strips = linePaths(capture);
        ASSERT_EQ(strips.size(), 1u);
        ASSERT_EQ(strips[0].size(), close ? 4u : 3u);
        expectVertex(strips[0][0], 100, 100);
        expectVertex(strips[0].back(), close ? 100 : 150, close ? 100 : 180);
    }
}

TEST_F(ShapesTest, FillIgnoresCloseAndOtherRulesOutlineAlwaysClosed) {
    for (bool close : {true, false}) {
        SCOPED_TRACE(close);
        ofEnableFill();
        const auto filled = captureFeedback([close] { triangleShape(close); });
        // The triangle's base is 100 and its height 80, so the area is 4000 whether or not the
        // shape was closed.
        EXPECT_NEAR(filledArea(filled), 100 * 80 / 2, 0.5f);
        EXPECT_TRUE(linePaths(filled).empty());

        ofDisableFill();
        ofSetPolyMode(GLU_TESS_WINDING_NONZERO);
        const FeedbackCapture outline = captureFeedback([close] { triangleShape(close); });
        ASSERT_EQ(outline.drawCalls.size(), 1u);
        // Under the other rules the outline is a loop and is closed whatever was asked.
        EXPECT_EQ(outline.drawCalls[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
        const auto loop = linePaths(outline)[0];
        EXPECT_GE(loop.size(), 4u);
        expectVertex(loop.back(), loop[0].x, loop[0].y);
        // Back to the odd rule for the next iteration.
        ofSetPolyMode(GLU_TESS_WINDING_ODD);
    }
}

TEST_F(ShapesTest, WindingRulesSelectTheStarsAreas) {
    // Radius of the star's inner corners, about 38.2 for a radius of 100. The star is ten
    // triangles with sides 100 and inner meeting at 36 degrees, about 11226 in all, and the
    // pentagon has circumradius inner, about 3469.
    const double inner = starRadius * std::cos(2 * M_PI / 5) / std::cos(M_PI / 5);
    const float star = static_cast<float>(5 * starRadius * inner * std::sin(M_PI / 5));
    const float pentagon = static_cast<float>(2.5 * inner * inner * std::sin(2 * M_PI / 5));
    struct Case {
        int rule;
        float area;
    };
    ofEnableFill();
    // The points are wound once and the pentagon twice: odd keeps only the points, nonzero keeps
    // everything, and absolute value of at least two keeps only the pentagon.
    for (const Case& c :
         {Case{GLU_TESS_WINDING_ODD, star - pentagon}, Case{GLU_TESS_WINDING_NONZERO, star},
          Case{GLU_TESS_WINDING_ABS_GEQ_TWO, pentagon}}) {
        SCOPED_TRACE(c.rule);
        ofSetPolyMode(c.rule);
        EXPECT_NEAR(filledArea(captureFeedback(starShape)), c.area, 1.0f);
    }
    // The star winds one way round: one signed rule takes all of it, the other none.
    ofSetPolyMode(GLU_TESS_WINDING_POSITIVE);
    const float positive = filledArea(captureFeedback(starShape));
    ofSetPolyMode(GLU_TESS_WINDING_NEGATIVE);
    const float negative = filledArea(captureFeedback(starShape));
    EXPECT_NEAR(positive + negative, star, 1.0f);
    EXPECT_NEAR(positive * negative, 0, 1.0f);
}

TEST_F(ShapesTest, BoundaryOnlyOutlinesFollowTheRule) {
    struct Case {
        int rule;
        std::vector<size_t> loopPoints;  // each loop's points, first repeated
    };
    ofDisableFill();
    // Nonzero outlines the star's ten-corner boundary, 11 points counting the repeat; the
    // at-least-two rule outlines only the pentagon, 6 points.
    for (const Case& c :
         {Case{GLU_TESS_WINDING_NONZERO, {11}}, Case{GLU_TESS_WINDING_ABS_GEQ_TWO, {6}}}) {
        ofSetPolyMode(c.rule);
        const auto strips = linePaths(captureFeedback(starShape));
        std::vector<size_t> sizes;
        for (const auto& strip : strips) {
            sizes.push_back(strip.size());
        }
        EXPECT_EQ(sizes, c.loopPoints);
    }
    // The odd rule draws the contour itself, crossings and all.
    ofSetPolyMode(GLU_TESS_WINDING_ODD);
    const auto strips = linePaths(captureFeedback(starShape));
    ASSERT_EQ(strips.size(), 1u);
    // Five corners plus the repeated first one, because the contour is closed.
    EXPECT_EQ(strips[0].size(), 6u);
}

// Draws the built path as an open outline and returns its first line path, or an empty vector when
// nothing was drawn.
std::vector<FeedbackVertex> openOutline(const std::function<void()>& build) {
    ofDisableFill();
    const auto strips = linePaths(captureFeedback([&] {
        ofStartShape();
        build();
        ofFinishShape(false);
    }));
    return strips.empty() ? std::vector<FeedbackVertex>{} : strips[0];
}

TEST_F(ShapesTest, CatmullRomRunsAddSegmentsFromTheFourthPoint) {
    const auto three = openOutline([] {
        ofAddCurvePoint(10, 10);
        ofAddCurvePoint(100, 100);
        ofAddCurvePoint(200, 100);
    });
    // No segment is drawn until four control points are in.
    EXPECT_TRUE(three.empty());

    const auto five = openOutline([] {
        ofAddCurvePoint(10, 10);
        ofAddCurvePoint(100, 100);
        ofAddCurvePoint(200, 100);
        ofAddCurvePoint(300, 200);
        ofAddCurvePoint(400, 50);
    });
    // Five points give two segments, from the 2nd point to the 3rd and from the 3rd to the 4th,
    // with 20 points each; the 1st and 5th points only steer the curve.
    ASSERT_EQ(five.size(), 40u);
    expectVertex(five[0], 100, 100);
    expectVertex(five[19], 200, 100);
    expectVertex(five[20], 200, 100);  // the joint repeats
    expectVertex(five[39], 300, 200);

    // A straight vertex ends the run: the next curve point starts a new one.
    const auto broken = openOutline([] {
        ofAddCurvePoint(10, 10);
        ofAddCurvePoint(100, 100);
        ofAddCurvePoint(200, 100);
        ofAddVertex(50, 50);
        ofAddCurvePoint(60, 60);
        ofAddCurvePoint(70, 80);
        ofAddCurvePoint(90, 80);
        ofAddCurvePoint(99, 99);
    });
    // The three curve points before the vertex never reach four, so they draw nothing; the vertex
    // plus one segment from (70, 80) to (90, 80) makes 21.
    ASSERT_EQ(broken.size(), 21u);
    expectVertex(broken[0], 50, 50);
    expectVertex(broken[1], 70, 80);
    expectVertex(broken[20], 90, 80);
}

TEST_F(ShapesTest, BezierSegmentNeedsAStartVertex) {
    // With no earlier vertex the segment has no start point, so nothing is drawn.
    EXPECT_TRUE(openOutline([] { ofAddBezierSegment(0, 50, 50, 50, 90, 90); }).empty());
    const auto piece = openOutline([] {
        ofAddVertex(100, 100);
        ofAddBezierSegment(100, 200, 200, 200, 200, 100);
    });
    // The start vertex plus 20 curve points, the first of which repeats it.
    ASSERT_EQ(piece.size(), 21u);
    expectVertex(piece[0], 100, 100);
    expectVertex(piece[1], 100, 100);
    expectVertex(piece[20], 200, 100);
}

TEST_F(ShapesTest, OneCallCurvesRunFromEndToEnd) {
    ofDisableFill();
    const auto bezier =
        linePaths(captureFeedback([] { ofRenderBezier(100, 100, 100, 200, 200, 200, 200, 100); }));
    ASSERT_EQ(bezier.size(), 1u);
    ASSERT_EQ(bezier[0].size(), 20u);
    expectVertex(bezier[0][0], 100, 100);
    expectVertex(bezier[0][19], 200, 100);
    // At t = 0.5 the curve's y is (100 + 3*200 + 3*200 + 100) / 8 = 175, and x with the same
    // weights is 150. Twenty points spread from end to end skip t = 0.5, so every vertex stays
    // more than a unit away from (150, 175).
    const ofBezierCubic middleY(100, 200, 200, 100);
    EXPECT_FLOAT_EQ(middleY.at(0.5f), 175);
    for (const FeedbackVertex& v : bezier[0]) {
        EXPECT_GT(std::fabs(v.x - 150) + std::fabs(v.y - 175), 1.0f);
    }

    const auto curve =
        linePaths(captureFeedback([] { ofRenderCurve(0, 0, 100, 100, 200, 150, 300, 0); }));
    ASSERT_EQ(curve.size(), 1u);
    ASSERT_EQ(curve[0].size(), 20u);
    // A one-call Catmull-Rom curve runs from its second point to its third.
    expectVertex(curve[0][0], 100, 100);
    expectVertex(curve[0][19], 200, 150);
}

TEST_F(ShapesTest, CurveResolutionStaysAtTwoOrMore) {
    struct Case {
        int asked;
        int kept;
    };
    ofDisableFill();
    // Counts below two are raised to two, which leaves only the two ends; larger counts are kept.
    for (const Case& c : {Case{1, 2}, Case{0, 2}, Case{-5, 2}, Case{2, 2}, Case{7, 7}}) {
        SCOPED_TRACE(c.asked);
        ofSetCurvePointCount(c.asked);
        EXPECT_EQ(ofCurvePointCount(), c.kept);
        const auto strips =
            linePaths(captureFeedback([] { ofRenderBezier(10, 10, 10, 50, 50, 50, 50, 10); }));
        ASSERT_EQ(strips.size(), 1u);
        ASSERT_EQ(strips[0].size(), static_cast<size_t>(c.kept));
        expectVertex(strips[0].back(), 50, 10);
    }
}

TEST_F(ShapesTest, ContoursEndSeparately) {
    ofDisableFill();
    const auto strips = linePaths(captureFeedback([] {
        ofStartShape();
        ofAddVertex(10, 10);
        ofAddVertex(50, 10);
        ofAddVertex(50, 50);
        ofStartContour(true);
        ofStartContour(true);  // an empty contour: nothing added, nothing drawn
        ofAddVertex(100, 100);
        ofAddVertex(150, 100);
        ofFinishShape(false);
    }));
    ASSERT_EQ(strips.size(), 2u);
    // Three vertices plus the repeat added when ofStartContour(true) closes the contour; the open
    // last contour keeps its two points.
    EXPECT_EQ(strips[0].size(), 4u);
    EXPECT_EQ(strips[1].size(), 2u);
    expectVertex(strips[1][0], 100, 100);
}

TEST_F(ShapesTest, ShapeCallsWithoutAStartDrawOnlyOddOutlines) {
    struct Case {
        bool fill;
        size_t strips;
    };
    // Without ofStartShape, fill off still gives the odd-rule outline, while fill on draws nothing
    // at all.
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        c.fill ? ofEnableFill() : ofDisableFill();
        const FeedbackCapture capture = captureFeedback([] {
            ofAddVertex(10, 10);
            ofAddVertex(50, 10);
            ofAddVertex(50, 50);
            ofFinishShape(true);
        });
        EXPECT_EQ(linePaths(capture).size(), c.strips);
        EXPECT_TRUE(itemsWithToken(capture.items, GL_POLYGON_TOKEN).empty());
    }
}

TEST_F(ShapesTest, SmoothingWrapperIsBalancedWhateverChangesMeanwhile) {
    struct Case {
        std::string name;
        bool fillAtStart;
        std::function<void()> between;
        bool wrapped;
    };
    // Whether the wrapper applies follows the fill state when the shape starts, not when it
    // finishes, so switching fill or smoothing in between must leave it balanced.
    const std::vector<Case> cases = {
        {"outline", false, [] {}, true},
        {"filled", true, [] {}, false},
        {"fill switched on", false, [] { ofEnableFill(); }, true},
        {"fill switched off", true, [] { ofDisableFill(); }, false},
        {"smoothing switched off", false, [] { ofDisableLineSmoothing(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ofEnableLineSmoothing();
        c.fillAtStart ? ofEnableFill() : ofDisableFill();
        expectSmoothingWrapper(
            [&] {
                captureFeedback([&] {
                    ofStartShape();
                    ofAddVertex(10, 10);
                    ofAddVertex(60, 10);
                    ofAddVertex(30, 40);
                    c.between();
                    ofFinishShape(true);
                });
            },
            c.wrapped);
    }
}

TEST_F(ShapesTest, FinishWithoutAStartLeavesOthersAttributes) {
    ofEnableLineSmoothing();
    ofDisableFill();
    // The test pushes its own level, and finishing a shape that was never started must not pop it.
    glPushAttrib(GL_ENABLE_BIT);
    const int depth = attribStackDepth();
    captureFeedback([] {
        ofAddVertex(10, 10);
        ofAddVertex(60, 10);
        ofFinishShape(false);
    });
    EXPECT_EQ(attribStackDepth(), depth);
    glPopAttrib();
}

TEST_F(ShapesTest, StartingAgainDropsTheOpenShape) {
    ofEnableLineSmoothing();
    ofDisableFill();
    // Nonzero makes the outline a loop, so the three-vertex second shape gives 4 points.
    ofSetPolyMode(GLU_TESS_WINDING_NONZERO);
    const int depth = attribStackDepth();
    FeedbackCapture capture;
    const std::string log = capturedStdout([&] {
        capture = captureFeedback([] {
            ofStartShape();
            ofAddVertex(10, 10);
            ofAddVertex(60, 10);
            ofStartShape();
            ofAddVertex(100, 100);
            ofAddVertex(200, 100);
            ofAddVertex(150, 150);
            ofFinishShape(false);
        });
    });
    const auto strips = linePaths(capture);
    EXPECT_EQ(log, "OF_WARNING: ofStartShape: the previous shape was never finished; dropped\n");
    // Whatever the dropped shape pushed has been popped again.
    EXPECT_EQ(attribStackDepth(), depth);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].size(), 4u);
}

TEST_F(ShapesTest, TessellatorErrorsAreLogged) {
    ofEnableFill();
    const std::string log = capturedStdout([] {
        captureFeedback([] {
            ofStartShape();
            // An infinite coordinate makes the tessellator report an error.
            ofAddVertex(std::numeric_limits<float>::infinity(), 10);
            ofAddVertex(60, 10);
            ofAddVertex(30, 40);
            ofFinishShape(true);
        });
    });
    // rfind from position 0 returns 0 only when the log starts with the prefix.
    EXPECT_EQ(log.rfind("OF_ERROR: tessError: ", 0), 0u) << log;
}

}  // namespace
