#pragma once

// Plain figures in window pixels, each one client vertex array drawn with one
// glDrawArrays in the draw colour; filled or outlined by the fill mode.

// Circle resolution, clamped to 1..1024; below 2 or unchanged it does nothing.
void ofSetCirclePointCount(int count);
// The 22-point table that the first circle or ellipse builds by itself.
void ofBuildDefaultCircleTable();
// Points in the unit-circle table: 0 before the first build.
int ofCircleTableSize();

void ofRenderTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
void ofRenderCircle(float x, float y, float radius);
// Centre, full width and full height.
void ofRenderEllipse(float x, float y, float width, float height);
void ofRenderLine(float x1, float y1, float x2, float y2);
// Top-left corner and size, or centre and size under the centre origin.
void ofRenderRect(float x, float y, float w, float h);
