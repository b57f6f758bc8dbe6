/*
 * Samples cubic Bezier and Catmull-Rom segments at evenly spaced parameters and sends each sample
 * as one vertex of a single shape. The sample count is module-wide and shared by both curve kinds.
 * It is clamped to at least 2, so the parameter always runs from exactly 0 to exactly 1 and both
 * end points are drawn. Each Bezier coordinate is turned into power form once, so every sample
 * costs a few multiplies.
 */
#include "ofCurves.h"

#include "ofShapes.h"

namespace {

// Fewer than two points would make the parameter 0 / 0.
constexpr int minCurvePoints = 2;
int curvePointCount = 20;

}  // namespace

void ofSetCurvePointCount(int count) {
    // A count of 1, 0 or below becomes 2, which draws only the two end points.
    curvePointCount = count < minCurvePoints ? minCurvePoints : count;
}

int ofCurvePointCount() {
    return curvePointCount;
}

float ofCurveParameter(int i) {
    // With the default 20 points, i = 0 gives 0 and i = 19 gives 19 / 19 = 1.
    return static_cast<float>(i) / static_cast<float>(curvePointCount - 1);
}

ofBezierCubic::ofBezierCubic(float p0, float p1, float p2, float p3) : start(p0) {
    // Power form of the Bernstein polynomial. For p0..p3 = 0, 1, 2, 3 this gives c = 3, b = 0 and
    // a = 0, so at(t) = 3t, a straight line.
    c = 3 * (p1 - p0);
    b = 3 * (p2 - p1) - c;
    a = p3 - p0 - c - b;
}

float ofBezierCubic::at(float t) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return a * t3 + b * t2 + c * t + start;
}

float ofCatmullRomAt(float p0, float p1, float p2, float p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this gives p1. At t = 1 the p0, p1 and p3 terms cancel and it gives 0.5 * 2 * p2 =
    // p2.
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                   (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

void ofRenderBezier(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                    float y3) {
    const ofBezierCubic curveX(x0, x1, x2, x3);
    const ofBezierCubic curveY(y0, y1, y2, y3);
    ofStartShape();
    for (int i = 0; i < curvePointCount; ++i) {
        const float t = ofCurveParameter(i);
        ofAddVertex(curveX.at(t), curveY.at(t));
    }
    ofFinishShape(false);
}

void ofRenderCurve(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    ofStartShape();
    for (int i = 0; i < curvePointCount; ++i) {
        const float t = ofCurveParameter(i);
        ofAddVertex(ofCatmullRomAt(x0, x1, x2, x3, t), ofCatmullRomAt(y0, y1, y2, y3, t));
    }
    ofFinishShape(false);
}
