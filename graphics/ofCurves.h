#pragma once

// Points computed for each curve segment, both ends included; at least 2.
void ofSetCurvePointCount(int count);
int ofCurvePointCount();

// A cubic Bezier from (x0, y0) to (x3, y3) with control points (x1, y1) and (x2, y2),
// drawn as one shape.
void ofRenderBezier(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
// A Catmull-Rom segment from (x1, y1) to (x2, y2), shaped by the points before and
// after it, drawn as one shape.
void ofRenderCurve(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

// The parameter of the i-th of ofCurvePointCount() points: i / (count - 1).
float ofCurveParameter(int i);

// One coordinate of a cubic Bezier, in power form.
struct ofBezierCubic {
    ofBezierCubic(float start, float control1, float control2, float end);
    float at(float t) const;

    float a, b, c, start;
};

// One coordinate of a Catmull-Rom segment running from p1 (t = 0) to p2 (t = 1).
float ofCatmullRomAt(float p0, float p1, float p2, float p3, float t);
