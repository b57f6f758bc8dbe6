#pragma once

// Free-form shapes: ofStartShape; vertices, curve points and Bezier pieces, with
// ofStartContour between contours; ofFinishShape draws and releases the shape.
// Filled through the GLU tessellator by the winding rule, or drawn as outlines.
void ofStartShape();
void ofAddVertex(float x, float y);
// A Catmull-Rom control point: from the fourth of a run on, each adds a segment.
void ofAddCurvePoint(float x, float y);
// A cubic Bezier piece from the last vertex to (x, y); nothing without a vertex.
void ofAddBezierSegment(float cx1, float cy1, float cx2, float cy2, float x, float y);
void ofStartContour(bool close);
void ofFinishShape(bool close);

// Forget the pending curve points; forget every vertex of the shape.
void ofClearCurvePoints();
void ofClearShapeVertices();
